/*
 * Tests three dialogs by looking up their child widgets by object name and checking texts, visible
 * buttons, results and opened links. Before the first test the English catalogue is installed and
 * the application data folder is moved into a temporary home; the log tests build their file trees
 * there, and the folder is deleted after each test. The message box tests are table driven, with a
 * numeric state choosing the box's text and buttons.
 */
#include "ShellTestSupport.h"

#include "online/DlgFeedbackMessageBox.h"
#include "online/DlgReportLog.h"
#include "online/DlgSoftwareServiceNotice.h"
#include "services/NetworkEndpoints.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Reads the names from the label inside each row's item widget, in row order, so comparing the
// result with an expected list checks sorting as well as content.
QStringList listedNames(const DlgReportLog& dialog)
{
    const auto* list = dialog.findChild<QListWidget*>("listWidget");
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->itemWidget(list->item(row))->findChild<QLabel*>("lblReportName")->text();
    return names;
}

void touch(const QString& path)
{
    // QFile does not create missing folders, so the parent path has to exist before the open.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[12/16 00:00:00]\nlog\n");
}

}  // namespace

class TestFeedbackBoxes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_catalogues.install(LanguageCatalogues::English);
        QVERIFY(m_home.isValid());
        // Must come before the writableLocation call, which on Linux builds its answer from this
        // variable.
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
        m_appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // cleanup() deletes this folder recursively, so the run stops here unless it lies inside
        // the temporary home.
        QVERIFY(m_appData.startsWith(m_home.path()));
    }

    // Qt Test calls this after every test function and data row, so each log test starts with no
    // files left by another.
    void cleanup() { QDir(m_appData).removeRecursively(); }

    void messageBoxResults_data()
    {
        // State 1 has no row because it shows no buttons to press. In state 0 only btnOk gives -1,
        // and every other way out gives 0; in states 2 and 3 the close button gives -1 just as
        // btnOk does.
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("hint OK") << 0 << "btnOk" << -1;
        QTest::newRow("hint Cancel") << 0 << "btnCancle" << 0;
        QTest::newRow("hint close") << 0 << "btnClose" << 0;
        QTest::newRow("hint Escape") << 0 << "" << 0;
        QTest::newRow("done Close") << 2 << "btnOk" << -1;
        QTest::newRow("done close") << 2 << "btnClose" << -1;
        QTest::newRow("failed OK") << 3 << "btnOk" << -1;
        QTest::newRow("failed close") << 3 << "btnClose" << -1;
    }

    void messageBoxResults()
    {
        QFETCH(int, state);
        QFETCH(QString, button);
        QFETCH(int, result);
        DlgFeedbackMessageBox box;
        box.setState(state);
        // Taken from the box itself, so the wording of titles is checked in messageBoxStates
        // alone.
        const QString title = box.findChild<QLabel*>("labelTitle")->text();
        QCOMPARE(runModal(box, title, button), result);
    }

    void messageBoxStates_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("okText");
        QTest::newRow("hint") << 0 << "Hints" << QStringList{"btnOk", "btnCancle", "btnClose"} << "OK";
        QTest::newRow("sending") << 1 << "Submit Data" << QStringList{} << "OK";
        QTest::newRow("done") << 2 << "Submission Complete" << QStringList{"btnOk", "btnClose"} << "Close";
        QTest::newRow("failed") << 3 << "Submission Failed" << QStringList{"btnOk", "btnClose"} << "OK";
    }

    void messageBoxStates()
    {
        QFETCH(int, state);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QString, okText);
        DlgFeedbackMessageBox box;
        box.setState(state);
        QCOMPARE(box.findChild<QLabel*>("labelTitle")->text(), title);
        QStringList shown;
        for (const char* name : {"btnOk", "btnCancle", "btnClose"}) {
            // The box is never shown here, so isVisible() would be false for every button;
            // isVisibleTo tells whether the button would appear if the box were shown.
            if (box.findChild<QPushButton*>(name)->isVisibleTo(&box))
                shown << name;
        }
        QCOMPARE(shown, buttons);
        // The sending row expects no buttons, so its okText value is never compared.
        if (buttons.contains("btnOk")) {
            QCOMPARE(box.findChild<QPushButton*>("btnOk")->text(), okText);
            // btnOk moves with the state: x is 103 beside btnCancle in state 0, and 193 in states
            // 2 and 3, where btnCancle is hidden.
            QCOMPARE(box.findChild<QPushButton*>("btnOk")->pos().x(), state == 0 ? 103 : 193);
        }
    }

    // Nothing the user does ends the sending box; its owner ends it when the answer comes.
    void theSendingBoxOutlastsEscapeAndClose()
    {
        DlgFeedbackMessageBox box;
        box.setState(1);
        box.show();
        QTest::keyClick(&box, Qt::Key_Escape);
        QVERIFY(box.isVisible());
        // close() returns false when the dialog ignores the close event, so this checks the
        // refusal itself and the next line its effect.
        QVERIFY(!box.close());
        QVERIFY(box.isVisible());
        box.done(0);
        QVERIFY(!box.isVisible());
    }

    void theFailedBoxLinksOnlyWithAPlaceholder()
    {
        DlgFeedbackMessageBox shipped;
        shipped.setState(3);
        const QString plain = shipped.findChild<QLabel*>("labelMessage")->text();
        QCOMPARE(plain, QStringLiteral("The data submission failed due to an unknown error."));
        QTranslator withLink;
        QVERIFY(withLink.load(linkCatalogue()));
        // Qt searches the translator installed last first, so this one supplies the failure
        // message while other texts still come from the English catalogue.
        QCoreApplication::installTranslator(&withLink);
        DlgFeedbackMessageBox linked;
        // Has to run between installing and removing the translator, since this call picks the
        // message text; the label keeps it afterwards.
        linked.setState(3);
        QCoreApplication::removeTranslator(&withLink);
        const QString message = linked.findChild<QLabel*>("labelMessage")->text();
        QVERIFY(message.contains("<a href=" + NetworkEndpoints::current().makerSite + "/gaming/support_faq/main>official website</a>"));
    }

    void reportLogListsTheModelsLogs()
    {
        // The folder name is the model and the port joined by an underscore, matching the two
        // arguments given to the dialog below.
        const QString folder = m_appData + "/VX48G2_ttyACM0";
        touch(folder + "/VX48G2_20261215_101010.log");
        touch(folder + "/vx48g2_20261214_090909.log");
        // Contains .LOG but ends in .txt, so it must stay off the list, as must notes.txt and the
        // log in the other model's folder.
        touch(folder + "/VX48G2_20261216_000000.LOG.txt");
        touch(folder + "/notes.txt");
        touch(m_appData + "/VX85_ttyACM1/VX85_20261215_101010.log");
        DlgReportLog dialog(nullptr, "VX48G2", "ttyACM0");
        // The lower-case name is listed too, and comes first: 20261214 precedes 20261215. A plain
        // case-sensitive sort would put the capital V ahead of it.
        QCOMPARE(listedNames(dialog), (QStringList{"vx48g2_20261214_090909.log", "VX48G2_20261215_101010.log"}));

        UrlCatcher desktop;
        auto* list = dialog.findChild<QListWidget*>("listWidget");
        list->itemWidget(list->item(1))->findChild<QPushButton*>("btnCheck")->click();
        QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(folder + "/VX48G2_20261215_101010.log")});

        // Once row 0 is deleted the remaining log moves up to row 0, which is why the second
        // deletion below uses the same index.
        list->itemWidget(list->item(0))->findChild<QPushButton*>("btnDelete")->click();
        QVERIFY(!QFile::exists(folder + "/vx48g2_20261214_090909.log"));
        QCOMPARE(listedNames(dialog), QStringList{"VX48G2_20261215_101010.log"});
        list->itemWidget(list->item(0))->findChild<QPushButton*>("btnDelete")->click();
        QCOMPARE(listedNames(dialog), QStringList());
        // Deleting the last log empties the list but leaves its folder in place.
        QVERIFY(QDir(folder).exists());
    }

    void reportLogWithoutAPortListsTheDataFolder()
    {
        touch(m_appData + "/stray.log");
        touch(m_appData + "/VX48G2_ttyACM0/VX48G2_20261215_101010.log");
        // With an empty port the data folder itself is listed, without its subfolders, and
        // stray.log appears although its name lacks the model.
        QCOMPARE(listedNames(DlgReportLog(nullptr, "VX48G2", "")), QStringList{"stray.log"});
        // No folder exists for this model and port, which gives an empty list.
        QCOMPARE(listedNames(DlgReportLog(nullptr, "VX19", "ttyACM5")), QStringList());
    }

    void serviceNoticeLinksToFlowdesk()
    {
        DlgSoftwareServiceNotice notice;
        QCOMPARE(notice.windowTitle(), QStringLiteral("Software End of Service Notice"));
        const QString link = notice.findChild<QLabel*>("lblFDWebsite")->text();
        QVERIFY(link.contains("<a href=https://www.torvane.com/product-detail/Flowdesk>Flowdesk Website</a>"));
        // With this set, QLabel opens a clicked link itself and needs no linkActivated handler.
        QVERIFY(notice.findChild<QLabel*>("lblFDWebsite")->openExternalLinks());
        QVERIFY(notice.findChild<QLabel*>("lblEndServiceInfo")->text().startsWith("<div style=\"line-height: 150%;\">"));
        QVERIFY(notice.findChild<QLabel*>("lblEndServiceInfo")->text().contains("Hushcraft"));
        QCOMPARE(runModal(notice, "Software End of Service Notice", "btnClose"), 0);
    }

private:
    // A catalogue whose failure message holds a placeholder.
    QString linkCatalogue()
    {
        const QString source = m_home.filePath("link.ts");
        QFile ts(source);
        if (!ts.open(QIODevice::WriteOnly))
            return {};
        // The context and source text are the lookup key, so both must match what the dialog asks
        // for, or the English text would be used instead.
        ts.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" language=\"en_US\">"
                 "<context><name>DlgFeedbackMessageBox</name><message><source>LAB_SEND_FAILED_BY_UNKNOWN</source>"
                 "<translation>Failed. See the %1.</translation></message></context></TS>");
        // Closing flushes the buffered text, so the separate lrelease process reads the complete
        // file.
        ts.close();
        const QString compiled = m_home.filePath("link.qm");
        QProcess lrelease;
        lrelease.start(QStringLiteral(ORDWELL_LRELEASE), {source, "-qm", compiled});
        // The outcome is not examined here; if no catalogue was produced, the caller's check on
        // load() fails.
        lrelease.waitForFinished(30000);
        return compiled;
    }

    LanguageCatalogues m_catalogues;
    // Holds the data folder and the generated catalogue, and is removed from disk when the test
    // object is destroyed.
    QTemporaryDir m_home;
    QString m_appData;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestFeedbackBoxes)
#include "test_feedback_boxes.moc"

/*
 * Tests two update dialogs: one that asks whether to install a new version and one that reports a
 * network or update state. Child widgets are looked up by object name, so the tests depend on
 * names such as "labelTitle" and "btnOk". Some tests set content or a mode and read the texts,
 * icon and buttons without showing the box; others run it modally, press a button and check the
 * result code. The expected texts are English, so that catalogue is installed before the first
 * test.
 */
#include "ShellTestSupport.h"

#include "online/DlgNetworkMessageBox.h"
#include "online/DlgNewVersionMessageBox.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Being a template, it needs the "template" keyword before findChild, since the dialog type is
// dependent. The label must exist, because the pointer is used unchecked.
template <class Dialog>
QString labelText(const Dialog& box, const char* name)
{
    return box.template findChild<QLabel*>(name)->text();
}

// isVisibleTo asks whether a button would show if the box did, so this works on a box that was
// never opened, where isVisible would be false for all of them. Names come back in the fixed order
// of the loop, which the expected lists have to follow.
QStringList visibleButtons(const QDialog& box)
{
    QStringList names;
    for (const char* name : {"btnOk", "btnCancle", "btnClose"}) {
        if (box.findChild<QPushButton*>(name)->isVisibleTo(&box))
            names << name;
    }
    return names;
}

}  // namespace

class TestUpdateBoxes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_catalogues.install(LanguageCatalogues::English); }

    void newVersionBoxAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        // OK yields 1; Cancel and close both yield 0, so a caller cannot tell those two apart by
        // the result.
        QTest::newRow("OK") << "btnOk" << 1;
        QTest::newRow("Cancel") << "btnCancle" << 0;
        QTest::newRow("close") << "btnClose" << 0;
    }

    void newVersionBoxAnswers()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        DlgNewVersionMessageBox box;
        box.setContent(QStringLiteral("1.0.9.0"), QStringLiteral("notes"));
        QCOMPARE(runModal(box, "Version:1.0.9.0", button), result);
        QVERIFY(!box.isVisible());
    }

    void newVersionBoxShowsTheQuestionAndPlainNotes_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("shown");
        // Tags are dropped, "&amp;" is decoded and each paragraph starts a new line.
        QTest::newRow("HTML") << "<p>Fixes <b>HDCP</b> &amp; audio</p><p>Faster</p>" << "Fixes HDCP & audio\nFaster";
        // Text without tags is still treated as HTML, so a newline or a run of spaces collapses
        // into one space.
        QTest::newRow("plain text folds as HTML") << "line one\nline   two" << "line one line two";
        QTest::newRow("empty") << "" << "";
    }

    void newVersionBoxShowsTheQuestionAndPlainNotes()
    {
        QFETCH(QString, description);
        QFETCH(QString, shown);
        DlgNewVersionMessageBox box;
        box.setContent(QStringLiteral("1.0.9.0"), description);
        QCOMPARE(labelText(box, "labelTitle"), QStringLiteral("Update Confirmation"));
        QCOMPARE(labelText(box, "labelMessage"),
                 QStringLiteral("A new version is available. Would you like to update?\n\nVersion:1.0.9.0"));
        QCOMPARE(box.findChild<QPlainTextEdit*>("txtDescription")->toPlainText(), shown);
        QVERIFY(box.findChild<QPlainTextEdit*>("txtDescription")->isReadOnly());
        // The comparison is exact, so any additional window flag fails it.
        QCOMPARE(box.windowFlags(), Qt::Dialog | Qt::FramelessWindowHint);
    }

    void networkBoxModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("no update") << 0 << ":/images/component_ic_info.png" << "No Update Required"
                                   << "You already have the latest version." << QStringList{"btnOk", "btnClose"};
        QTest::newRow("network error") << 1 << ":/images/component_ic_warning.png" << "Network connection error"
                                       << "Please check the network cable connection or network settings."
                                       << QStringList{"btnOk", "btnClose"};
        // Waiting offers no button at all. Cancel is missing from the list in each of the three
        // modes.
        QTest::newRow("waiting") << 2 << ":/images/component_ic_info.png" << "Information" << "Waiting..."
                                 << QStringList{};
    }

    void networkBoxModes()
    {
        QFETCH(int, mode);
        QFETCH(QString, icon);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QStringList, buttons);
        DlgNetworkMessageBox box;
        QCOMPARE(box.windowTitle(), QStringLiteral("Information"));
        // A new box starts with all three buttons visible; the modes take buttons away from that
        // state.
        QCOMPARE(visibleButtons(box), (QStringList{"btnOk", "btnCancle", "btnClose"}));
        setMode(box, mode);
        QCOMPARE(labelText(box, "labelTitle"), title);
        QCOMPARE(labelText(box, "labelMessage"), message);
        QCOMPARE(visibleButtons(box), buttons);
        const QImage expected(icon);
        // A picture that fails to load gives a null image, which must be caught here before it
        // serves as the expected value.
        QVERIFY(!expected.isNull());
        // The file's image is converted to the pixmap's format first, since images with equal
        // pixels can compare unequal when their formats differ.
        QCOMPARE(box.findChild<QLabel*>("labelTitleIcon")->pixmap().toImage(), expected.convertToFormat(
                     box.findChild<QLabel*>("labelTitleIcon")->pixmap().toImage().format()));
    }

    void networkBoxButtonsEndIt_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "btnOk" << 1;
        QTest::newRow("close") << "btnClose" << 0;
    }

    void networkBoxButtonsEndIt()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        DlgNetworkMessageBox box;
        // The network error mode is used because it leaves both tested buttons, OK and close,
        // visible.
        box.setNetworkError();
        QCOMPARE(runModal(box, "Network connection error", button), result);
        QVERIFY(!box.isVisible());
    }

    // Modes hide buttons but do not bring them back. After waiting has hidden all three, a network
    // error changes the texts yet still shows none, whereas on a new box it shows OK and close.
    // Code that reuses a box therefore depends on the order of the calls.
    void aLaterModeReplacesTextsAndKeepsHiddenButtonsHidden()
    {
        DlgNetworkMessageBox box;
        box.setWaiting();
        box.setNetworkError();
        QCOMPARE(labelText(box, "labelTitle"), QStringLiteral("Network connection error"));
        QCOMPARE(visibleButtons(box), QStringList());
    }

    void everyPictureExists()
    {
        DlgNetworkMessageBox network;
        DlgNewVersionMessageBox version;
        // The casts give both pointers the same type, which the braced list needs for its element
        // type to be deduced.
        for (const QWidget* box : {static_cast<QWidget*>(&network), static_cast<QWidget*>(&version)}) {
            for (const QString& image : styleSheetImages(box))
                QVERIFY2(QFile::exists(image), qPrintable(image));
        }
    }

private:
    // Held as a member so that it lives as long as the test object, across all the tests.
    LanguageCatalogues m_catalogues;

    // Maps the "mode" column to a call: 0 is no update, 1 is network error and any other number
    // means waiting.
    static void setMode(DlgNetworkMessageBox& box, int mode)
    {
        if (mode == 0)
            box.setNoUpdateRequired();
        else if (mode == 1)
            box.setNetworkError();
        else
            box.setWaiting();
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestUpdateBoxes)
#include "test_update_boxes.moc"

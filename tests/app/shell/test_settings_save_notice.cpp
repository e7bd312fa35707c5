#include "AppBench.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "pages/settings/SettingsPage.h"
#include "services/CommonSettingManager.h"
#include "services/Region.h"
#include "shell/MainWindow.h"
#include "widgets/DlgTipMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

namespace {

QList<DlgTipMessageBox*> tipBoxes(const MainWindow& window)
{
    return window.findChildren<DlgTipMessageBox*>();
}

QString messageOf(const DlgTipMessageBox& box)
{
    return box.findChild<QLabel*>("lblMessage")->text();
}

// Hands over the failures the store has announced so far.
void deliverAnnouncedFailures()
{
    QCoreApplication::sendPostedEvents(CommonSettingManager::instance(), QEvent::MetaCall);
}

}  // namespace

// A save that fails would otherwise look like one that worked: the user is told once a run,
// in the program's tip box, which file could not be written and why.
class TestSettingsSaveNotice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setRegionNameOverride(QStringLiteral("us"));
        keepNetworkOnLoopback();
    }

    void init()
    {
        m_settings = std::make_unique<SettingsFolder>();
        m_settings->writeFile("FirstExecuteProgram=false\nEndofServiceNotice=false\n");
        deliverAnnouncedFailures();
    }

    void aFailedSaveIsShownOnceARun()
    {
        ManualProgramTime timers;
        MainWindow window;
        // The bench's webcam's settings page: a click stores the consent.
        auto* consent = window.findChild<QCheckBox*>("cbAgreeUecImprovement");
        QVERIFY(consent);
        const QString file = m_settings->settingsFile();
        // A folder in the file's place: nothing can be saved any more.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file));

        consent->click();
        QTRY_COMPARE_WITH_TIMEOUT(tipBoxes(window).size(), 1, kLongWaitMs);
        DlgTipMessageBox* box = tipBoxes(window).first();
        QVERIFY(box->isVisible());
        QCOMPARE(box->findChild<QLabel*>("lblTitle")->text(), QStringLiteral("Reminder"));
        QCOMPARE(messageOf(*box), "Settings cannot be saved in " + QDir::toNativeSeparators(file)
                                      + " (it is not a regular file). Changes made now will be lost when Ordwell closes.");

        consent->click();
        deliverAnnouncedFailures();
        QCOMPARE(tipBoxes(window).size(), 1);
        box->findChild<QPushButton*>("btnOk")->click();
        QTRY_VERIFY_WITH_TIMEOUT(tipBoxes(window).isEmpty(), kLongWaitMs);
        consent->click();
        deliverAnnouncedFailures();
        QVERIFY(tipBoxes(window).isEmpty());
    }

    // The start writes the first-run values before the window exists; a failure then is shown
    // once the window is up, in the window's language.
    void aFailureBeforeTheWindowIsShownByIt()
    {
        QVERIFY(QFile::remove(m_settings->settingsFile()));
        // A fresh lock of another machine's instance, which the start leaves alone.
        QFile lock(m_settings->settingsFile() + ".lock");
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write("4242\nordwell\nanother-host\nanother-machine\n");
        lock.close();
        CommonSettingManager::instance()->initDefaults();
        ManualProgramTime timers;
        MainWindow window;
        QTRY_COMPARE_WITH_TIMEOUT(tipBoxes(window).size(), 1, kLongWaitMs);
        QCOMPARE(messageOf(*tipBoxes(window).first()),
                 "Settings cannot be saved in " + QDir::toNativeSeparators(m_settings->settingsFile())
                     + " (another program holds its lock). Changes made now will be lost when Ordwell closes.");
    }

    // A language picked while the settings file cannot take it holds for the run, as the notice
    // says: the window and the page show it, the combo stays on it, the notice is shown, and the
    // file keeps what it held. Once the file can be written again, a pick is stored.
    void aLanguagePickedWhileSettingsCannotBeSavedHoldsForTheRun_data()
    {
        QTest::addColumn<bool>("folderInPlace");
        QTest::newRow("a folder in the file's place") << true;
        QTest::newRow("another program holds the file's lock") << false;
    }
    void aLanguagePickedWhileSettingsCannotBeSavedHoldsForTheRun()
    {
        QFETCH(bool, folderInPlace);
        ManualProgramTime timers;
        MainWindow window;
        auto* page = window.findChild<SettingsPage*>();
        QVERIFY(page);
        auto* combo = page->findChild<QComboBox*>("cbSoftwareLanguage");
        auto* label = page->findChild<QLabel*>("label_21");
        QVERIFY(combo && label);
        QCOMPARE(label->text(), QStringLiteral("Language"));
        const QString file = m_settings->settingsFile();
        const QString lock = file + ".lock";
        if (folderInPlace) {
            QVERIFY(QFile::remove(file));
            QVERIFY(QDir().mkpath(file));
        } else {
            QFile other(lock);
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.write("4242\nordwell\nanother-host\nanother-machine\n");
        }
        const auto unblock = qScopeGuard([&] {
            QDir(file).removeRecursively();
            QFile::remove(lock);
        });

        combo->setCurrentIndex(4);
        QTRY_COMPARE_WITH_TIMEOUT(label->text(), QStringLiteral("Sprache"), kLongWaitMs);
        QCOMPARE(combo->currentIndex(), 4);
        QTRY_COMPARE_WITH_TIMEOUT(tipBoxes(window).size(), 1, kLongWaitMs);
        QCOMPARE(CommonSettingManager::instance()->getSoftwareLanguage(), 0);

        QDir(file).removeRecursively();
        QFile::remove(lock);
        combo->setCurrentIndex(0);
        QTRY_COMPARE_WITH_TIMEOUT(label->text(), QStringLiteral("Language"), kLongWaitMs);
        combo->setCurrentIndex(4);
        QTRY_COMPARE_WITH_TIMEOUT(CommonSettingManager::instance()->getSoftwareLanguage(), 4, kLongWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(label->text(), QStringLiteral("Sprache"), kLongWaitMs);
        CommonSettingManager::instance()->setSoftwareLanguage(0);
    }

private:
    std::unique_ptr<SettingsFolder> m_settings;
    AppBench m_bench{{"KM89", "KM8900A1"}};
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestSettingsSaveNotice)
#include "test_settings_save_notice.moc"

#include "SettingsFolder.h"
#include "shell/ProgramStart.h"

#include <QApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Runs once the event loop of ProgramStart::run is up: hands the modal box or the shown
// windows to the check, then closes them.
template <typename Check>
void whenIdle(Check check)
{
    QTimer::singleShot(0, qApp, check);
}

}  // namespace

class TestProgramStart : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_settings = std::make_unique<SettingsFolder>();
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        // The fall-back folder is the test's own, so no other program's lock can meet it.
        QDir(m_runtime.path()).mkpath("tmp");
        qputenv("TMPDIR", m_runtime.filePath("tmp").toLocal8Bit());
    }
    void cleanup()
    {
        m_settings.reset();
        qunsetenv("TMPDIR");
    }

    void lockLivesInTheRuntimeFolder()
    {
        QCOMPARE(ProgramStart::lockFilePath(), m_runtime.filePath("65465432168465.lock"));
        qunsetenv("XDG_RUNTIME_DIR");
        QCOMPARE(ProgramStart::lockFilePath(), QDir::temp().absoluteFilePath("65465432168465.lock"));
    }

    void fontFollowsTheLanguage()
    {
        for (int language = 0; language < 10; ++language)
            QCOMPARE(ProgramStart::fontFamilyOf(language), language == 1 ? QStringLiteral("微軟正黑體") : "Arial");
    }

    void gstreamerLooksInTheProgramFolder()
    {
        ProgramStart::setGStreamerEnvironment("/opt/Tools/App");
        QCOMPARE(qgetenv("GST_PLUGIN_PATH"), "/opt/Tools/App/gstreamer-1.0");
        QCOMPARE(qgetenv("GST_REGISTRY"), "/opt/Tools/App/gstreamer-1.0/registry.bin");
    }

    void secondInstanceIsRefused()
    {
        QLockFile running(ProgramStart::lockFilePath());
        QVERIFY(running.tryLock(0));
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenIdle([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            icon = box->icon();
            box->accept();
        });
        QCOMPARE(ProgramStart::run(*qApp), 1);
        QCOMPARE(text, "The application is already running.\nAllowed to run only one instance of the application.");
        QCOMPARE(icon, QMessageBox::Warning);
        QVERIFY(!QFileInfo::exists(m_settings->settingsFile()));
        QVERIFY(QFileInfo::exists(ProgramStart::lockFilePath()));
    }

    void unusableRuntimeFolderFallsBackToTheTemporaryFolder()
    {
        qputenv("XDG_RUNTIME_DIR", m_runtime.filePath("missing").toLocal8Bit());
        const QString temporaryLock = QDir::temp().absoluteFilePath("65465432168465.lock");
        bool lockedInTemporaryFolder = false;
        whenIdle([&] {
            lockedInTemporaryFolder = QFileInfo::exists(temporaryLock);
            for (QWidget* window : QApplication::topLevelWidgets())
                window->close();
        });
        QCOMPARE(ProgramStart::run(*qApp), 0);
        QVERIFY(lockedInTemporaryFolder);
    }

    void lockHeldInTheTemporaryFolderIsAnotherInstance()
    {
        qputenv("XDG_RUNTIME_DIR", m_runtime.filePath("missing").toLocal8Bit());
        QLockFile running(QDir::temp().absoluteFilePath("65465432168465.lock"));
        QVERIFY(running.tryLock(0));
        whenIdle([] { QVERIFY(QApplication::activeModalWidget()); QApplication::activeModalWidget()->close(); });
        QCOMPARE(ProgramStart::run(*qApp), 1);
    }

    void firstInstanceRunsUntilTheWindowCloses()
    {
        bool windowShown = false;
        whenIdle([&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                windowShown = windowShown || window->isVisible();
                window->close();
            }
        });
        QCOMPARE(ProgramStart::run(*qApp), 0);
        QVERIFY(windowShown);
        QVERIFY(!QFileInfo::exists(ProgramStart::lockFilePath()));
        QVERIFY(QFileInfo::exists(m_settings->settingsFile()));
        QCOMPARE(QApplication::font().family(), "Arial");
        const QString programFolder = QCoreApplication::applicationDirPath();
        QCOMPARE(qgetenv("GST_PLUGIN_PATH"), (programFolder + "/gstreamer-1.0").toLatin1());
    }

private:
    QTemporaryDir m_runtime;
    std::unique_ptr<SettingsFolder> m_settings;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestProgramStart)
#include "test_program_start.moc"

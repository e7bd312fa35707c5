#include "FreshHome.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"

#include "platform/linux/LinuxStaleDeviceCleanup.h"
#include "shell/DlgDeviceDeleteTutorial.h"
#include "shell/DlgDeviceRenameTutorial.h"
#include "shell/LanguageCatalogues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

// Without a bench: Linux keeps no entries of disconnected devices, so a clean-up has nothing
// to do and ends in success at the first poll, in either wizard.
class TestLinuxDeviceCleanup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataFolder.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataFolder.filePath(QStringLiteral("data"))));
        m_catalogues.install(LanguageCatalogues::English);
    }

    void theLinuxBackendServesWithoutABench()
    {
        QVERIFY(dynamic_cast<LinuxStaleDeviceCleanup*>(&StaleDeviceCleanup::current()));
    }

    void theListingIsEmptyAndSucceeds()
    {
        const DisconnectedDeviceListing listing = LinuxStaleDeviceCleanup().listDisconnectedDevices();
        QCOMPARE(listing.outcome, DisconnectedDeviceListing::Outcome::Listed);
        QVERIFY(listing.instanceIds.isEmpty());
    }

    // The data folder does not exist yet: it is the program's own, so the clean-up makes it.
    void aCleanupWritesItsMarkerAtOnceMakingTheFolder()
    {
        const QString marker = m_dataFolder.filePath(QStringLiteral("new/Ordwell/deviceCleanupDone.txt"));
        LinuxStaleDeviceCleanup().startCleanup(QStringLiteral("USB\\VID_D7E3&PID_b102*"),
                                               QDir::toNativeSeparators(marker));
        QVERIFY(QFile::exists(marker));
    }

    // A run as root in another account's home writes its marker there, never where a link of
    // that account's at the marker's name points.
    void aCleanupWritesNoMarkerThroughALink()
    {
        const QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("shadow"));
        QFile targetFile(target);
        QVERIFY(targetFile.open(QIODevice::WriteOnly) && targetFile.write("root:*:20000::::::\n") > 0);
        targetFile.close();
        const QString marker = m_dataFolder.filePath(QStringLiteral("linked/Ordwell/deviceCleanupDone.txt"));
        QVERIFY(QDir().mkpath(QFileInfo(marker).path()));
        QVERIFY(QFile::link(target, marker));
        LinuxStaleDeviceCleanup().startCleanup(QStringLiteral("USB\\VID_D7E3&PID_b102*"),
                                               QDir::toNativeSeparators(marker));
        QVERIFY(targetFile.open(QIODevice::ReadOnly));
        QCOMPARE(targetFile.readAll(), QByteArray("root:*:20000::::::\n"));
        QVERIFY(QFileInfo(marker).isSymLink());
    }

    void bothWizardsShowSuccessAfterOnePoll_data()
    {
        QTest::addColumn<bool>("rename");
        QTest::newRow("the rename wizard") << true;
        QTest::newRow("the clean-up wizard") << false;
    }

    // No entry could tell the rename wizard that the device is unplugged, and none is left to
    // remove: its clean-up goes ahead as the clean-up wizard's does.
    void bothWizardsShowSuccessAfterOnePoll()
    {
        QFETCH(bool, rename);
        const QString dataFolder = m_dataFolder.filePath(QStringLiteral("data"));
        QDir(dataFolder).removeRecursively();
        ManualProgramTime time;
        std::unique_ptr<DeviceCleanupWizard> wizard;
        if (rename)
            wizard = std::make_unique<DlgDeviceRenameTutorial>(nullptr, QStringLiteral("PID_b102"));
        else
            wizard = std::make_unique<DlgDeviceDeleteTutorial>(nullptr, QStringLiteral("PID_b102"));
        if (rename)
            wizard->findChild<QPushButton*>("btnNext")->click();
        auto* uninstall = wizard->findChild<QPushButton*>("btnUninstallCmd");
        uninstall->click();
        QCOMPARE(wizard->findChild<QLabel*>("lblCmdResult")->text(), QStringLiteral("Please wait"));
        QVERIFY(DeviceCleanupWizard::markerPath().startsWith(QDir::toNativeSeparators(dataFolder)));
        QVERIFY(QFile::exists(DeviceCleanupWizard::markerPath()));
        time.advance(DeviceCleanupWizard::PollPeriodMs);
        QCOMPARE(wizard->findChild<QLabel*>("lblCmdResult")->text(), QStringLiteral("Device uninstalled successfully"));
        QVERIFY(!uninstall->isEnabled());
    }

    // A link to nothing at the marker's name (another account's, in its home) is no old marker
    // and no way to a new one: it goes, the marker is written in its place, and the wizard ends.
    void aLinkToNothingAtTheMarkersNameGivesWayToTheMarker()
    {
        const QString dataFolder = m_dataFolder.filePath(QStringLiteral("data"));
        QDir(dataFolder).removeRecursively();
        const QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("nologin"));
        const QString marker = QDir::fromNativeSeparators(DeviceCleanupWizard::markerPath());
        QVERIFY(marker.startsWith(dataFolder));
        QVERIFY(QDir().mkpath(QFileInfo(marker).path()));
        QVERIFY(QFile::link(target, marker));
        ManualProgramTime time;
        DlgDeviceDeleteTutorial wizard(nullptr, QStringLiteral("PID_b102"));
        wizard.findChild<QPushButton*>("btnUninstallCmd")->click();
        time.advance(DeviceCleanupWizard::PollPeriodMs);
        QCOMPARE(wizard.findChild<QLabel*>("lblCmdResult")->text(), QStringLiteral("Device uninstalled successfully"));
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(!QFileInfo(marker).isSymLink());
        QVERIFY(QFileInfo(marker).isFile());
    }

    // On a new account's home every folder the clean-up makes for its marker (~/.local,
    // ~/.local/share and the program's own) is the user's alone, and so is the marker: they were
    // 0755 and 0644. A folder that was there keeps the mode its owner gave it.
    void whatAClean_upMakesIsTheUsersAlone_data()
    {
        QTest::addColumn<bool>("rename");
        QTest::addColumn<QString>("existing");  // below the home, 0755 before the clean-up
        QTest::newRow("the rename wizard") << true << QString();
        QTest::newRow("the clean-up wizard") << false << QString();
        QTest::newRow("the clean-up wizard, ~/.local there") << false << ".local";
    }

    void whatAClean_upMakesIsTheUsersAlone()
    {
        QFETCH(bool, rename);
        QFETCH(QString, existing);
        const FreshHome home;
        QVERIFY(home.isValid());
        QVERIFY(existing.isEmpty() || QDir().mkpath(home.filePath(existing)));
        QVERIFY(existing.isEmpty() || ::chmod(QFile::encodeName(home.filePath(existing)).constData(), 0755) == 0);
        ManualProgramTime time;
        std::unique_ptr<DeviceCleanupWizard> wizard;
        if (rename)
            wizard = std::make_unique<DlgDeviceRenameTutorial>(nullptr, QStringLiteral("PID_b102"));
        else
            wizard = std::make_unique<DlgDeviceDeleteTutorial>(nullptr, QStringLiteral("PID_b102"));
        if (rename)
            wizard->findChild<QPushButton*>("btnNext")->click();
        wizard->findChild<QPushButton*>("btnUninstallCmd")->click();
        const QString marker = QDir::fromNativeSeparators(DeviceCleanupWizard::markerPath());
        QVERIFY2(marker.startsWith(home.filePath(".local/share/")), qPrintable(marker));
        QVERIFY(marker.endsWith("/deviceCleanupDone.txt"));
        QVERIFY(QFile::exists(marker));
        QCOMPARE(home.openToOthers(existing.isEmpty() ? QStringList() : QStringList{home.filePath(existing)}),
                 QStringList());
        QVERIFY(existing.isEmpty() || QFileInfo(home.filePath(existing)).permissions().testFlag(QFile::ReadOther));
    }

private:
    SettingsFolder m_settings;
    QTemporaryDir m_dataFolder;
    LanguageCatalogues m_catalogues;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestLinuxDeviceCleanup)
#include "test_linux_device_cleanup.moc"

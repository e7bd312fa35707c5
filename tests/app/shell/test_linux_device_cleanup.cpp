#include "ManualProgramTime.h"
#include "SettingsFolder.h"

#include "platform/linux/LinuxStaleDeviceCleanup.h"
#include "shell/DlgDeviceDeleteTutorial.h"
#include "shell/LanguageCatalogues.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Without a bench: Linux keeps no entries of disconnected devices, so a clean-up has nothing
// to do and ends in success at the first poll.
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

    void theCleanupWizardShowsSuccessAfterOnePoll()
    {
        QVERIFY(!QDir(m_dataFolder.filePath(QStringLiteral("data"))).exists());
        ManualProgramTime time;
        DlgDeviceDeleteTutorial wizard(nullptr, QStringLiteral("PID_b102"));
        auto* uninstall = wizard.findChild<QPushButton*>("btnUninstallCmd");
        uninstall->click();
        QVERIFY(QFile::exists(DeviceCleanupWizard::markerPath()));
        time.advance(DeviceCleanupWizard::PollPeriodMs);
        QCOMPARE(wizard.findChild<QLabel*>("lblCmdResult")->text(), QStringLiteral("Device uninstalled successfully"));
        QVERIFY(!uninstall->isEnabled());
    }

private:
    SettingsFolder m_settings;
    QTemporaryDir m_dataFolder;
    LanguageCatalogues m_catalogues;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestLinuxDeviceCleanup)
#include "test_linux_device_cleanup.moc"

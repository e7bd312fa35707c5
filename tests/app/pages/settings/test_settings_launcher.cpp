/*
 * Checks what the settings page's buttons open, and what the page then shows and signals, with
 * simulated devices on a bench in place of hardware. A case plants the state it needs (running
 * applications, a firmware version, a PCIe link), opens the page through the shared fixture and
 * mostly goes on to click a button. A modal dialog holds up the click that opens it, so the
 * handler that inspects and closes it is registered beforehand, and the checks after the click run
 * once the dialog has ended.
 */
#include "LongWait.h"
#include "ModelSets.h"
#include "SettingsPageFixture.h"

#include "services/UtilityToolSdkManager.h"
#include "AppBench.h"
#include "ShellTestSupport.h"

#include "pages/common/PageDevice.h"
#include "pages/hdmi-dialogs/DlgVX85Hdmi.h"
#include "pages/hdmi-dialogs/HdmiDialog.h"
#include "services/TorvModelTable.h"
#include "widgets/DlgPCIeDetails.h"
#include "widgets/DlgTipMessageBox.h"

#include "sim/Bench.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

namespace {

// Ends the next modal dialog with the result, once its loop runs; during runs on it first.
void endNextModal(int result, std::function<void(QDialog&)> during = {})
{
    // Only registers the handler and returns, so it has to come before the click that opens the
    // dialog. In QDialog terms a result of 0 is a rejected dialog and 1 an accepted one.
    whenNextModalRuns<QDialog>([result, during](QDialog& modal) {
        if (during)
            during(modal);
        modal.done(result);
    });
}

// Searches labels at any depth and compares the whole text, so "x1" does not match a label that
// reads "x1 / x4".
bool shows(const QWidget& box, const QString& text)
{
    const QList<QLabel*> labels = box.findChildren<QLabel*>();
    return std::any_of(labels.cbegin(), labels.cend(), [&](const QLabel* label) { return label->text() == text; });
}

}  // namespace

// Qt Test runs the private slots in declared order and calls a _data slot before the test of the
// same name, which then runs once per row. init and cleanup surround each row, not the whole
// function.
class TestSettingsLauncher : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_fixture.setUp();
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        // The device map may fill after initSdk() has returned, so this polls until it holds eight
        // devices. A case that opened its page sooner could miss its model.
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), 8, kLongWaitMs);
    }
    void init() { m_fixture.reset(); }
    // Qt Test calls cleanup after a failed check too, so a failing row is still torn down before
    // the next one.
    void cleanup() { m_fixture.tearDown(); }

    void aRunningCaptureApplicationIsNamedFirst_data()
    {
        QTest::addColumn<QStringList>("running");
        QTest::addColumn<QString>("named");
        QTest::newRow("Capvault 4") << QStringList{"Capvault 4"} << "Capvault 4";
        QTest::newRow("Flowdesk") << QStringList{"Flowdesk"} << "Flowdesk";
        // Flowdesk is listed first, yet Capvault 4 is expected: precedence does not follow the
        // order of the running applications.
        QTest::newRow("both") << QStringList{"Flowdesk", "Capvault 4"} << "Capvault 4";
        // An application of another name does not block. The empty name makes the test expect the
        // HDMI dialog itself.
        QTest::newRow("none") << QStringList{"Notepad"} << QString();
    }

    void aRunningCaptureApplicationIsNamedFirst()
    {
        QFETCH(QStringList, running);
        QFETCH(QString, named);
        std::vector<std::string> names;
        for (const QString& name : running)
            names.push_back(name.toStdString());
        m_fixture.bench().host().setRunningApps(names);
        SettingsPage* page = m_fixture.open(TORV_DEVICE_VX85);
        QSignalSpy states(page, &SettingsPage::notifyCdcState);
        if (named.isEmpty())
            whenModalOpens<DlgVX85Hdmi>(QString(), QString());
        else
            whenModalOpens<DlgTipMessageBox>(QStringLiteral("Please close %1 and try again.").arg(named),
                                             QStringLiteral("btnOk"));
        m_fixture.part<QPushButton>("btnVideoSetting")->click();
        // The closed dialog is still a child of the page here, so the count tells whether one was
        // created: 1 when nothing blocked it, 0 when the message box came instead.
        QCOMPARE(page->findChildren<DlgVX85Hdmi*>().size(), named.isEmpty() ? 1 : 0);
        // Closed by the user: nothing more.
        QCOMPARE(states.count(), 0);
    }

    // Only the VX48G2 opens its dialog for a firmware above 1.0.6.7 alone; every other member
    // opens it for any firmware (on the cards, the driver version stands for it).
    void theVX48G2NeedsFirmwareAbove1067_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("version");  // the AP version; on the cards, the driver version
        QTest::addColumn<bool>("opens");
        QTest::newRow("1.0.6.7") << int(TORV_DEVICE_VX48G2) << "1.0.6.7" << false;
        QTest::newRow("two parts") << int(TORV_DEVICE_VX48G2) << "1.0" << false;
        QTest::newRow("not a version") << int(TORV_DEVICE_VX48G2) << "abc" << false;
        QTest::newRow("1.0.6.8") << int(TORV_DEVICE_VX48G2) << "1.0.6.8" << true;
        QTest::newRow("1.0.7.0") << int(TORV_DEVICE_VX48G2) << "1.0.7.0" << true;
        QTest::newRow("1.1.0.0") << int(TORV_DEVICE_VX48G2) << "1.1.0.0" << true;
        QTest::newRow("VX85 1.0.6.7") << int(TORV_DEVICE_VX85) << "1.0.6.7" << true;
        QTest::newRow("VX17 1.0.6.7") << int(TORV_DEVICE_VX17) << "1.0.6.7" << true;
        QTest::newRow("VX19 1.0.6.7") << int(TORV_DEVICE_VX19) << "1.0.6.7" << true;
        QTest::newRow("VX16DUO1 1.0.6.7") << int(TORV_DEVICE_VX16DUO1) << "1.0.6.7" << true;
        QTest::newRow("VX16DUO2 1.0.6.7") << int(TORV_DEVICE_VX16DUO2) << "1.0.6.7" << true;
        QTest::newRow("VX18 1.0.6.7") << int(TORV_DEVICE_VX18) << "1.0.6.7" << true;
        QTest::newRow("VX92 1.0.6.7") << int(TORV_DEVICE_VX92) << "1.0.6.7" << true;
    }

    void theVX48G2NeedsFirmwareAbove1067()
    {
        QFETCH(int, type);
        QFETCH(QString, version);
        QFETCH(bool, opens);
        const auto model = TORV_DEVICE_TYPE(type);
        // Serials run FWG0, FWG1 and so on, up to FWG12 when all thirteen rows run, so a row
        // cannot pick up a device plugged for an earlier one.
        const QByteArray serial = "FWG" + QByteArray::number(m_guardDevices++);
        const QString id = m_fixture.plug(model, serial.constData(), stateWithVersion(model, version));
        if (model == TORV_DEVICE_VX92) {
            QList<int> parts;
            for (const QString& part : version.split(u'.'))
                parts << part.toInt();
            m_fixture.setVersionBytes(serial.constData(), 22, parts);
        }
        // A failed QCOMPARE returns from the function at once; the guard unplugs the device on
        // that way out as well.
        const auto unplug = qScopeGuard([&] { m_fixture.unplug(serial.constData()); });
        SettingsPage* page = m_fixture.openFor(model, id);
        // Confirms that the planted version reached the page before the button is judged. Only as
        // many characters as the version has are compared, so the label may carry more text after
        // it.
        QCOMPARE(m_fixture.part<QLabel>("lblFwVersion")->text().left(version.size()), version);
        // The dialog's class differs by model, so this accepts whichever modal runs, and the count
        // below goes by the shared HdmiDialog type.
        if (opens)
            endNextModal(0);
        else
            whenModalOpens<DlgTipMessageBox>(QStringLiteral("Please update the firmware to the latest version."),
                                             QStringLiteral("btnOk"));
        m_fixture.part<QPushButton>("btnVideoSetting")->click();
        QCOMPARE(page->findChildren<HdmiDialog*>().size(), opens ? 1 : 0);
    }

    // A written change: the dialog's start of it lets the list ignore the re-enumeration, and
    // its end re-acquires the controller and tells the information page the device is back.
    void aWrittenChangeTellsTheWindow_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("deviceType");  // -1: the page tells the window nothing
        QTest::newRow("VX48G2") << int(TORV_DEVICE_VX48G2) << 4;
        QTest::newRow("VX85") << int(TORV_DEVICE_VX85) << 9;
        QTest::newRow("VX17") << int(TORV_DEVICE_VX17) << 6;
        QTest::newRow("VX19") << int(TORV_DEVICE_VX19) << 5;
        QTest::newRow("VX18") << int(TORV_DEVICE_VX18) << 1;
        QTest::newRow("VX16DUO1") << int(TORV_DEVICE_VX16DUO1) << 2;
        QTest::newRow("VX16DUO2") << int(TORV_DEVICE_VX16DUO2) << 3;
        QTest::newRow("VX92") << int(TORV_DEVICE_VX92) << -1;
    }

    void aWrittenChangeTellsTheWindow()
    {
        QFETCH(int, type);
        QFETCH(int, deviceType);
        const bool emitsSignals = deviceType >= 0;
        SettingsPage* page = m_fixture.open(TORV_DEVICE_TYPE(type));
        QSignalSpy debugStates(page, &SettingsPage::notifyDebugState);
        QSignalSpy states(page, &SettingsPage::notifyCdcState);
        // Invokes notifyDebugState by name through the meta-object, so the test needs none of the
        // models' dialog classes. Within one thread the call is direct and therefore happens
        // before done(1): the start of the change comes first, then the accepted end.
        endNextModal(1, [](QDialog& dialog) { QMetaObject::invokeMethod(&dialog, "notifyDebugState"); });
        m_fixture.part<QPushButton>("btnVideoSetting")->click();
        // This row goes through the same accepted dialog as the others, so the empty spies show
        // silence after a change and not merely after no click.
        if (!emitsSignals) {
            QCOMPARE(debugStates.count(), 0);
            QCOMPARE(states.count(), 0);
            return;
        }
        QCOMPARE(debugStates.count(), 1);
        QCOMPARE(debugStates.first(), (QVariantList{SettingsPageFixture::idOf(TORV_DEVICE_TYPE(type)), false}));
        QCOMPARE(states.count(), 1);
        // The data column holds plain numbers, for example 9 for the VX85, so the enum from the
        // signal is cast to int before the comparison.
        QCOMPARE(int(states.first().at(0).value<TORV_DEVICE_TYPE>()), deviceType);
        QCOMPARE(states.first().at(1).value<DEVICE_CDC_STATE>(), DEVICE_CDC_OFF);
    }

    // The button opens the dialog of the page's own model.
    void eachPageOpensItsModelsDialog_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("dialogClass");
        QTest::newRow("VX48G2") << int(TORV_DEVICE_VX48G2) << "DlgVX48G2Hdmi";
        QTest::newRow("VX85") << int(TORV_DEVICE_VX85) << "DlgVX85Hdmi";
        QTest::newRow("VX17") << int(TORV_DEVICE_VX17) << "DlgVX17Hdmi";
        QTest::newRow("VX19") << int(TORV_DEVICE_VX19) << "DlgVX19Hdmi";
        QTest::newRow("VX18") << int(TORV_DEVICE_VX18) << "DlgVX18Hdmi";
        QTest::newRow("VX16DUO1") << int(TORV_DEVICE_VX16DUO1) << "DlgVX16DUO1Hdmi";
        QTest::newRow("VX16DUO2") << int(TORV_DEVICE_VX16DUO2) << "DlgVX16DUO2Hdmi";
        QTest::newRow("VX92") << int(TORV_DEVICE_VX92) << "DlgVX92Hdmi";
    }

    void eachPageOpensItsModelsDialog()
    {
        QFETCH(int, type);
        QFETCH(QString, dialogClass);
        m_fixture.open(TORV_DEVICE_TYPE(type));
        QString shown;
        // The class name is copied while the dialog still runs. Capturing shown by reference works
        // because the click returns only after that; if no dialog ran, shown stays empty and the
        // comparison fails.
        endNextModal(0, [&shown](QDialog& dialog) { shown = QLatin1String(dialog.metaObject()->className()); });
        m_fixture.part<QPushButton>("btnVideoSetting")->click();
        QCOMPARE(shown, dialogClass);
    }

    // The VX85 keeps the matched path up to its interface class, and finds its device by it again.
    void theDeviceKeyAfterAnOpen_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("cut");
        QTest::newRow("VX85") << int(TORV_DEVICE_VX85) << true;
        QTest::newRow("VX48G2") << int(TORV_DEVICE_VX48G2) << false;
    }

    void theDeviceKeyAfterAnOpen()
    {
        QFETCH(int, type);
        QFETCH(bool, cut);
        const TorvModel& model = ModelSets::modelOf(type);
        PageDevice device(model.identity.controllerKey, SettingsPageFixture::idOf(TORV_DEVICE_TYPE(type)), {},
                          PageDevice::Store::Capture,
                          cut ? PageDevice::KeyAfterOpen::CutAtInterfaceClass : PageDevice::KeyAfterOpen::WholePath);
        device.reopen();
        QVERIFY(device.controller());
        // In a Windows device path "#{" begins the interface class GUID at the end, so its
        // presence tells a whole path from a cut one.
        QCOMPARE(device.pidKey().contains(QStringLiteral("#{")), !cut);
        QVERIFY(device.pidKey().contains(model.identity.controllerKey, Qt::CaseInsensitive));
        const QString key = device.pidKey();
        // After forget() the second open has to arrive at the same key, so repeated opens neither
        // lengthen nor shorten it.
        device.forget();
        device.reopen();
        QVERIFY(device.controller());
        QCOMPARE(device.pidKey(), key);
    }

    void theVX17DetailsReadTheLinkOnEveryPress()
    {
        // The speed pair comes first, then the width pair, each with the current value in front:
        // 2, 3, 1, 4 has to read "2.0 / 3.0" and "x1 / x4".
        m_fixture.writePCIeLink(TORV_DEVICE_VX17, 2, 3, 1, 4);
        SettingsPage* page = m_fixture.open(TORV_DEVICE_VX17);
        // A QVERIFY that fails in the callback leaves only the callback, but still marks the test
        // as failed.
        whenModalOpens<DlgPCIeDetails>(QStringLiteral("2.0 / 3.0"), QStringLiteral("btnOK"),
                                       [](DlgPCIeDetails& details) { QVERIFY(shows(details, "x1 / x4")); });
        m_fixture.part<QPushButton>("btnDeviceDetails")->click();
        // The page stays open while the link changes, so values kept from the first press would
        // show up here as "2.0 / 3.0".
        m_fixture.writePCIeLink(TORV_DEVICE_VX17, 3, 3, 4, 4);
        whenModalOpens<DlgPCIeDetails>(QStringLiteral("3.0 / 3.0"), QStringLiteral("btnOK"),
                                       [](DlgPCIeDetails& details) { QVERIFY(shows(details, "x4 / x4")); });
        m_fixture.part<QPushButton>("btnDeviceDetails")->click();
        QCOMPARE(page->findChildren<DlgPCIeDetails*>().size(), 2);
    }

    void theVX19ShowsSlowLinksOnly_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("shown");
        // The rows sit on both sides of the limit: speed 2 is slow at x2 but not at x4, speed 3 at
        // x1 but not at x2. Speed 1 is slow even at x8, and speed 4 is not slow even at x1.
        QTest::newRow("1 x8") << 1 << 8 << true;
        QTest::newRow("2 x2") << 2 << 2 << true;
        QTest::newRow("3 x1") << 3 << 1 << true;
        QTest::newRow("2 x4") << 2 << 4 << false;
        QTest::newRow("3 x2") << 3 << 2 << false;
        QTest::newRow("4 x1") << 4 << 1 << false;
    }

    void theVX19ShowsSlowLinksOnly()
    {
        QFETCH(int, speed);
        QFETCH(int, width);
        QFETCH(bool, shown);
        // Written before the page opens, because the VX19 shows the link without a button press.
        m_fixture.writePCIeLink(TORV_DEVICE_VX19, speed, 4, width, 8);
        m_fixture.open(TORV_DEVICE_VX19);
        QCOMPARE(m_fixture.part<QLabel>("lblCurrentGen")->text(), QString::number(speed));
        QCOMPARE(m_fixture.part<QLabel>("lblCurrentLane")->text(), QString::number(width));
        // isHidden() asks for the widget's own flag, while isVisible() would also depend on its
        // parents being shown.
        QCOMPARE(!m_fixture.part<QWidget>("widgetDeviceInfo")->isHidden(), shown);
        QCOMPARE(m_fixture.part<QWidget>("widgetTrouble")->y(), shown ? 650 : 535);
        QCOMPARE(m_fixture.part<QWidget>("scrollAreaWidgetContents")->minimumHeight(), shown ? 1300 : 1178);
        QCOMPARE(m_fixture.part<QWidget>("labelCopyRight")->y(), shown ? 1260 : 1138);
        // The values stay across a language change.
        m_fixture.page()->retranslate();
        QCOMPARE(m_fixture.part<QLabel>("lblCurrentLane")->text(), QString::number(width));
    }

    // A link that cannot be read shows no values: the details dialog opens with its rows empty,
    // and the VX19 leaves its labels empty and hides its section.
    void aFailedLinkReadShowsNoValues()
    {
        m_fixture.failPCIeLinkRead(TORV_DEVICE_VX17);
        m_fixture.open(TORV_DEVICE_VX17);
        // A failed read must not keep the dialog from opening; the count of 1 after the click
        // shows that it was created.
        whenModalOpens<DlgPCIeDetails>(QString(), QStringLiteral("btnOK"), [](DlgPCIeDetails& details) {
            QCOMPARE(details.findChild<QLabel*>("lblCurrentGen")->text(), QString());
            QCOMPARE(details.findChild<QLabel*>("lblCurrentLane")->text(), QString());
        });
        m_fixture.part<QPushButton>("btnDeviceDetails")->click();
        QCOMPARE(m_fixture.page()->findChildren<DlgPCIeDetails*>().size(), 1);

        m_fixture.failPCIeLinkRead(TORV_DEVICE_VX19);
        m_fixture.open(TORV_DEVICE_VX19);
        QCOMPARE(m_fixture.part<QLabel>("lblCurrentGen")->text(), QString());
        QCOMPARE(m_fixture.part<QLabel>("lblCurrentLane")->text(), QString());
        QVERIFY(m_fixture.part<QWidget>("widgetDeviceInfo")->isHidden());
        // These are the positions of a link that is not slow, so the hidden section leaves no gap.
        QCOMPARE(m_fixture.part<QWidget>("widgetTrouble")->y(), 535);
        QCOMPARE(m_fixture.part<QWidget>("scrollAreaWidgetContents")->minimumHeight(), 1178);
    }

private:
    // A bench device's state that gives the version: a box's AP (customer) version, a card's
    // driver version; the VX92 takes its version block's bytes after plugging.
    static nlohmann::json stateWithVersion(TORV_DEVICE_TYPE type, const QString& version)
    {
        switch (type) {
        case TORV_DEVICE_VX16DUO1:
        case TORV_DEVICE_VX16DUO2:
        case TORV_DEVICE_VX18:
            return {{"versions", {{"driver", version.toStdString()}}}};
        case TORV_DEVICE_VX92:
            return nlohmann::json::object();
        default:
            return {{"customerVersion", version.toStdString()}};
        }
    }

    // Set up once and shared by all cases, so what a row plants has to be undone by reset(),
    // tearDown() or the row itself, as the unplug guard does.
    SettingsPageFixture m_fixture;
    // Each firmware-guard case plugs a device of its own.
    int m_guardDevices = 0;
};

#include "QtTestRegistry.h"
// A Q_OBJECT class defined in a .cpp needs its moc output included in that same file, hence the
// .moc line at the end.
ORDWELL_QTEST_MAIN(TestSettingsLauncher)
#include "test_settings_launcher.moc"

/*
 * Checks how the manager caches device controllers, by running it against a scripted SDK that
 * records the calls made on device paths and can be told to refuse some. A test typically opens a
 * device through a key fragment and a source id, asks again or switches device, then compares the
 * recorded calls, the returned pointer and the reopened flag. The manager is one shared instance
 * and its controller objects outlive a test, so init closes controllers and resets the script
 * before the next test. Captured debug messages are a second source of evidence for what was
 * closed.
 */
#include "ScriptedSdk.h"
#include "services/UtilityToolSdkManager.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QtTest>

#include <algorithm>

namespace {

using ScriptedSdk::callsOf;
using ScriptedSdk::world;
using Calls = std::vector<std::string>;

// Paths as discovery gives them; the part before "#{" is what pages keep as their key.
const std::string kVX48G2 = "\\\\?\\usb#vid_d7e3&pid_b10c&mi_00#g2#{65e8773d}\\global";
const std::string kVX48 = "\\\\?\\usb#vid_d7e3&pid_b103&mi_00#z1#{65e8773d}\\global";
const std::string kVX29 = "\\\\?\\usb#vid_d7e3&pid_b108&mi_00#t1#{65e8773d}\\global";
const std::string kVX64PRO = "\\\\?\\usb#vid_d7e3&pid_b110&mi_00#p1#{65e8773d}\\global";
const std::string kKM87 = "\\\\?\\usb#vid_d7e3&pid_b118&mi_00#k7#{65e8773d}\\global";
const std::string kKM89 = "\\\\?\\usb#vid_d7e3&pid_b119&mi_00#k9#{65e8773d}\\global";
// The two cards differ only in their bus position, 10:00.0 against 11:00.0. A fragment such as
// subsys_b11fe4b2 occurs in both paths, so it can't pick a card without the source id.
const std::string kTwin = "\\\\?\\pci#ven_e4b2&dev_b11e&subsys_b11fe4b2&rev_00#0000:10:00.0#{65e8773d}\\global";
const std::string kTwin2 = "\\\\?\\pci#ven_e4b2&dev_b11e&subsys_b11fe4b2&rev_00#0000:11:00.0#{65e8773d}\\global";
const std::string kOutput1 = "\\\\?\\usb#vid_d7e3&pid_b11a&mi_00#v1#{65e8773d}\\global";
const std::string kOutput2 = "\\\\?\\usb#vid_d7e3&pid_b11b&mi_00#v1#{65e8773d}\\global";
const std::string kPort = "\\\\?\\usb#vid_d7e3&pid_b10f&mi_02#s1#{86e0d1e0}\\global";

// Filled by collect and emptied in init. Tests also clear it halfway when only the messages of the
// next step count.
QStringList g_debugLines;

// A device's calls from its first open on: the pool keeps each object for the whole run, so
// whether one was made or taken again depends on the tests before.
Calls fromFirstOpen(const std::string& path)
{
    // Drops what precedes the first open: close, open, getDeviceState becomes open,
    // getDeviceState. Without an open the result is empty, so a comparison with a list of expected
    // calls fails instead of passing by chance.
    const Calls calls = callsOf(path);
    return Calls(std::find(calls.begin(), calls.end(), "open"), calls.end());
}

// Keeps the text of debug messages for the tests to search. Messages of other types are dropped
// here and printed nowhere.
void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg)
        g_debugLines.append(message);
}

using CaptureController = UtilityToolSdkManager::CaptureController;

}  // namespace

// QtTest runs initTestCase once and init before each test function, and again for each data row,
// so rows don't inherit the script or messages of the row before.
class TestControllerCache : public QObject {
    Q_OBJECT

private:
    static UtilityToolSdkManager* cache() { return UtilityToolSdkManager::instance(); }

    // Opens through openDevice by key fragment and id; key comes back as the manager left it.
    static CaptureController* open(QString& key, const std::string& id, const QString& name = {})
    {
        // The key goes in by reference: on a match the manager replaces the fragment with the full
        // device path, so callers that want to ask again by fragment need a fresh string.
        return cache()->openDevice(key, QString::fromStdString(id), name);
    }

private slots:
    void initTestCase()
    {
        // The close and reopen messages are debug output of this category. Were it disabled, the
        // checks on g_debugLines would find nothing.
        QLoggingCategory::setFilterRules(QStringLiteral("ordwell.services.debug=true"));
        qInstallMessageHandler(collect);
    }

    void init()
    {
        // Closing comes before the reset, so the calls it causes belong to the former test's
        // script. closeAllControllers is used because closeDevices leaves the KM87 controller
        // open.
        cache()->closeAllControllers();
        // The flag lives in the shared manager and several tests expect it to be false, so one
        // raised by an earlier test must be taken back.
        cache()->setDeviceReopened(false);
        ScriptedSdk::reset();
        // Each entry holds id, display name and path. Id and name reappear joined in the close
        // messages, as in G2_Brightrun Vista G2.
        world().videoSources = {{"G2", "Brightrun Vista G2", kVX48G2}, {"Z1", "Brightrun Zenith", kVX48},
                                {"T1", "Brightrun Tower", kVX29},      {"P1", "Brightrun Pro", kVX64PRO},
                                {"K7", "Torvane KM87", kKM87},         {"K9", "Torvane KM89", kKM89},
                                {"C1", "Brightrun Twin - 1", kTwin},   {"C2", "Brightrun Twin - 2", kTwin2},
                                {"V1", "USB C1-1", kOutput1},          {"V2", "USB C1-2", kOutput2}};
        world().audioSources = {{"A1", "Brightrun Zenith Audio", "{0.0.1.00000000}.{a1}"}};
        world().serialPorts = {{"S1", "Brightrun Serial (ttyACM0)", kPort}};
        // Cleared last, so the messages from closing the former test's controllers are gone too.
        g_debugLines.clear();
    }

    void secondRequestGetsTheCachedControllerAfterOneProbe()
    {
        QString key = QStringLiteral("vid_d7e3&pid_b10c");
        CaptureController* first = open(key, "G2");
        QVERIFY(first);
        QCOMPARE(key.toStdString(), kVX48G2);
        QString again = QStringLiteral("vid_d7e3&pid_b10c");
        QCOMPARE(open(again, "G2"), first);
        QCOMPARE(again.toStdString(), kVX48G2);
        // The first request opens without probing and the second probes without opening. One entry
        // of each therefore proves that the cached controller was used.
        QCOMPARE(fromFirstOpen(kVX48G2), (Calls{"open", "getDeviceState"}));
        QCOMPARE(cache()->getCurrentController(), first);
        QVERIFY(!cache()->isDeviceReopened());
    }

    // Each row names the call expected as the last one after a second request for the same device,
    // which is the probe of the cached controller.
    void probeFollowsTheModel_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("probe");
        QTest::newRow("VX64PRO") << "vid_d7e3&pid_b110" << "P1" << "" << "getHDCPMode";
        QTest::newRow("KM87") << "vid_d7e3&pid_b118" << "K7" << "" << "getKM87NoiseReductionMode";
        QTest::newRow("KM89") << "vid_d7e3&pid_b119" << "K9" << "" << "getAutoFramingSensitivity";
        // Both cards match this key, so the row picks the second by id and name. A repeated
        // request probes it with getDeviceState, while reopenLostControllers is expected to ask a
        // card for getHDCPMode.
        QTest::newRow("dual card by name") << "subsys_b11fe4b2" << "C2" << "Brightrun Twin - 2" << "getDeviceState";
        QTest::newRow("other") << "vid_d7e3&pid_b103" << "Z1" << "" << "getDeviceState";
    }

    void probeFollowsTheModel()
    {
        QFETCH(QString, key);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, probe);
        // The request overwrites its key, so each of the two gets its own copy of the row's
        // fragment.
        QString first = key;
        CaptureController* controller = cache()->openDevice(first, id, name);
        QVERIFY(controller);
        QString second = key;
        QCOMPARE(cache()->openDevice(second, id, name), controller);
        // A recorded call is the path, a space and the call name, so the text after the last space
        // is the name. Had the second request not probed, this would still be the open from the
        // first.
        QCOMPARE(world().calls.back().substr(world().calls.back().rfind(' ') + 1), probe.toStdString());
    }

    // Capture devices replace one another, whereas outputs only add up. The capture device stays
    // open while both outputs open, and opening the next capture device closes all three.
    void openingAnotherDeviceClosesThePreviousAndTheOutputs()
    {
        QString g2 = QStringLiteral("vid_d7e3&pid_b10c");
        QString output = QStringLiteral("vid_d7e3&pid_b11a");
        QString output2 = QStringLiteral("vid_d7e3&pid_b11b");
        QVERIFY(open(g2, "G2"));
        QVERIFY(cache()->openVX92Device(output, QStringLiteral("V1")));
        QVERIFY(cache()->openVX92Device(output2, QStringLiteral("V2")));
        // The outputs stay open side by side: the second output closed nothing.
        QCOMPARE(callsOf(kOutput1).back(), "open");
        QCOMPARE(callsOf(kVX48G2).back(), "open");
        // Emptied here so that the first message below is the first one written by the switch to
        // the other device.
        g_debugLines.clear();

        QString zenith = QStringLiteral("vid_d7e3&pid_b103");
        CaptureController* controller = open(zenith, "Z1");
        QCOMPARE(callsOf(kVX48G2).back(), "close");
        QCOMPARE(callsOf(kOutput1).back(), "close");
        QCOMPARE(callsOf(kOutput2).back(), "close");
        QCOMPARE(cache()->getCurrentController(), controller);
        QVERIFY(g_debugLines.contains(QStringLiteral("Close Device: G2_Brightrun Vista G2")));
        QVERIFY(g_debugLines.contains(QStringLiteral("Close Device: Finished")));
        // The closing report starts with a rule of 76 equals signs.
        QCOMPARE(g_debugLines.first(), QString(76, u'='));
    }

    // A cached controller that refuses its probe must come back as the same object, because
    // callers may still hold the pointer.
    void failedProbeReopensTheSameObjectAndRaisesTheFlag()
    {
        QString key = QStringLiteral("vid_d7e3&pid_b103");
        CaptureController* controller = open(key, "Z1");
        // Set after the first open, so the refusal hits the probe made by the second request.
        world().refusedCalls[kVX48] = {"getDeviceState"};
        QString again = QStringLiteral("vid_d7e3&pid_b103");
        QCOMPARE(open(again, "Z1"), controller);
        QVERIFY(cache()->isDeviceReopened());
        // closeDevices closes it, the pool hands it back closed, and it opens again.
        QCOMPARE(fromFirstOpen(kVX48), (Calls{"open", "getDeviceState", "close", "close", "open"}));
        QCOMPARE(cache()->getCurrentController(), controller);
        // The filter matches part of a message, and the count of one shows that the reopen was
        // reported once only.
        QVERIFY(g_debugLines.filter(QStringLiteral("(Video Device) reOpen Name: Brightrun Zenith")).size() == 1);
    }

    // With the open scripted to return -11 the caller still gets an object, but the key keeps its
    // fragment and no current controller is set. That unchanged key can be used again for the
    // retry.
    void failedOpenIsHandedOutButNotCachedAndNeverLeaks()
    {
        world().openResults[kVX48] = -11;
        QString key = QStringLiteral("vid_d7e3&pid_b103");
        CaptureController* controller = open(key, "Z1");
        QVERIFY(controller);
        QCOMPARE(key, QStringLiteral("vid_d7e3&pid_b103"));
        QCOMPARE(cache()->getCurrentController(), nullptr);
        // The retry opens the same object again instead of making another.
        QCOMPARE(open(key, "Z1"), controller);
        QCOMPARE(cache()->getCurrentController(), nullptr);
    }

    // Opening without a name sets the device clock; opening with one doesn't.
    void vx29GetsTheLocalTimeOnPlainOpenOnly()
    {
        QString key = QStringLiteral("vid_d7e3&pid_b108");
        QVERIFY(open(key, "T1"));
        const QDateTime now = QDateTime::currentDateTime();
        // The year counts from 1900 but the month starts at 1, not at 0 as in struct tm. March
        // 2030 is 130 and 3.
        QCOMPARE(world().clock.year, now.date().year() - 1900);
        QCOMPARE(world().clock.month, now.date().month());
        QCOMPARE(world().clock.day, now.date().day());

        // Without this close the named request would find the cached controller and probe it, and
        // the open path would not be tested.
        cache()->closeDevices();
        world().calls.clear();
        QString named = QStringLiteral("vid_d7e3&pid_b108");
        QVERIFY(open(named, "T1", QStringLiteral("Tower")));
        // The close comes from taking the pooled object again. No setRTCDateTime follows the open,
        // which is the point of the named request.
        QCOMPARE(callsOf(kVX29), (Calls{"close", "open"}));
    }

    // Switching device and closeDevices both leave the KM87 controller open; only
    // closeAllControllers closes it.
    void km87FeatureControllerIsSparedUntilShutDown()
    {
        QString km87 = QStringLiteral("vid_d7e3&pid_b118");
        CaptureController* camera = open(km87, "K7");
        g_debugLines.clear();
        QString zenith = QStringLiteral("vid_d7e3&pid_b103");
        open(zenith, "Z1");
        // The last call is still the open, although the message below names the device as being
        // closed. The missing Finished line is the visible sign that it was spared.
        QCOMPARE(callsOf(kKM87).back(), "open");
        QVERIFY(g_debugLines.contains(QStringLiteral("Close Device: K7_Torvane KM87")));
        QVERIFY(!g_debugLines.contains(QStringLiteral("Close Device: Finished")));

        // Opened again, the spared object is closed first and reused.
        QString again = QStringLiteral("vid_d7e3&pid_b118");
        QCOMPARE(open(again, "K7"), camera);
        QCOMPARE(cache()->getCurrentController(), camera);
        cache()->closeDevices();
        QCOMPARE(callsOf(kKM87).back(), "open");
        cache()->closeAllControllers();
        QCOMPARE(callsOf(kKM87).back(), "close");
    }

    // Outputs take a shorter way than capture devices after a failed probe: one close instead of
    // two, and the reopened flag stays down.
    void vx92OutputReopenClosesTheOldOneFirst()
    {
        QString key = QStringLiteral("vid_d7e3&pid_b11a");
        CaptureController* output = cache()->openVX92Device(key, QStringLiteral("V1"));
        world().refusedCalls[kOutput1] = {"getDeviceState"};
        QString again = QStringLiteral("vid_d7e3&pid_b11a");
        QCOMPARE(cache()->openVX92Device(again, QStringLiteral("V1")), output);
        QCOMPARE(fromFirstOpen(kOutput1), (Calls{"open", "getDeviceState", "close", "open"}));
        QVERIFY(!cache()->isDeviceReopened());
    }

    void webcamControllerHasACacheOfItsOwn()
    {
        QString key = QStringLiteral("vid_d7e3&pid_b119");
        // A request with the name x yields no controller, while the same key and id with an empty
        // name do.
        QCOMPARE(cache()->openKMDevice(key, QStringLiteral("K9"), QStringLiteral("x")), nullptr);
        auto* camera = cache()->openKMDevice(key, QStringLiteral("K9"), QString());
        QVERIFY(camera);
        QString again = QStringLiteral("vid_d7e3&pid_b119");
        QCOMPARE(cache()->openKMDevice(again, QStringLiteral("K9"), QString()), camera);
        // The webcam cache probes with getValue, though the same device opened through openDevice
        // is probed with getAutoFramingSensitivity.
        QCOMPARE(world().calls.back(), kKM89 + " getValue");
        // Opening a capture device leaves the webcam's controller open.
        QString zenith = QStringLiteral("vid_d7e3&pid_b103");
        open(zenith, "Z1");
        QCOMPARE(callsOf(kKM89).back(), "getValue");
        cache()->closeKMDevices();
        QCOMPARE(world().calls.back(), kKM89 + " close");
        QVERIFY(g_debugLines.contains(QStringLiteral("Close KM Device: K9_Torvane KM89")));
    }

    void audioAndSerialPasses()
    {
        QString audio = QStringLiteral("Zenith Audio");
        // An audio source has no controller, so null is the right result here and the rewritten
        // key is the only sign of a match. The fragment occurs in the source's name, not in its
        // path.
        QCOMPARE(open(audio, "A1"), nullptr);
        QCOMPARE(audio, QStringLiteral("{0.0.1.00000000}.{a1}"));

        QString port = QStringLiteral("vid_d7e3&pid_b10f");
        CaptureController* serial = open(port, "S1");
        QVERIFY(serial);
        QCOMPARE(port.toStdString(), kPort);
        QString again = QStringLiteral("vid_d7e3&pid_b10f");
        QCOMPARE(open(again, "S1"), serial);
        QCOMPARE(callsOf(kPort).back(), "getAPVersion");
    }

    // After devices left and came back: a cached controller that fails its probe is opened again
    // in place (the pages' pointer stays the device's controller) and raises the flag; one that
    // answers is left alone; one that no longer opens leaves its cache.
    void lostControllersOpenAgainInPlace_data()
    {
        QTest::addColumn<QString>("store");  // which open hands the controller out
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("refused");
        // 0 lets the reopen succeed and -11 makes it fail.
        QTest::addColumn<int>("openResult");
        QTest::addColumn<QStringList>("calls");  // of the device by the reopen
        QTest::addColumn<bool>("reopened");
        QTest::addColumn<bool>("cached");  // afterwards
        const QString vx48 = QString::fromStdString(kVX48);
        QTest::newRow("answers") << "capture" << "vid_d7e3&pid_b103" << "Z1" << vx48 << QStringList{} << 0
                                 << QStringList{"getDeviceState"} << false << true;
        QTest::newRow("back") << "capture" << "vid_d7e3&pid_b103" << "Z1" << vx48 << QStringList{"getDeviceState"} << 0
                              << QStringList{"getDeviceState", "close", "open"} << true << true;
        // The flag goes up even though the reopen fails, so it reports the attempt and not its
        // success.
        QTest::newRow("gone for good") << "capture" << "vid_d7e3&pid_b103" << "Z1" << vx48
                                       << QStringList{"getDeviceState"} << -11
                                       << QStringList{"getDeviceState", "close", "open"} << true << false;
        QTest::newRow("VX29 back gets the local time")
            << "capture" << "vid_d7e3&pid_b108" << "T1" << QString::fromStdString(kVX29)
            << QStringList{"getDeviceState"} << 0 << QStringList{"getDeviceState", "close", "open", "setRTCDateTime"}
            << true << true;
        QTest::newRow("KM89 by its own probe")
            << "capture" << "vid_d7e3&pid_b119" << "K9" << QString::fromStdString(kKM89)
            << QStringList{"getAutoFramingSensitivity"} << 0
            << QStringList{"getAutoFramingSensitivity", "close", "open"} << true << true;
        // A card's state read answers though the card has gone.
        QTest::newRow("card, state read answers") << "capture" << "subsys_b11fe4b2" << "C1"
                                                  << QString::fromStdString(kTwin) << QStringList{"getHDCPMode"} << 0
                                                  << QStringList{"getHDCPMode", "close", "open"} << true << true;
        // getDeviceState is refused here and yet nothing is reopened, which shows that a card's
        // fate hangs on getHDCPMode alone.
        QTest::newRow("card answers") << "capture" << "subsys_b11fe4b2" << "C1" << QString::fromStdString(kTwin)
                                      << QStringList{"getDeviceState"} << 0 << QStringList{"getHDCPMode"} << false
                                      << true;
        QTest::newRow("serial port") << "capture" << "vid_d7e3&pid_b10f" << "S1" << QString::fromStdString(kPort)
                                     << QStringList{"getAPVersion"} << 0
                                     << QStringList{"getAPVersion", "close", "open"} << true << true;
        QTest::newRow("VX92 output") << "output" << "vid_d7e3&pid_b11a" << "V1" << QString::fromStdString(kOutput1)
                                     << QStringList{"getDeviceState"} << 0
                                     << QStringList{"getDeviceState", "close", "open"} << true << true;
        QTest::newRow("webcam") << "webcam" << "vid_d7e3&pid_b119" << "K9" << QString::fromStdString(kKM89)
                                << QStringList{"getValue"} << 0 << QStringList{"getValue", "close", "open"} << true
                                << true;
        QTest::newRow("webcam gone for good") << "webcam" << "vid_d7e3&pid_b119" << "K9"
                                              << QString::fromStdString(kKM89) << QStringList{"getValue"} << -11
                                              << QStringList{"getValue", "close", "open"} << true << false;
    }

    // Opens the device while it still works, then scripts the loss and looks at the calls of one
    // reopenLostControllers pass.
    void lostControllersOpenAgainInPlace()
    {
        QFETCH(QString, store);
        QFETCH(QString, key);
        QFETCH(QString, id);
        QFETCH(QString, path);
        QFETCH(QStringList, refused);
        QFETCH(int, openResult);
        QFETCH(QStringList, calls);
        QFETCH(bool, reopened);
        QFETCH(bool, cached);
        // Holds the pointer from whichever open the row selects; it is only checked for null.
        const void* controller = nullptr;
        if (store == QLatin1String("webcam"))
            controller = cache()->openKMDevice(key, id, {});
        else if (store == QLatin1String("output"))
            controller = cache()->openVX92Device(key, id);
        else
            controller = cache()->openDevice(key, id, {});
        QVERIFY(controller);
        const std::string device = path.toStdString();
        for (const QString& call : refused)
            world().refusedCalls[device].push_back(call.toStdString());
        // Applied after the first open, which has to succeed for a controller to be in the cache
        // at all.
        world().openResults[device] = openResult;
        // Drops the calls of the first open, so the list compared below holds the reopen pass
        // alone.
        world().calls.clear();

        cache()->reopenLostControllers();
        QStringList made;
        for (const std::string& call : callsOf(device))
            made << QString::fromStdString(call);
        QCOMPARE(made, calls);
        QCOMPARE(cache()->isDeviceReopened(), reopened);

        // A controller still cached is probed by the next look; one that left is not.
        world().refusedCalls.clear();
        world().calls.clear();
        cache()->reopenLostControllers();
        // With the refusals lifted, a cached controller answers its single probe and is left
        // alone, giving 1 call. One that left its cache gets no call, even though its failing open
        // result is still scripted.
        QCOMPARE(callsOf(device).size(), cached ? 1u : 0u);
    }

    // The id G2 exists, but no source carries this fragment, so the id alone doesn't select a
    // device.
    void nothingMatchesLeavesTheKey()
    {
        QString key = QStringLiteral("vid_d7e3&pid_beef");
        QCOMPARE(open(key, "G2"), nullptr);
        QCOMPARE(key, QStringLiteral("vid_d7e3&pid_beef"));
        QCOMPARE(cache()->getCurrentController(), nullptr);
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_GUILESS_MAIN(TestControllerCache)
#include "test_controller_cache.moc"

/*
 * Feeds hand-built device records through the recognition rules and checks which model each id is
 * mapped to. A record is an id, a display name and a path, and the recogniser takes three lists:
 * video sources, audio sources and serial ports. The table-driven tests put one record in one list
 * and compare the whole map, so a surplus entry fails as well as a wrong model. Model numbers are
 * the enum's values, and -1 in a row stands for a device that must get no entry. The last test
 * covers the lookups by id and by part of a path.
 */
#include "services/DeviceRecognition.h"

#include <QtTest>

Q_DECLARE_METATYPE(QList<DeviceRecord>)

namespace {

DeviceRecord record(const QString& id, const QByteArray& name, const QString& path)
{
    return {id, name, path};
}

using Map = DeviceRecognition::DeviceMap;

}  // namespace

class TestDeviceRecognition : public QObject {
    Q_OBJECT

private slots:
    void videoRules_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("expected");  // -1: left out
        // The path carries the ids of two rules, b106 (model 18) and b10c (model 4). The answer 18
        // shows that the order of the rules decides, not what else the path holds.
        QTest::newRow("rule 1 before rule 13") << R"(\\?\usb#vid_d7e3&pid_b106&vid_d7e3&pid_b10c#1#{x})" << QByteArray() << 18;
        // Vendor and product may also stand joined, without "vid_" and "pid_": d7e3b10c gives the
        // same model 4 as the long form.
        QTest::newRow("joined ids") << R"(\\?\pci#d7e3b10c#1)" << QByteArray() << 4;
        // A match on b116 ends the search with no entry. The path also holds pid_b11a, the id of
        // model 17 in the VX92 row, and must not be passed on to that rule.
        QTest::newRow("VX27 skipped, no later rule") << R"(\\?\usb#vid_d7e3&pid_b116&pid_b11a#1)" << QByteArray() << -1;
        // Matching is case-sensitive: in lower case these ids would give model 4.
        QTest::newRow("upper case ids") << R"(\\?\USB#VID_D7E3&PID_B10C#1)" << QByteArray() << -1;
        // This row and the next two share one path, so the display name alone decides: "- 1" gives
        // 2, "- 2" gives 3, and no channel leaves the path to the vendor and device rule, which
        // gives 1.
        QTest::newRow("VX16D channel 1") << R"(\\?\pci#ven_e4b2&dev_b11e&subsys_b11fe4b2#1)" << QByteArray("Brightrun Twin - 1") << 2;
        QTest::newRow("VX16D channel 2") << R"(\\?\pci#ven_e4b2&dev_b11e&subsys_b11fe4b2#1)" << QByteArray("Brightrun Twin - 2") << 3;
        QTest::newRow("VX16D without channel falls to rule 18") << R"(\\?\pci#ven_e4b2&dev_b11e&subsys_b11fe4b2#1)" << QByteArray("Brightrun Twin") << 1;
        // The subsystem id needs a channel in the name, and with another vendor and device there
        // is no later rule to fall back on, so the source is left out.
        QTest::newRow("subsys alone, no channel") << R"(\\?\pci#ven_1234&dev_1&subsys_b11fe4b2#1)" << QByteArray("Brightrun Twin") << -1;
        // Unlike b10c above, b104 is not accepted in the joined form.
        QTest::newRow("VX17 USB form only") << R"(\\?\pci#d7e3b104#1)" << QByteArray() << -1;
        QTest::newRow("VX17") << R"(\\?\usb#vid_d7e3&pid_b104#1)" << QByteArray() << 6;
        QTest::newRow("VX92 first output") << R"(\\?\usb#vid_d7e3&pid_b11a&mi_00#1)" << QByteArray() << 17;
        // The second output has a product id of its own and gets no entry, so a card that shows
        // both outputs counts as one VX92.
        QTest::newRow("VX92 second output") << R"(\\?\usb#vid_d7e3&pid_b11b&mi_00#1)" << QByteArray() << -1;
        QTest::newRow("KM89") << R"(\\?\usb#vid_d7e3&pid_b119#1)" << QByteArray() << 21;
        QTest::newRow("other vendor") << R"(\\?\usb#vid_046d&pid_085e#1)" << QByteArray() << -1;
    }

    void videoRules()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, name);
        QFETCH(int, expected);
        const Map map = DeviceRecognition::recognise({record("A", name, path)}, {}, {});
        // The left-out case is checked first, as -1 is a marker of these tables and must not be
        // cast to a model.
        if (expected < 0)
            QVERIFY(map.isEmpty());
        else
            QCOMPARE(map, (Map{{"A", TORV_DEVICE_TYPE(expected)}}));
    }

    // A source that two rules match is the earlier rule's: for each rule and the next, a
    // composite source that both match. The rules, in order: what the path holds, the display
    // name, the model (-1: left out).
    void eachRuleComesBeforeTheNext_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("expected");
        // The order of the rows is what is tested: it must follow the order of the rules in the
        // recogniser. A new rule belongs here at the same position, or the pairs around it go
        // unchecked.
        const struct {
            const char* pathKey;
            const char* name;
            int model;
        } rules[] = {
            {"vid_d7e3&pid_b106", "", 18},
            {"vid_d7e3&pid_b10b", "", 19},
            {"vid_d7e3&pid_b115", "", 14},
            {"vid_d7e3&pid_b10e", "", 15},
            {"vid_d7e3&pid_b110", "", 10},
            {"vid_d7e3&pid_b116", "", -1},
            {"vid_d7e3&pid_b108", "", 12},
            {"vid_d7e3&pid_b101", "", 7},
            {"vid_d7e3&pid_b109", "", 8},
            {"vid_d7e3&pid_b102", "", 9},
            {"vid_d7e3&pid_b117", "", 16},
            {"vid_d7e3&pid_b103", "", 0},
            {"vid_d7e3&pid_b10c", "", 4},
            {"vid_d7e3&pid_b10a", "", 13},
            {"subsys_b11fe4b2", "Brightrun Twin - 1", 2},
            {"subsys_b11fe4b2", "Brightrun Twin - 2", 3},
            {"vid_d7e3&pid_b104", "", 6},
            {"ven_e4b2&dev_b11e", "", 1},
            {"vid_d7e3&pid_b105", "", 5},
            {"vid_d7e3&pid_b11a", "", 17},
            {"vid_d7e3&pid_b10d", "", 24},
            {"vid_d7e3&pid_b111", "", 23},
            {"vid_d7e3&pid_b113", "", 26},
            {"vid_d7e3&pid_b112", "", 25},
            {"vid_d7e3&pid_b114", "", 22},
            {"vid_d7e3&pid_b118", "", 20},
            {"vid_d7e3&pid_b119", "", 21},
        };
        // Stops one short of the end, since each row needs a successor: 27 rules give 26 pairs.
        for (qsizetype rule = 0; rule + 1 < qsizetype(std::size(rules)); ++rule) {
            const auto& first = rules[rule];
            const auto& next = rules[rule + 1];
            // The first pair gives a path with "vid_d7e3&pid_b106&vid_d7e3&pid_b10b" and expects
            // 18; with the two rules swapped it would be 19. Both names are joined too, so that
            // the two channel rules, which share a path key, both match "Brightrun Twin - 1
            // Brightrun Twin - 2", and channel 1 wins with 2.
            QTest::addRow("rule %d before rule %d", int(rule + 1), int(rule + 2))
                << QStringLiteral(R"(\\?\usb#%1&%2#1)").arg(QLatin1String(first.pathKey), QLatin1String(next.pathKey))
                << QByteArray(first.name) + ' ' + next.name << first.model;
        }
    }

    // The same check as videoRules, on the rows above.
    void eachRuleComesBeforeTheNext() { videoRules(); }

    void audioRules_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("expected");
        QTest::newRow("HZ40") << QByteArray("Torvane HZ40 USB Microphone") << 28;
        // The brand decides between 28 and 30: "HZ40" is also the start of "HZ40G2", so a Torvane
        // name with either text is 28, while the Plumora name in the next row is 30.
        QTest::newRow("Torvane HZ40G2 is HZ40") << QByteArray("Torvane HZ40G2") << 28;
        QTest::newRow("HZ40G2") << QByteArray("Plumora go HZ40G2") << 30;
        QTest::newRow("HZ45") << QByteArray("Echovane Voice Duo") << 29;
        QTest::newRow("brand only") << QByteArray("Torvane Speaker") << -1;
        // A name that two tests match is the earlier test's.
        QTest::newRow("HZ40 before HZ40G2") << QByteArray("Plumora Torvane HZ40G2") << 28;
        QTest::newRow("HZ40G2 before HZ45") << QByteArray("Plumora HZ40G2 Echovane Voice Duo") << 30;
    }

    void audioRules()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, expected);
        // The record goes into the second list, and its path is a mere filler: the rows differ in
        // the name alone.
        const Map map = DeviceRecognition::recognise({}, {record("M", name, "audio")}, {});
        if (expected < 0)
            QVERIFY(map.isEmpty());
        else
            QCOMPARE(map, (Map{{"M", TORV_DEVICE_TYPE(expected)}}));
    }

    // One serial port is dropped for each VX64PRO among the video sources, and each port left over
    // becomes a VX64. With one such card, two ports leave one (S1, the first in the list) and one
    // port leaves none; without a card both ports stay.
    void serialPortsAreSetAsidePerVx64Pro()
    {
        const QList<DeviceRecord> pro{record("P", "", R"(\\?\usb#vid_d7e3&pid_b110#1)")};
        const QList<DeviceRecord> twoPorts{record("S1", "", "tty1"), record("S2", "", "tty2")};
        QCOMPARE(DeviceRecognition::recognise(pro, {}, twoPorts),
                 (Map{{"P", TORV_DEVICE_VX64PRO}, {"S1", TORV_DEVICE_VX64}}));
        QCOMPARE(DeviceRecognition::recognise(pro, {}, {twoPorts.first()}), (Map{{"P", TORV_DEVICE_VX64PRO}}));
        QCOMPARE(DeviceRecognition::recognise({}, {}, twoPorts),
                 (Map{{"S1", TORV_DEVICE_VX64}, {"S2", TORV_DEVICE_VX64}}));
    }

    void lookups()
    {
        // Two records share pid_b11a, so that the lookups have to choose between matches, and one
        // name holds UTF-8 bytes beyond ASCII to check its decoding.
        const QList<DeviceRecord> video{
            record("id1", "Ambrel \xc3\xa9", R"(\\?\usb#vid_d7e3&pid_b11a#1)"),
            record("id2", "Second", R"(\\?\usb#vid_d7e3&pid_b11a#2)"),
            record("id3", "Other", R"(\\?\usb#vid_d7e3&pid_b10c#3)"),
        };
        // With several matches the id comes from the last record, but the name on the next line
        // comes from the first. A caller that combines the two may therefore hold the id of one
        // device and the name of another.
        QCOMPARE(DeviceRecognition::deviceIdByPid(video, "pid_b11a"), "id2");
        QCOMPARE(DeviceRecognition::deviceNameByPid(video, "pid_b11a"), QString::fromUtf8("Ambrel \xc3\xa9"));
        // An empty text is contained in every path, so all three records match and the last one,
        // id3, is returned.
        QCOMPARE(DeviceRecognition::deviceIdByPid(video, ""), "id3");
        QCOMPARE(DeviceRecognition::deviceIdByPid(video, "pid_b999"), QString());
        QCOMPARE(DeviceRecognition::deviceNameById(video, "id3"), "Other");
        // Ids are compared whole: "id" begins all three and still finds nothing.
        QCOMPARE(DeviceRecognition::deviceNameById(video, "id"), QString());
        QVERIFY(DeviceRecognition::hasDevice(video, ""));
        // An empty text matches any device, but there has to be one.
        QVERIFY(!DeviceRecognition::hasDevice({}, ""));
        QVERIFY(!DeviceRecognition::hasDevice(video, "PID_B11A"));
        QCOMPARE(DeviceRecognition::vx92Count(video), 2);
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestDeviceRecognition)
#include "test_device_recognition.moc"

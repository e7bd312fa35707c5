/*
 * Checks how camera occupancy is read through a checker library and how virtual cameras are found
 * by hardware id. The occupancy tests load a fake library, script its cameras through a resolved
 * function and then query by a piece of the device path. Results land in two caller-owned buffers,
 * one for the holder and one for the users. The virtual camera test needs no library, as it passes
 * in a fixed device list.
 */
#include "services/UtilityToolSdkManager.h"
#include "services/VirtualCameraNames.h"
#include "services/VistrelOccupancyQuery.h"

#include <QLibrary>
#include <QLoggingCategory>
#include <QtTest>

#include <array>

namespace {

using Buffer = std::array<char, VistrelOccupancyQuery::BufferSize>;
using Script = void (*)(const char* path, const char* holder, const char* users);

// Raw strings keep the backslashes of the device path as written. The two paths differ in their
// product id, b10c against b119, which is what the queries tell apart.
const char kVx48g2Path[] = R"(\\?\usb#vid_d7e3&pid_b10c&mi_00#a1#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\global)";
const char kKm89Path[] = R"(\\?\usb#vid_d7e3&pid_b119&mi_00#k1#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\global)";

// The fake sits beside the test program, where the program keeps the real library.
QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

// Hands back the list it was given; std::nullopt stands for an inventory that could not supply
// one, as distinct from an empty list.
class FixedInventory : public DeviceInventory {
public:
    explicit FixedInventory(std::optional<QList<InventoryDevice>> devices)
        : m_devices(std::move(devices))
    {
    }
    std::optional<QList<InventoryDevice>> presentDevices() const override { return m_devices; }

private:
    std::optional<QList<InventoryDevice>> m_devices;
};

}  // namespace

class TestOccupancyQuery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The missing-library test waits for a debug message, which a disabled category would
        // never emit.
        QLoggingCategory::setFilterRules(QStringLiteral("ordwell.services.debug=true"));
        m_library.setFileName(programFolder() + "/libVistrel.so");
        QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
        m_script = reinterpret_cast<Script>(m_library.resolve("fakeVistrelScript"));
        QVERIFY(m_script);
    }

    // Runs before each test and data row, so cameras scripted earlier do not carry over. The
    // free-camera test relies on this, since the test before it scripts pid_b10c as held.
    void init() { m_script(nullptr, nullptr, nullptr); }

    void lastMatchingCameraStandsAndTheCheckerIsReleased()
    {
        // The first camera has another product id and must be skipped. The next two both match,
        // and the later one replaces the Teams result with zoom and Zoom.
        m_script(kKm89Path, "obs", "");
        m_script(kVx48g2Path, "", "Camera#Teams");
        m_script(kVx48g2Path, "zoom", "Zoom");
        Buffer holder{};
        Buffer users{};
        UtilityToolSdkManager::instance()->getOccupyAppName("vid_d7e3&pid_b10c", holder.data(), users.data());
        QCOMPARE(QByteArray(holder.data()), "zoom");
        QCOMPARE(QByteArray(users.data()), "Zoom");
        auto openCheckers = reinterpret_cast<int (*)()>(m_library.resolve("fakeVistrelOpenCheckers"));
        QCOMPARE(openCheckers(), 0);
    }

    void freeOrUnknownCameraLeavesTheBuffers()
    {
        m_script(kKm89Path, "obs", "obs");
        // Value initialisation fills the buffers with zeros, so an untouched buffer reads as an
        // empty string.
        Buffer holder{};
        Buffer users{};
        UtilityToolSdkManager::instance()->getOccupyAppName("vid_d7e3&pid_b10c", holder.data(), users.data());
        QCOMPARE(QByteArray(holder.data()), QByteArray());
        QCOMPARE(QByteArray(users.data()), QByteArray());
    }

    void unterminatedTextsAreCutAtTheBuffer()
    {
        // 300 and 260 characters both come back as 259, leaving room for the terminator; 260 is
        // the smallest length that must be cut. The temporary strings live until the end of this
        // statement, so their pointers are valid only during the call.
        m_script(kVx48g2Path, std::string(300, 'h').c_str(), std::string(260, 'u').c_str());
        Buffer holder{};
        Buffer users{};
        UtilityToolSdkManager::instance()->getOccupyAppName("pid_b10c", holder.data(), users.data());
        QCOMPARE(qstrlen(holder.data()), uint(259));
        QCOMPARE(qstrlen(users.data()), uint(259));
    }

    void missingOrIncompleteLibraryCountsAsFree_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("no library") << programFolder() + "/no-such-folder";
        QTest::newRow("library without a function") << programFolder() + "/incomplete-vistrel";
    }

    void missingOrIncompleteLibraryCountsAsFree()
    {
        QFETCH(QString, folder);
        Buffer holder{};
        // The marker shows that a failed load leaves the buffer as it was, rather than clearing
        // it.
        holder[0] = 'x';
        Buffer users{};
        QTest::ignoreMessage(QtDebugMsg, "Load Checker SDK Fail");
        VistrelOccupancyQuery(folder).query("pid_b10c", holder.data(), users.data());
        QCOMPARE(QByteArray(holder.data()), "x");
    }

    void virtualCamerasByHardwareId()
    {
        // The digit ending the id picks the slot: 2 fills index 1 and 4 fills index 3. Case does
        // not matter, a match may be the second id of a device, and the last text serves where the
        // middle one is empty.
        const FixedInventory inventory(QList<InventoryDevice>{
            {{"USB\\VID_046D"}, "Webcam", ""},
            {{"root\\torvswctlvcam2"}, "Ordwell Camera 2", ""},
            {{"x", "ROOT\\TORVSWCTLVCAM4"}, "", "Virtual camera 4"},
        });
        QCOMPARE(VirtualCameraNames::find(inventory),
                 (QStringList{"", "Ordwell Camera 2", "", "Virtual camera 4"}));
        QCOMPARE(VirtualCameraNames::find(FixedInventory(std::nullopt)), (QStringList{"", "", "", ""}));
    }

private:
    QLibrary m_library;
    Script m_script = nullptr;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestOccupancyQuery)
#include "test_occupancy_query.moc"

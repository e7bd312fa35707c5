/*
 * Gives the bench's devices serial log ports made of pseudo-terminal pairs, and decides from each
 * device's state JSON which of them are on. ports() walks the devices, drops the product ids whose
 * output is off and has pairFor() find or make the pair; write() takes the same path for one port
 * and then feeds the controlling side. hangUp() closes a pair but leaves its map entry, which
 * marks the port as hung up until restore() opens new terminals in it. m_mutex guards the pairs
 * and the name counter, and device state is read before it is taken.
 */
#include "BenchLogPorts.h"

#include "Bench.h"
#include "BenchDevice.h"
#include "BenchDiscovery.h"
#include "protocols/StateValues.h"
#include "protocols/UvcExtensionUnitProtocol.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace Sim {

namespace {

constexpr std::uint32_t kSettingsSelector = 11;
constexpr std::size_t kDebugConnectByte = 24;
// Bit 0 of byte 23 of a capture box's settings block is its debug state.
constexpr std::size_t kDebugByte = 23;

// The data of the first block with the selector in a list of blocks; null when there is none.
const nlohmann::json* blockData(const nlohmann::json& blocks, std::uint32_t selector)
{
    if (!blocks.is_array())
        return nullptr;
    for (const auto& block : blocks) {
        // A block with the selector but no "data" is passed over and the search goes on. The const
        // operator[] needs a key that exists, so contains() has to come first.
        if (StateValues::integerAt(block, "selector", -1) == selector && block.contains("data"))
            return &block["data"];
    }
    return nullptr;
}

// An output's debug connection: its own settings block where it has one, else the unit's.
bool outputDebugOn(const nlohmann::json& state, std::uint16_t productId)
{
    const std::string output = UvcExtensionUnitProtocol::outputName(productId);
    const nlohmann::json* data = nullptr;
    if (state.contains("outputs") && state["outputs"].contains(output) && state["outputs"][output].contains("blocks"))
        data = blockData(state["outputs"][output]["blocks"], kSettingsSelector);
    // The unit's block is used only when the output has no settings block with data. An own block
    // that is too short, or holds 0 at byte 24, still decides: the output is off.
    if (data == nullptr && state.contains("extensionUnit") && state["extensionUnit"].contains("blocks"))
        data = blockData(state["extensionUnit"]["blocks"], kSettingsSelector);
    return data != nullptr && data->is_array() && data->size() > kDebugConnectByte && (*data)[kDebugConnectByte] == 1;
}

// A capture box's debug state, in the unit's own settings block.
bool boxDebugOn(const nlohmann::json& state)
{
    const nlohmann::json* data = nullptr;
    if (state.contains("extensionUnit") && state["extensionUnit"].contains("blocks"))
        data = blockData(state["extensionUnit"]["blocks"], kSettingsSelector);
    // get<int>() throws for text or null, so the type is checked first. Only the lowest bit
    // counts: 5 (binary 101) is on, 4 (binary 100) is off.
    return data != nullptr && data->is_array() && data->size() > kDebugByte && (*data)[kDebugByte].is_number_integer()
        && ((*data)[kDebugByte].get<int>() & 1) == 1;
}

// A raw terminal: the bytes pass as they are, nothing is echoed back.
void makeRaw(int terminal)
{
    // With a terminal's usual line settings the log bytes would be echoed back to the bench's
    // side, carriage returns translated and input held until a line ends.
    termios settings{};
    if (tcgetattr(terminal, &settings) == 0) {
        cfmakeraw(&settings);
        tcsetattr(terminal, TCSANOW, &settings);
    }
}

}  // namespace

BenchLogPorts::BenchLogPorts(Bench& bench)
    : m_bench(bench)
{
}

BenchLogPorts::~BenchLogPorts()
{
    for (auto& [key, pair] : m_pairs)
        closePair(pair);
}

std::vector<std::uint16_t> BenchLogPorts::logProductIdsOf(const BenchDevice& device)
{
    const Family family = device.model().family;
    std::vector<std::uint16_t> ids;
    if ((family == Family::Realtek || family == Family::UvcCapture) && !device.usbProductIds().empty())
        ids.push_back(device.usbProductIds().front());
    if (family == Family::Vx92) {
        // One port per USB product id, then the microcontroller's, which is not among the USB ids;
        // usbDeviceOf() relies on that to give it no folder.
        ids = device.usbProductIds();
        ids.push_back(kMicrocontrollerProductId);
    }
    return ids;
}

bool BenchLogPorts::isOn(const BenchDevice& device, std::uint16_t productId)
{
    const nlohmann::json state = device.state();
    // The first two families have a single log port, so the product id plays no part in their
    // answer.
    switch (device.model().family) {
    case Family::Realtek:
        return StateValues::integerAt(state, "cdc", 0) == 1;
    case Family::UvcCapture:
        return boxDebugOn(state);
    case Family::Vx92:
        if (productId == kMicrocontrollerProductId)
            return StateValues::flagAt(state, "debugState", false);
        return outputDebugOn(state, productId);
    default:
        return false;
    }
}

std::vector<BenchLogPorts::Port> BenchLogPorts::ports()
{
    std::vector<Port> listed;
    for (const auto& device : m_bench.devices()) {
        for (const std::uint16_t productId : logProductIdsOf(*device)) {
            if (!isOn(*device, productId))
                continue;
            // Taken per port and after isOn(), so the lock is not held while device state is read.
            std::lock_guard<std::mutex> lock(m_mutex);
            const Pair& pair = pairFor(device->serial(), productId);
            // A hung-up port keeps its map entry with controller -1, so pairFor() returns that
            // entry instead of making a new pair, and the port is left out here.
            if (pair.controller >= 0)
                listed.push_back({pair.name, pair.path, device->serial(), productId, device->serial(),
                                  usbDeviceOf(*device, productId)});
        }
    }
    return listed;
}

std::string BenchLogPorts::usbDeviceOf(const BenchDevice& device, std::uint16_t productId)
{
    const std::vector<std::uint16_t>& ids = device.usbProductIds();
    const auto found = std::find(ids.begin(), ids.end(), productId);
    BenchDiscovery* const discovery = m_bench.madeDiscovery();
    if (found == ids.end() || discovery == nullptr)
        return {};
    const std::vector<std::filesystem::path> folders = discovery->deviceFolders(device.serial());
    // The two lists are matched by position: the second product id belongs to the second device
    // folder. A folder list shorter than the id list gives an empty result.
    const auto index = static_cast<std::size_t>(found - ids.begin());
    if (index >= folders.size())
        return {};
    std::error_code error;
    // Resolves symbolic links to the real folder; the error_code form reports a missing folder as
    // an empty string instead of throwing.
    const std::filesystem::path folder = std::filesystem::canonical(folders[index], error);
    return error ? std::string() : folder.string();
}

Status BenchLogPorts::write(const std::string& serial, std::uint16_t productId, const Bytes& bytes)
{
    const auto device = m_bench.device(serial);
    if (!device || !isOn(*device, productId))
        return Status::failure("the log port of " + serial + " is not listed");
    std::lock_guard<std::mutex> lock(m_mutex);
    const Pair& pair = pairFor(serial, productId);
    if (pair.controller < 0)
        return Status::failure("the log port of " + serial + " is hung up");
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(pair.controller, bytes.data() + written, bytes.size() - written);
        // A signal that interrupts the call has written nothing, so the same bytes are tried
        // again.
        if (count < 0 && errno == EINTR)
            continue;
        // The controlling side is non-blocking, so a full terminal ends the loop here instead of
        // stalling with the lock held. Bytes already taken stay in the terminal: if 100 of 150
        // went in, the program can still read those 100.
        if (count <= 0)
            return Status::failure("the log port of " + serial + " is full");
        written += static_cast<std::size_t>(count);
    }
    return Status::success();
}

// Called with the lock held.
BenchLogPorts::Pair& BenchLogPorts::pairFor(const std::string& serial, std::uint16_t productId)
{
    const auto key = std::make_pair(serial, productId);
    const auto found = m_pairs.find(key);
    if (found != m_pairs.end())
        return found->second;
    // The name is given after openPair() succeeds, so a throw uses up no number and leaves no map
    // entry. The returned reference stays valid when later pairs are added, as std::map does not
    // move its elements.
    Pair pair;
    openPair(pair);
    pair.name = "ttyACM" + std::to_string(m_nextName++);
    return m_pairs.emplace(key, std::move(pair)).first->second;
}

void BenchLogPorts::openPair(Pair& pair)
{
    // Fills in the descriptors and the path but not the name, which is how restore() keeps the old
    // one. O_NOCTTY stops the terminal from becoming the process's controlling terminal. The other
    // side can be opened only after grantpt() and unlockpt().
    pair.controller = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (pair.controller < 0 || grantpt(pair.controller) != 0 || unlockpt(pair.controller) != 0)
        throw std::runtime_error(std::string("no pseudo-terminal: ") + std::strerror(errno));
    const std::string terminal = ptsname(pair.controller);
    pair.terminal = open(terminal.c_str(), O_RDWR | O_NOCTTY);
    pair.path = "/proc/" + std::to_string(getpid()) + "/root" + terminal;
    if (pair.terminal >= 0)
        makeRaw(pair.terminal);
}

void BenchLogPorts::closePair(Pair& pair)
{
    if (pair.terminal >= 0)
        close(pair.terminal);
    if (pair.controller >= 0)
        close(pair.controller);
    // The -1 marks the port as hung up for the other methods, and keeps a second closePair() from
    // closing a descriptor number that may since have been reused.
    pair.terminal = -1;
    pair.controller = -1;
}

Status BenchLogPorts::hangUp(const std::string& serial, std::uint16_t productId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_pairs.find({serial, productId});
    if (found == m_pairs.end() || found->second.controller < 0)
        return Status::failure("the log port of " + serial + " is not there to hang up");
    closePair(found->second);
    return Status::success();
}

Status BenchLogPorts::restore(const std::string& serial, std::uint16_t productId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_pairs.find({serial, productId});
    // Only an entry that hangUp() has closed qualifies; a port that never had a pair fails as
    // well.
    if (found == m_pairs.end() || found->second.controller >= 0)
        return Status::failure("the log port of " + serial + " is not hung up");
    openPair(found->second);
    return Status::success();
}


}  // namespace Sim

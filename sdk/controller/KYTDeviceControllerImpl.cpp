/*
 * Opens the channels that a device's model row calls for and carries feature operations over them.
 * openDevice branches on the transport, looks the model up, creates the channels and undoes a
 * partial open through closeDevice. Feature calls then enter through the route functions, while
 * extension-unit settings are read as whole blocks, edited and written back under the recursive
 * controller lock. Volume bytes take another path: a setter changes a cached block under the
 * volume mutex, and a worker thread sends it to the device.
 */
#include "controller/KYTDeviceControllerImpl.h"

#include "channels/WinXUControl.h"
#include "channels/pcie/VX18or16DDeviceController.h"
#include "channels/realtek/RTKDeviceController.h"
#include "channels/vx64/VX64DeviceController.h"
#include "channels/vx64/VX64ProDeviceController.h"
#include "channels/vx92/VX92DeviceController.h"
#include "core/Base64.h"
#include "core/DeviceId.h"
#include "core/DeviceModelTable.h"
#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/ResultCode.h"
#include "platform/PlatformBackends.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <sstream>
#include <system_error>

namespace KYTSDK {

namespace {

constexpr const char* kTag = LogTags::kKYTDeviceControllerImpl;

constexpr std::uint32_t kVolumeSelector = 13;

// The hexadecimal number right after `key` in `text`, read as far as its digits go (no sign,
// no "0x", no blanks: "vid_-1" or "vid_0x12" must not read as an id). No digit reads as 0; a
// number too wide for 32 bits is no id at all.
bool readHexAfter(const std::string& text, const char* key, std::uint32_t& value)
{
    // The search is case sensitive, so a path spelled with "VID_" yields no id.
    const std::size_t at = text.find(key);
    if (at == std::string::npos)
        return false;
    const char* digits = text.c_str() + at + std::char_traits<char>::length(key);
    value = 0;
    // from_chars leaves value alone when it finds no digit, so the 0 stored above is the answer
    // then; "vid_0x12" stops at the x and also gives 0.
    return std::from_chars(digits, text.c_str() + text.size(), value, 16).ec != std::errc::result_out_of_range;
}

// Every early return comes before the first field is filled, so a path is either taken whole or
// leaves the record as it was constructed.
Device::KytDevice deviceFromPath(const char* path)
{
    Device::KytDevice device;
    if (path == nullptr)
        return device;
    const std::string text = path;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    Device::KytTransportType transport = Device::KYT_TRANSPORT_TYPE_UNKNOWN;
    if (text.find("usb#") != std::string::npos) {
        if (!readHexAfter(text, "vid_", first) || !readHexAfter(text, "pid_", second))
            return device;
        transport = Device::KYT_TRANSPORT_TYPE_USB;
    } else if (text.find("pci#") != std::string::npos) {
        if (!readHexAfter(text, "ven_", first) || !readHexAfter(text, "dev_", second))
            return device;
        transport = Device::KYT_TRANSPORT_TYPE_PCI;
    } else {
        return device;
    }
    device.type = Device::KYT_DEVICE_TYPE_VIDEO_SOURCE;
    device.transport = transport;
    // The ids are joined in decimal before encoding: vid_0A1B with pid_0002 becomes "2587-2".
    device.id.setString(base64Encode(std::to_string(first) + "-" + std::to_string(second)).c_str());
    device.path.setString(path);
    return device;
}

// A version text "a.b.c.d" compared with 1.5.11.0; anything else is older.
bool isAtLeastRestoreVersion(const std::string& version)
{
    static const long kMinimum[] = {1, 5, 11, 0};
    std::istringstream pieces(version);
    std::string piece;
    long fields[4] = {};
    int count = 0;
    while (std::getline(pieces, piece, '.')) {
        // The count is tested before the store, so a fifth piece cannot write past fields. Pieces
        // must start with a digit because strtol would accept a sign or leading blanks.
        if (count == 4 || piece.empty() || !std::isdigit(static_cast<unsigned char>(piece.front())))
            return false;
        fields[count++] = std::strtol(piece.c_str(), nullptr, 10);
    }
    // getline yields no empty piece after a final dot, so "1.5.11.0." also counts four and needs
    // its own test. back() is reached only with four pieces, hence never on an empty text.
    if (count != 4 || version.back() == '.')
        return false;
    for (int i = 0; i < 4; ++i) {
        if (fields[i] != kMinimum[i])
            return fields[i] > kMinimum[i];
    }
    return true;
}

}  // namespace

// The one text of every block too short for the bytes an operation reads or writes.
void KYTDeviceControllerImpl::logShortBlock(const char* function, std::uint32_t selector, std::size_t size,
                                            std::size_t needed)
{
    KYT_LOG_AS(Log::WARNING, kTag, function, "Extension block is too short. [Selector: %u, Size: %zu, Needed: %zu]",
               selector, size, needed);
}

KYTDeviceControllerImpl::KYTDeviceControllerImpl(const Device::KytDevice& device) : m_device(device) {}

KYTDeviceControllerImpl::KYTDeviceControllerImpl(const char* path) : m_device(deviceFromPath(path)) {}

KYTDeviceControllerImpl::~KYTDeviceControllerImpl()
{
    // The volume thread has to be joined before the members go, since destroying a joinable
    // std::thread terminates the program.
    closeDevice();
}

KYTDeviceControllerImpl::ControllerLock KYTDeviceControllerImpl::lockController() const
{
    // The mutex is recursive because operations that hold it call others that take it again, as
    // rewriteBlock does with readBlock and writeBlock.
    return ControllerLock(m_controllerLock);
}

KytResult KYTDeviceControllerImpl::openDevice()
{
    const ControllerLock lock = lockController();
    // A repeated open also tears the first one down: the caller gets kAlreadyOpen with the
    // controller closed, and a further openDevice starts afresh.
    if (isOpen()) {
        KYT_LOG(Log::WARNING, kTag, "KYTDevice is already opend");
        closeDevice();
        return ResultCode::kAlreadyOpen;
    }
    KytResult result = ResultCode::kNotSupported;
    try {
        result = openByTransport();
    } catch (...) {
        // A volume worker that cannot be started is raised to the caller, with nothing left open.
        closeDevice();
        throw;
    }
    // The open steps store the model and channels as they go, so a failure halfway leaves some
    // behind. Without this close isOpen would stay true, as it looks at m_model alone.
    if (result != ResultCode::kSuccess)
        closeDevice();
    return result;
}

KytResult KYTDeviceControllerImpl::openByTransport()
{
    switch (m_device.transport) {
    case Device::KYT_TRANSPORT_TYPE_PCI:
        return openPciDevice();
    case Device::KYT_TRANSPORT_TYPE_USB:
    case Device::KYT_TRANSPORT_TYPE_THUNDERBOLT:
        return openUsbDevice();
    default:
        return ResultCode::kNotSupported;
    }
}

KytResult KYTDeviceControllerImpl::openPciDevice()
{
    std::uint32_t vendorId = 0;
    std::uint32_t deviceId = 0;
    std::uint32_t subsystemId = 0;
    const KytResult parsed = parseVenAndDevAndSubsysFromId(m_device.id.getString(), vendorId, deviceId, subsystemId);
    if (parsed != ResultCode::kSuccess)
        return parsed;
    auto record = std::make_unique<DeviceModelRecord>();
    if (findDeviceModelByPCI(Device::KYT_TRANSPORT_TYPE_PCI, vendorId, deviceId, subsystemId, *record)
        != ResultCode::kSuccess)
        return ResultCode::kNotSupported;
    // Storing the record is what makes isOpen true, and model() dereferences it, so this must
    // precede the construction of the chip controller.
    m_model = std::move(record);
    if (m_device.type != Device::KYT_DEVICE_TYPE_VIDEO_SOURCE)
        return ResultCode::kNotSupported;
    m_chip = std::make_unique<VX18or16DDeviceController>(model());
    return openChannel(*m_chip);
}

// Creates at most one main channel, then the extras. For a video source the extension unit comes
// first, then Realtek, then VX64 Pro HID; for a serial port only the VX64 console counts. A row
// that names none of these is no error by itself. The VX92 and HID EDID channels are added as the
// row asks, and the volume worker starts last because it reads through the extension unit.
KytResult KYTDeviceControllerImpl::openUsbDevice()
{
    std::uint32_t vendorId = 0;
    std::uint32_t productId = 0;
    const KytResult parsed = parseVIDAndPIDFromId(m_device.id.getString(), vendorId, productId);
    if (parsed != ResultCode::kSuccess)
        return parsed;
    auto record = std::make_unique<DeviceModelRecord>();
    if (findDeviceModelByUSB(static_cast<std::uint32_t>(m_device.transport), vendorId, productId, *record)
        != ResultCode::kSuccess)
        return ResultCode::kNotSupported;
    m_model = std::move(record);

    if (m_device.type == Device::KYT_DEVICE_TYPE_VIDEO_SOURCE) {
        if (model().hasExtensionUnit) {
            m_extensionUnit = std::make_unique<WinXUControl>(Platform::PlatformBackends::current()->xuTransport());
            // The unit is already stored in its member here, so closeDevice also closes one whose
            // open failed.
            const KytResult opened = m_extensionUnit->openDevice(m_device);
            if (opened != ResultCode::kSuccess)
                return opened;
        } else if (model().chipChannel == ChipChannel::kRealtek) {
            m_chip = std::make_unique<RTKDeviceController>(model());
        } else if (model().chipChannel == ChipChannel::kVX64ProHid) {
            m_chip = std::make_unique<Device::Controller::VX64ProDeviceController>(model());
        }
    } else if (m_device.type == Device::KYT_DEVICE_TYPE_SERIAL_PORT) {
        if (model().chipChannel == ChipChannel::kVX64Console)
            m_chip = std::make_unique<Device::Controller::VX64DeviceController>(model());
    } else {
        return ResultCode::kNotSupported;
    }
    if (m_chip) {
        const KytResult opened = openChannel(*m_chip);
        if (opened != ResultCode::kSuccess)
            return opened;
    }
    if (model().vx92ChannelFlag) {
        m_vx92 = std::make_unique<VX92DeviceController>(model());
        const KytResult opened = openChannel(*m_vx92);
        if (opened != ResultCode::kSuccess) {
            KYT_LOG(Log::WARNING, kTag, "Failed to open hid device");
            return opened;
        }
    }
    if (model().hidEdidChannel != HidEdidChannel::kNone) {
        const KytResult opened = openHidEdidController();
        if (opened != ResultCode::kSuccess)
            return opened;
    }
    // A row that sets volumeWorkerFlag without having an extension unit fails the whole open, with
    // kNotOpen from startVolumeWorker.
    return model().volumeWorkerFlag ? startVolumeWorker() : ResultCode::kSuccess;
}

KytResult KYTDeviceControllerImpl::openChannel(KYTDeviceControllerBase& channel)
{
    return channel.openDevice(m_device);
}

KytResult KYTDeviceControllerImpl::openHidEdidController()
{
    std::string serial;
    const KytResult parsed = parseCheckedThirdFieldFromId(m_device.id.getString(), serial);
    if (parsed != ResultCode::kSuccess)
        return parsed;
    // The mode has to be settled first because the EDID controller takes it as an argument of its
    // open.
    const bool restoreMode = isHIDEDIDRestoreEnabled();
    m_hidEdid = std::make_unique<EDIDController>();
    const KytResult opened = m_hidEdid->openDevice(static_cast<std::uint16_t>(model().usbVendorId),
                                                   static_cast<std::uint16_t>(model().usbProductId), serial,
                                                   restoreMode);
    if (opened != ResultCode::kSuccess)
        KYT_LOG(Log::WARNING, kTag, "Failed to open hid device");
    return opened;
}

bool KYTDeviceControllerImpl::isHIDEDIDRestoreEnabled()
{
    if (!model().hidEdidFlag)
        return false;
    if (model().hidEdidChannel != HidEdidChannel::kRestoringFromVersion)
        return true;
    KytString version;
    getAPVersion(version);
    return isAtLeastRestoreVersion(version.getString());
}

// Fills the cache with the device's current block before the worker runs, so that a later change
// of one byte sends the others back as they were read. Any failure here is returned as the result
// of the open.
KytResult KYTDeviceControllerImpl::startVolumeWorker()
{
    std::uint32_t size = 0;
    KytResult result = m_extensionUnit ? m_extensionUnit->getXUSize(kVolumeSelector, size) : ResultCode::kNotOpen;
    if (result != ResultCode::kSuccess) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get extension size");
        return result;
    }
    std::vector<std::uint8_t> block(size);
    result = m_extensionUnit->getXU(kVolumeSelector, block.data(), static_cast<std::int32_t>(size));
    if (result != ResultCode::kSuccess) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get volume data");
        return result;
    }
    {
        const std::lock_guard<std::mutex> volumeLock(m_volumeMutex);
        m_volumeBlock = std::move(block);
        m_volumeWritePending = false;
        // The flag starts out true and is set again by each close; a worker started with it still
        // set and nothing pending would return at once.
        m_stopVolumeWorker = false;
    }
    // The size can be handed over once because setters change bytes but not the length, and the
    // block is cleared only after the worker has been joined.
    m_volumeWorker = std::thread(&KYTDeviceControllerImpl::runVolumeWorker, this, static_cast<std::int32_t>(size));
    return ResultCode::kSuccess;
}

// Writes the whole block after every change. A change made just before close is still written:
// the worker only ends once nothing is pending.
void KYTDeviceControllerImpl::runVolumeWorker(std::int32_t blockSize)
{
    std::unique_lock<std::mutex> lock(m_volumeMutex);
    for (;;) {
        // The predicate is tested before sleeping, so a change or stop signalled before the worker
        // got here is not lost.
        m_volumeWake.wait(lock, [this] { return m_stopVolumeWorker || m_volumeWritePending; });
        if (m_volumeWritePending) {
            // Changes made before the worker wakes go out together in one write. The mutex stays
            // held through setXU, so the block cannot change during the transfer, and volume
            // readers and setters wait until it ends.
            m_volumeWritePending = false;
            m_extensionUnit->setXU(kVolumeSelector, m_volumeBlock.data(), blockSize);
        } else {
            return;
        }
    }
}

void KYTDeviceControllerImpl::stopVolumeWorker()
{
    {
        const std::lock_guard<std::mutex> volumeLock(m_volumeMutex);
        // Set under the mutex so that the worker cannot miss the wake between testing its
        // predicate and falling asleep.
        m_stopVolumeWorker = true;
    }
    // The mutex must be free during the join, since the worker needs it to leave its wait. With no
    // worker running, joinable is false and the join is skipped.
    m_volumeWake.notify_all();
    if (m_volumeWorker.joinable())
        m_volumeWorker.join();
    const std::lock_guard<std::mutex> volumeLock(m_volumeMutex);
    // An empty block is how the volume reader and setter recognise that no worker serves them;
    // they answer kNotSupported.
    m_volumeBlock.clear();
    m_volumeWritePending = false;
}

// May be called at any stage of an open and more than once, because each channel is tested before
// it is closed.
void KYTDeviceControllerImpl::closeDevice()
{
    const ControllerLock lock = lockController();
    // The worker writes through m_extensionUnit, so it has to end, its last pending write
    // included, before that unit is closed and freed.
    stopVolumeWorker();
    if (m_extensionUnit) {
        m_extensionUnit->close();
        m_extensionUnit.reset();
    }
    if (m_chip) {
        m_chip->close();
        m_chip.reset();
    }
    m_hidEdid.reset();
    m_model.reset();
    if (m_vx92) {
        m_vx92->close();
        m_vx92.reset();
    }
}

KytResult KYTDeviceControllerImpl::route(const char* function, Flag flag, const ChannelCall& chip,
                                         const ExtensionCall& extension)
{
    // A pointer to a data member is callable, so flag converts to a Gate: applied to the model row
    // it yields that field, and any nonzero value means supported.
    return routeWhere(function, flag, chip, extension);
}

KytResult KYTDeviceControllerImpl::routeWhere(const char* function, const Gate& gate, const ChannelCall& chip,
                                              const ExtensionCall& extension)
{
    // Held until the chosen call returns, so closeDevice on another thread cannot free the channel
    // in the middle of an operation.
    const ControllerLock lock = lockController();
    if (!isOpen()) {
        KYT_LOG_AS(Log::WARNING, kTag, function, "Device is not opened");
        return ResultCode::kNotOpen;
    }
    if (!gate(model())) {
        KYT_LOG_AS(Log::DEBUG, kTag, function, "Not supported.");
        return ResultCode::kNotSupported;
    }
    // An empty std::function tests false, which is how an operation says that it has no such
    // route.
    if (m_chip && chip)
        return chip(*m_chip);
    if (m_extensionUnit && extension)
        return extension();
    KYT_LOG_AS(Log::WARNING, kTag, function, "Device is not opened.");
    return ResultCode::kNotOpen;
}

KytResult KYTDeviceControllerImpl::routeVX92(const char* function, Flag flag, const ChannelCall& vx92,
                                             const ExtensionCall& extension)
{
    const ControllerLock lock = lockController();
    if (isOpen() && m_vx92 && vx92 && (model().*flag))
        return vx92(*m_vx92);
    // The same callable is passed on as the chip call. route repeats the open and flag tests, so
    // refusals are logged there and not here.
    return route(function, flag, vx92, extension);
}

KytResult KYTDeviceControllerImpl::getExtension(std::uint8_t flag, std::uint32_t selector, ExtensionBlock& block)
{
    // The flag is tested before the channel, so an unsupported feature answers kNotSupported even
    // when there is no extension unit.
    if (flag == 0) {
        KYT_LOG(Log::DEBUG, kTag, "Not supported.");
        return ResultCode::kNotSupported;
    }
    if (!m_extensionUnit) {
        KYT_LOG(Log::WARNING, kTag, "Device is not opened.");
        return ResultCode::kNotOpen;
    }
    // A failed step is logged under this function's own name; readGatedBlock then adds a line
    // under the operation's name.
    return transferBlock(__func__, selector, "Failed to get extension value.", block);
}

// The caller must have checked m_extensionUnit, which is dereferenced here without a test. The
// output block is assigned only after both transfers succeed, so a failure leaves the caller's
// block as it was.
KytResult KYTDeviceControllerImpl::transferBlock(const char* function, std::uint32_t selector,
                                                 const char* readFailureText, ExtensionBlock& block)
{
    std::uint32_t size = 0;
    KytResult result = m_extensionUnit->getXUSize(selector, size);
    if (result != ResultCode::kSuccess) {
        KYT_LOG_AS(Log::WARNING, kTag, function, "Failed to get extension size");
        return result;
    }
    std::vector<std::uint8_t> bytes(size);
    result = m_extensionUnit->getXU(selector, bytes.data(), static_cast<std::int32_t>(size));
    if (result != ResultCode::kSuccess) {
        KYT_LOG_AS(Log::WARNING, kTag, function, "%s", readFailureText);
        return result;
    }
    block = ExtensionBlock(selector, std::move(bytes));
    return ResultCode::kSuccess;
}

KytResult KYTDeviceControllerImpl::readBlock(const char* function, Flag flag, std::uint32_t selector,
                                             std::size_t lastByte, ExtensionBlock& block, ReadFailureLog failureLog)
{
    const ControllerLock lock = lockController();
    // This test has to come first because model() dereferences m_model, which is null while
    // closed.
    if (!isOpen()) {
        KYT_LOG_AS(Log::WARNING, kTag, function, "Device is not opened");
        return ResultCode::kNotOpen;
    }
    return readGatedBlock(function, model().*flag, selector, lastByte, block, failureLog);
}

// Does not test isOpen itself: on a closed controller a nonzero gate still ends in kNotOpen,
// because getExtension finds no extension unit.
KytResult KYTDeviceControllerImpl::readGatedBlock(const char* function, std::uint8_t gate, std::uint32_t selector,
                                                  std::size_t lastByte, ExtensionBlock& block,
                                                  ReadFailureLog failureLog)
{
    const ControllerLock lock = lockController();
    const KytResult result = getExtension(gate, selector, block);
    if (result == ResultCode::kNotSupported && !failureLog.reportsNotSupported)
        return result;
    if (result != ResultCode::kSuccess) {
        KYT_LOG_AS(failureLog.level, kTag, function, "Failed to get extension.");
        return result;
    }
    return requireReach(function, block, lastByte);
}

KytResult KYTDeviceControllerImpl::readDecoded(const char* function, Flag flag, std::uint32_t selector,
                                               std::size_t lastByte, const BlockDecode& decode)
{
    ExtensionBlock block;
    const KytResult result = readBlock(function, flag, selector, lastByte, block);
    // decode is skipped on failure, so whatever outputs it would fill keep their old values.
    if (result == ResultCode::kSuccess)
        decode(block);
    return result;
}

// A block read for an operation must hold every byte up to lastByte.
KytResult KYTDeviceControllerImpl::requireReach(const char* function, const ExtensionBlock& block, std::size_t lastByte)
{
    if (block.reaches(lastByte))
        return ResultCode::kSuccess;
    // lastByte is an index, so the length needed is one more: reaching byte 5 takes a block of 6.
    logShortBlock(function, block.selector(), block.size(), lastByte + 1);
    return ResultCode::kTransferFailed;
}

KytResult KYTDeviceControllerImpl::readBlockDirect(const char* function, std::uint32_t selector,
                                                   std::size_t lastByte, const char* readFailureText,
                                                   ExtensionBlock& block)
{
    const ControllerLock lock = lockController();
    // The channel is tested rather than isOpen, since nothing from the model row is used on this
    // route.
    if (!m_extensionUnit) {
        KYT_LOG_AS(Log::WARNING, kTag, function, "Device is not opened.");
        return ResultCode::kNotOpen;
    }
    const KytResult result = transferBlock(function, selector, readFailureText, block);
    if (result != ResultCode::kSuccess)
        return result;
    if (!block.reaches(lastByte)) {
        logShortBlock(function, selector, block.size(), lastByte + 1);
        return ResultCode::kTransferFailed;
    }
    return ResultCode::kSuccess;
}

KytResult KYTDeviceControllerImpl::readBlockByte(const char* function, Flag flag, std::uint32_t selector,
                                                 std::size_t index, std::uint8_t& value, ReadFailureLog failureLog)
{
    ExtensionBlock block;
    // The index doubles as the last byte required, so the access below cannot run past a block
    // that was read successfully. On failure value stays untouched.
    const KytResult result = readBlock(function, flag, selector, index, block, failureLog);
    if (result == ResultCode::kSuccess)
        value = block[index];
    return result;
}

KytResult KYTDeviceControllerImpl::writeBlock(const char* function, const ExtensionBlock& block,
                                              const char* failureText)
{
    const ControllerLock lock = lockController();
    if (!m_extensionUnit) {
        KYT_LOG_AS(Log::WARNING, kTag, function, "Device is not opened.");
        return ResultCode::kNotOpen;
    }
    return logIfFailed(function,
                       m_extensionUnit->setXU(block.selector(), block.data(), static_cast<std::int32_t>(block.size())),
                       failureText);
}

KytResult KYTDeviceControllerImpl::rewriteBlock(const char* function, Flag flag, std::uint32_t selector,
                                                std::size_t lastByte, ReadFailureLog failureLog, const BlockEdit& edit,
                                                const char* failureText)
{
    // Held across read, edit and write. Otherwise another thread could change a different byte of
    // the same block in between, and this write would put the old value back.
    const ControllerLock lock = lockController();
    ExtensionBlock block;
    const KytResult read = readBlock(function, flag, selector, lastByte, block, failureLog);
    if (read != ResultCode::kSuccess)
        return read;
    // Any engaged optional ends the setter here, even one holding kSuccess; only an empty one
    // leads to the write. The edit should touch no byte beyond lastByte, because the read has
    // guaranteed no more than that.
    if (const std::optional<KytResult> unwritten = edit(block))
        return *unwritten;
    return writeBlock(function, block, failureText);
}

KytResult KYTDeviceControllerImpl::logIfFailed(const char* function, KytResult result, const char* failureText)
{
    // The text is passed through "%s" so that a percent sign in it is not taken for a format.
    if (result != ResultCode::kSuccess)
        KYT_LOG_AS(Log::WARNING, kTag, function, "%s", failureText);
    return result;
}

KytResult KYTDeviceControllerImpl::readVolumeBlockByte(const char* function, std::size_t index, std::uint8_t& value)
{
    // Only the volume mutex is taken, so a read does not wait for a long operation that holds the
    // controller lock. The value comes from the cache, without a device transfer.
    const std::lock_guard<std::mutex> volumeLock(m_volumeMutex);
    if (m_volumeBlock.empty())
        return ResultCode::kNotSupported;
    if (index >= m_volumeBlock.size()) {
        logShortBlock(function, kVolumeSelector, m_volumeBlock.size(), index + 1);
        return ResultCode::kTransferFailed;
    }
    value = m_volumeBlock[index];
    return ResultCode::kSuccess;
}

// Success means that the change is cached and queued, not that the device has taken it; the
// transfer happens later on the worker thread.
KytResult KYTDeviceControllerImpl::setVolumeBlockByte(std::size_t index, std::uint8_t value)
{
    try {
        const std::lock_guard<std::mutex> volumeLock(m_volumeMutex);
        if (m_volumeBlock.empty())
            return ResultCode::kNotSupported;
        if (index >= m_volumeBlock.size()) {
            logShortBlock(__func__, kVolumeSelector, m_volumeBlock.size(), index + 1);
            return ResultCode::kTransferFailed;
        }
        m_volumeBlock[index] = value;
        m_volumeWritePending = true;
    } catch (const std::system_error& error) {
        KYT_LOG(Log::WARNING, kTag, "Failed to lock the volume block. [%s]", error.what());
        return ResultCode::kFailed;
    }
    // Signalled after the mutex is released, so the woken worker need not wait for this thread.
    // One notification is enough because only one worker waits.
    m_volumeWake.notify_one();
    return ResultCode::kSuccess;
}

}  // namespace KYTSDK

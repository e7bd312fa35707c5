/*
 * Gives applications one controller object per device and passes its live feature calls to the
 * KYTDeviceControllerImpl that m_core owns. The constructors build that core; if building it
 * throws, m_core stays null and the forwarded methods answer kNotOpen. A feature method names its
 * logging rule, its failure text and the core method, while ExportedCall::forward runs the call,
 * logs failures and turns exceptions into kFailed. open and close work on the same core, which
 * lives until the destructor. The methods kept for the retired VX49 model bypass the core and
 * answer kNotAvailable.
 */
#include "kytsdk/KytKYTDeviceController.h"

#include "api/ExportedCall.h"
#include "core/ResultCode.h"

#include <exception>

namespace KYTSDK::Device::Controller {

using ExportedCall::closeQuietly;
using ExportedCall::forward;
using ExportedCall::forwardText;
using ExportedCall::logException;
using ExportedCall::Withheld;

namespace {

// A half-opened device is closed again before the exception is reported.
KytResult openClosingOnThrow(KYTDeviceControllerImpl& core)
{
    // Only a throw closes the device here. An error that openDevice returns as a result code goes
    // back as it is, with no close.
    try {
        return core.openDevice();
    } catch (...) {
        // closeQuietly is noexcept, so a failing close cannot replace the exception being handled.
        // The literal name puts the log line under open, where __func__ would give this helper's
        // name.
        closeQuietly(core, "open");
        // Rethrows the first exception, so that forward logs its reason and answers kFailed.
        throw;
    }
}

// Serves both constructors, with Source deduced from a KytDevice or a path. Catching here lets the
// exported object finish construction even when the core's constructor throws, so the caller
// learns of it as kNotOpen from the first forwarded call.
template <typename Source>
KYTDeviceControllerImpl* createCore(const Source& source, const char* function) noexcept
{
    try {
        // Ownership goes to m_core, and the destructor deletes it. If the core's constructor
        // throws, the language frees the storage before a handler below runs.
        return new KYTDeviceControllerImpl(source);
    } catch (const std::exception& error) {
        logException(function, "Failed to create device controller.", error.what());
    } catch (...) {
        logException(function, "Failed to create device controller.", "unknown");
    }
    return nullptr;
}

// Answers without touching a core, so the result is the same whether or not m_core is null. No
// failure text is logged, only the scope under the caller's name.
KytResult retired(const char* function)
{
    // The name is a parameter because __func__ would be this helper's own name here. __LINE__ is
    // this line for each caller.
    const LogScope scope(ExportedCall::kTag, function, __LINE__);
    return ResultCode::kNotAvailable;
}

}  // namespace

// One line per feature method: the result rule, the failure text and the core call.
#define KYT_FORWARD(withheld, failureText, call) \
    return forward(m_core, __func__, Withheld::withheld, failureText, \
                   [&](KYTDeviceControllerImpl& core) { return core.call; })

// In a constructor __func__ is the class name, so a failed creation is logged under
// KytKYTDeviceController.
KytKYTDeviceController::KytKYTDeviceController(const KytDevice& device) : m_core(createCore(device, __func__)) {}

// Source is deduced as a pointer here, so this layer hands on the address and does not copy the
// path text.
KytKYTDeviceController::KytKYTDeviceController(const char* path) : m_core(createCore(path, __func__)) {}

// Closes before deleting, because closeQuietly needs a live core. It also swallows exceptions; one
// that left this destructor would end the process.
KytKYTDeviceController::~KytKYTDeviceController()
{
    if (m_core != nullptr)
        closeQuietly(*m_core, __func__);
    delete m_core;
}

// Hands openClosingOnThrow to forward as the callable, so a throw passes two stages: the device is
// closed, then the exception becomes kFailed, which is -1. A kNotSupported result comes back
// without a failure line.
KytResult KytKYTDeviceController::open()
{
    return forward(m_core, __func__, Withheld::NotSupported, "Failed to open device.", openClosingOnThrow);
}

// Keeps the core allocated, so a later open reaches the same object. There is no return value, so
// an exception during the close shows only in the log.
void KytKYTDeviceController::close()
{
    KYT_LOG_SCOPE(ExportedCall::kTag);
    if (m_core != nullptr)
        closeQuietly(*m_core, __func__);
}

// Versions.

KytResult KytKYTDeviceController::getMainVersion(KytString& version)
{
    // The caller's text is emptied before the core is tried. With a null core, a text holding 1.2
    // becomes empty and the answer is -12. If the read throws, the text stays empty too, because
    // the copy from the fresh text is not reached.
    return forwardText(m_core, __func__, version, &KYTDeviceControllerImpl::getMainVersion);
}

KytResult KytKYTDeviceController::getSubVersion(KytString& version)
{
    // std::invoke calls the member pointer on the core with the fresh text as its argument, so a
    // core getter passed here has to accept a single KytString reference.
    return forwardText(m_core, __func__, version, &KYTDeviceControllerImpl::getSubVersion);
}

KytResult KytKYTDeviceController::getThirdVersion(KytString& version)
{
    return forwardText(m_core, __func__, version, &KYTDeviceControllerImpl::getThirdVersion);
}

KytResult KytKYTDeviceController::getFourthVersion(KytString& version)
{
    return forwardText(m_core, __func__, version, &KYTDeviceControllerImpl::getFourthVersion);
}

KytResult KytKYTDeviceController::getAPVersion(KytString& version)
{
    // The version getters share one failure text, so the method name in the log line is what tells
    // a failed AP read from a failed driver read.
    return forwardText(m_core, __func__, version, &KYTDeviceControllerImpl::getAPVersion);
}

KytResult KytKYTDeviceController::getDriverVersion(KytString& version)
{
    // A kNotSupported answer leaves no failure line, so the result code is the only sign of why
    // the text is empty.
    return forwardText(m_core, __func__, version, &KYTDeviceControllerImpl::getDriverVersion);
}

// Input state and video information.

KytResult KytKYTDeviceController::getDeviceState(KytDeviceStateInfo& state)
{
    // The macro uses __func__ in the method body, outside the lambda, so the log names
    // getDeviceState; inside the lambda it would be operator(). The macro also contains the
    // return, so a statement placed after it would not run.
    KYT_FORWARD(NotSupported, "Failed to get device state.", getDeviceState(state));
}

KytResult KytKYTDeviceController::getPreviewState(bool& previewing)
{
    // With OnlySuccess a kNotSupported answer is logged as well, while getDeviceState returns it
    // quietly.
    KYT_FORWARD(OnlySuccess, "Failed to get preview state.", getPreviewState(previewing));
}

KytResult KytKYTDeviceController::getVideoInfo(
    KytVideoFormat& format, KytResolution& resolution, KytFrameRate& frameRate)
{
    // A missing input signal is returned without a failure line, but kNotSupported is logged here,
    // the reverse of most getters. The commas sit inside the call's parentheses, so the
    // preprocessor still sees three macro arguments.
    KYT_FORWARD(NoSignal, "Failed to get video info.", getVideoInfo(format, resolution, frameRate));
}

// Debug, clock and maintenance.

KytResult KytKYTDeviceController::getDebugState(bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to get debug state.", getDebugState(enabled));
}

// The lambda captures the reference and not a copy, which works because forward runs it before
// returning. A lambda kept for later would be left with a dangling reference.
KytResult KytKYTDeviceController::setDebugState(const bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to set debug state.", setDebugState(enabled));
}

KytResult KytKYTDeviceController::getDebugLevel(KytDebugLevel& level)
{
    // Quiet getter, logged setter: asking a model that lacks the feature leaves no failure line,
    // but trying to change it does. Many pairs below follow this split, and the exceptions are
    // marked.
    KYT_FORWARD(NotSupported, "Failed to get debug level.", getDebugLevel(level));
}

KytResult KytKYTDeviceController::setDebugLevel(const KytDebugLevel& level)
{
    KYT_FORWARD(OnlySuccess, "Failed to set debug level.", setDebugLevel(level));
}

KytResult KytKYTDeviceController::getDebugConnect(bool& connected)
{
    KYT_FORWARD(NotSupported, "Failed to get debug connect.", getDebugConnect(connected));
}

KytResult KytKYTDeviceController::setDebugConnect(const bool& connected)
{
    KYT_FORWARD(OnlySuccess, "Failed to set debug connect.", setDebugConnect(connected));
}

KytResult KytKYTDeviceController::factoryReset()
{
    // The empty parentheses belong to the macro argument, since the macro adds only the core
    // object and the dot before it.
    KYT_FORWARD(OnlySuccess, "Failed to do factory reset.", factoryReset());
}

// This layer sets no range for index and does not look at the file; the core receives the
// arguments as given.
KytResult KytKYTDeviceController::burnUsbDescription(const KytString& file, const KytUSBDescription& kind, int index)
{
    KYT_FORWARD(OnlySuccess, "Failed to burn usb description.", burnUsbDescription(file, kind, index));
}

KytResult KytKYTDeviceController::getRTCDateTime(KytRTCDateTime& dateTime)
{
    // If the core is null, dateTime keeps what the caller put in, so read it only after a success
    // result.
    KYT_FORWARD(NotSupported, "Failed to get rtc.", getRTCDateTime(dateTime));
}

KytResult KytKYTDeviceController::setRTCDateTime(const KytRTCDateTime& dateTime)
{
    KYT_FORWARD(OnlySuccess, "Failed to set rtc.", setRTCDateTime(dateTime));
}

KytResult KytKYTDeviceController::getSuffixName(KytU16String& name)
{
    // Unlike the version getters, this does not empty the caller's text first. With a null core
    // the old name stays in place beside the -12 result.
    KYT_FORWARD(NotSupported, "Failed to get suffix name.", getSuffixName(name));
}

KytResult KytKYTDeviceController::setSuffixName(const KytU16String& name)
{
    KYT_FORWARD(OnlySuccess, "Failed to set suffix name.", setSuffixName(name));
}

// Capture-box settings: recording, encoders, USB link, AP control.

KytResult KytKYTDeviceController::startRecording(const bool& start)
{
    // The same method and failure text serve both values, so a failure with start set to false is
    // also logged as a failed start.
    KYT_FORWARD(OnlySuccess, "Failed to start recording.", startRecording(start));
}

KytResult KytKYTDeviceController::getRecordCodec(KytMediaCodec& codec)
{
    KYT_FORWARD(NotSupported, "Failed to get record codec.", getRecordCodec(codec));
}

KytResult KytKYTDeviceController::setRecordCodec(const KytMediaCodec& codec)
{
    KYT_FORWARD(OnlySuccess, "Failed to set record codec.", setRecordCodec(codec));
}

// The three encoders share the type KytEncodeQuality, so only the method name selects the codec. A
// core call copied to the wrong encoder would still compile; keep the method, the text and the
// core call in step.
KytResult KytKYTDeviceController::getH264EncodingQuality(KytEncodeQuality& quality)
{
    KYT_FORWARD(NotSupported, "Failed to get h264 encode quality.", getH264EncodingQuality(quality));
}

KytResult KytKYTDeviceController::setH264EncodingQuality(const KytEncodeQuality& quality)
{
    KYT_FORWARD(OnlySuccess, "Failed to set h264 encode quality.", setH264EncodingQuality(quality));
}

KytResult KytKYTDeviceController::getH265EncodingQuality(KytEncodeQuality& quality)
{
    KYT_FORWARD(NotSupported, "Failed to get h265 encode quality.", getH265EncodingQuality(quality));
}

KytResult KytKYTDeviceController::setH265EncodingQuality(const KytEncodeQuality& quality)
{
    KYT_FORWARD(OnlySuccess, "Failed to set h265 encode quality.", setH265EncodingQuality(quality));
}

KytResult KytKYTDeviceController::getMJPEGEncodingQuality(KytEncodeQuality& quality)
{
    KYT_FORWARD(NotSupported, "Failed to get mjpeg encode quality.", getMJPEGEncodingQuality(quality));
}

KytResult KytKYTDeviceController::setMJPEGEncodingQuality(const KytEncodeQuality& quality)
{
    KYT_FORWARD(OnlySuccess, "Failed to set mjpeg encode quality.", setMJPEGEncodingQuality(quality));
}

KytResult KytKYTDeviceController::getLinkMode(KytLinkMode& mode)
{
    // Logs kNotSupported, while getForceSpeed below returns it quietly.
    KYT_FORWARD(OnlySuccess, "Failed to get link mode.", getLinkMode(mode));
}

KytResult KytKYTDeviceController::setLinkMode(const KytLinkMode& mode)
{
    KYT_FORWARD(OnlySuccess, "Failed to set link mode.", setLinkMode(mode));
}

KytResult KytKYTDeviceController::getForceSpeed(KytUSBForceSpeed& speed)
{
    KYT_FORWARD(NotSupported, "Failed to get force speed.", getForceSpeed(speed));
}

KytResult KytKYTDeviceController::setForceSpeed(const KytUSBForceSpeed& speed)
{
    KYT_FORWARD(OnlySuccess, "Failed to set force speed.", setForceSpeed(speed));
}

KytResult KytKYTDeviceController::getAPControl(bool& enabled)
{
    KYT_FORWARD(NotSupported, "Failed to get AP control.", getAPControl(enabled));
}

KytResult KytKYTDeviceController::setAPControl(const bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to set AP control.", setAPControl(enabled));
}

// HDMI input, HDCP and HDR.

KytResult KytKYTDeviceController::getHDCPMode(bool& enabled)
{
    // With a null core the lambda does not run and enabled keeps its old value: a caller that
    // starts with true still has true after -12. The same holds for the other flag getters.
    KYT_FORWARD(NotSupported, "Failed to get hdcp mode.", getHDCPMode(enabled));
}

KytResult KytKYTDeviceController::setHDCPMode(const bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to set hdcp mode.", setHDCPMode(enabled));
}

KytResult KytKYTDeviceController::getHDMIVersion(KytHDMIVersion& version)
{
    KYT_FORWARD(NotSupported, "Failed to get HDMI verion.", getHDMIVersion(version));
}

// Unlike the other setters of this group, it returns kNotSupported without a failure line, so a
// caller that ignores the result gets no hint in the log.
KytResult KytKYTDeviceController::setHDMIVersion(KytHDMIVersion version)
{
    KYT_FORWARD(NotSupported, "Failed to set HDMI verion.", setHDMIVersion(version));
}

KytResult KytKYTDeviceController::getSupportedHDMIVersion(KytList<KytHDMIVersion>& versions)
{
    // Nothing here clears the list before the core receives it.
    KYT_FORWARD(NotSupported, "Failed to get supported HDMI verion.", getSupportedHDMIVersion(versions));
}

KytResult KytKYTDeviceController::get4K144(bool& enabled)
{
    KYT_FORWARD(NotSupported, "Failed to get 4K144.", get4K144(enabled));
}

KytResult KytKYTDeviceController::set4K144(const bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to set 4K144.", set4K144(enabled));
}

KytResult KytKYTDeviceController::getVRRFollowMode(bool& enabled)
{
    KYT_FORWARD(NotSupported, "Failed to get VRR follow mode.", getVRRFollowMode(enabled));
}

KytResult KytKYTDeviceController::setVRRFollowMode(const bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to set VRR follow mode.", setVRRFollowMode(enabled));
}

KytResult KytKYTDeviceController::getDolbyOutput(bool& enabled)
{
    KYT_FORWARD(NotSupported, "Failed to get dolby output.", getDolbyOutput(enabled));
}

KytResult KytKYTDeviceController::setDolbyOutput(const bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to set dolby output.", setDolbyOutput(enabled));
}

// The output and device settings are both plain flags, so a mix-up between the two pairs compiles
// without a warning.
KytResult KytKYTDeviceController::getDolbyDevice(bool& enabled)
{
    KYT_FORWARD(NotSupported, "Failed to get dolby device.", getDolbyDevice(enabled));
}

KytResult KytKYTDeviceController::setDolbyDevice(const bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to set dolby device.", setDolbyDevice(enabled));
}

KytResult KytKYTDeviceController::getHDRToSDR(bool& enabled)
{
    KYT_FORWARD(NotSupported, "Failed to get hdr to sdr state.", getHDRToSDR(enabled));
}

KytResult KytKYTDeviceController::setHDRToSDR(const bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to set hdr to sdr state.", setHDRToSDR(enabled));
}

KytResult KytKYTDeviceController::getHDRMetadata(Graph::HDR::KytHDRMetadata& metadata)
{
    // The core gets the caller's own structure; this layer neither resets it first nor checks it
    // afterwards.
    KYT_FORWARD(NotSupported, "Failed to get hdr metadata.", getHDRMetadata(metadata));
}

KytResult KytKYTDeviceController::getHDRMode(bool& enabled)
{
    // Logs kNotSupported, unlike the other getters of this group.
    KYT_FORWARD(OnlySuccess, "Failed to get hdr mode.", getHDRMode(enabled));
}

KytResult KytKYTDeviceController::setHDRMode(const bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to set hdr mode.", setHDRMode(enabled));
}

KytResult KytKYTDeviceController::getColorRange(KytColorRange& range)
{
    KYT_FORWARD(NotSupported, "Failed to get color range.", getColorRange(range));
}

KytResult KytKYTDeviceController::setColorRange(const KytColorRange& range)
{
    KYT_FORWARD(OnlySuccess, "Failed to set color range.", setColorRange(range));
}

// EDID.

KytResult KytKYTDeviceController::getSupportedEDIDDetailedTimings(
    KytList<KytEDIDDetailedTiming>& timings, KytList<KytEDIDDetailedTiming>& displayIdTimings)
{
    // Both lists have the same type, so only their order separates them: the plain timings come
    // first and the DisplayID ones second, as in the other EDID calls with two lists.
    KYT_FORWARD(NotSupported, "Failed to get supported EDID detail timing list.",
        getSupportedEDIDDetailedTimings(timings, displayIdTimings));
}

// The width and the height are neighbouring int references in centimetres, so swapping them would
// compile. All five outputs are filled through references, and with a null core none of them
// changes.
KytResult KytKYTDeviceController::getEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>& timings, int& screenWidthCm,
    int& screenHeightCm, bool& vrrSupported, KytList<KytEDIDDetailedTiming>& displayIdTimings)
{
    KYT_FORWARD(NotSupported, "Failed to get EDID detail timing list with screen size.",
        getEDIDDetailedTimings(timings, screenWidthCm, screenHeightCm, vrrSupported, displayIdTimings));
}

// timings is a non-const reference, so the core works on the caller's own list, while
// displayIdTimings is a copy made for this call. The lambda refers to that copy, which lives until
// the method returns.
KytResult KytKYTDeviceController::setEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>& timings, int screenWidthCm,
    int screenHeightCm, KytList<KytEDIDDetailedTiming> displayIdTimings)
{
    KYT_FORWARD(NotSupported, "Failed to set EDID detail timing list with screen size.",
        setEDIDDetailedTimings(timings, screenWidthCm, screenHeightCm, displayIdTimings));
}

KytResult KytKYTDeviceController::restoreEDIDDetailedTimings()
{
    // The EDID methods treat kNotSupported as a quiet answer for reads and writes alike, so a
    // refused restore is visible only in the result.
    KYT_FORWARD(NotSupported, "Failed to restore EDID detail timing list.", restoreEDIDDetailedTimings());
}

KytResult KytKYTDeviceController::getEDIDDetailedTimingForce(KytEDIDDetailedTiming& timing)
{
    KYT_FORWARD(NotSupported, "Failed to get EDID detail timing force.", getEDIDDetailedTimingForce(timing));
}

// Takes a non-const reference although it is a setter, so a caller needs a variable and cannot
// pass a temporary.
KytResult KytKYTDeviceController::setEDIDDetailedTimingForce(KytEDIDDetailedTiming& timing)
{
    KYT_FORWARD(NotSupported, "Failed to set EDID detail timing force.", setEDIDDetailedTimingForce(timing));
}

// The size has the same 64-bit type as the length that importEDID and exportEDID take, so it can
// be passed on without a conversion.
KytResult KytKYTDeviceController::getEDIDSize(std::uint64_t& size)
{
    KYT_FORWARD(NotSupported, "Failed to get EDID size.", getEDIDSize(size));
}

KytResult KytKYTDeviceController::getEDIDSplitterMode(KytEDIDSplitterMode& mode)
{
    KYT_FORWARD(NotSupported, "Failed to get EDID splitter mode.", getEDIDSplitterMode(mode));
}

KytResult KytKYTDeviceController::setEDIDSplitterMode(const KytEDIDSplitterMode& mode)
{
    KYT_FORWARD(NotSupported, "Failed to set EDID splitter mode.", setEDIDSplitterMode(mode));
}

// The core receives the caller's own pointer and length, with no copy or check in this layer, so
// the buffer must stay valid for the whole call.
KytResult KytKYTDeviceController::importEDID(std::uint8_t* image, std::uint64_t length)
{
    KYT_FORWARD(NotSupported, "Failed to import EDID.", importEDID(image, length));
}

// The caller provides and keeps the buffer; nothing is allocated here. As in importEDID, pointer
// and length go on as given.
KytResult KytKYTDeviceController::exportEDID(std::uint8_t* buffer, std::uint64_t length)
{
    KYT_FORWARD(NotSupported, "Failed to export EDID.", exportEDID(buffer, length));
}

// VX92.

KytResult KytKYTDeviceController::getVX92SourceMode(KytVX92SourceMode& mode)
{
    KYT_FORWARD(NotSupported, "Failed to get source mode.", getVX92SourceMode(mode));
}

// Shares its failure text with getVX92SourceMode, so the method name in the log line tells the two
// reads apart.
KytResult KytKYTDeviceController::getVX92SourceEngineMode(KytVX92SourceMode& mode, bool& engineMode)
{
    KYT_FORWARD(NotSupported, "Failed to get source mode.", getVX92SourceEngineMode(mode, engineMode));
}

// Takes the mode alone; the engine flag that getVX92SourceEngineMode reports is not part of this
// call. A kNotSupported answer is logged here, unlike in both getters.
KytResult KytKYTDeviceController::setVX92SourceMode(const KytVX92SourceMode& mode)
{
    KYT_FORWARD(OnlySuccess, "Failed to set source mode.", setVX92SourceMode(mode));
}

KytResult KytKYTDeviceController::getVX92FreezeScreenMode(KytVX92FreezeScreenMode& mode)
{
    KYT_FORWARD(NotSupported, "Failed to get freeze screen mode.", getVX92FreezeScreenMode(mode));
}

KytResult KytKYTDeviceController::setVX92FreezeScreenMode(const KytVX92FreezeScreenMode& mode)
{
    KYT_FORWARD(OnlySuccess, "Failed to set freeze screen mode.", setVX92FreezeScreenMode(mode));
}

// Audio levels.

KytResult KytKYTDeviceController::getHDMIVolumeRange(int& min, int& max, int& step)
{
    // The three results have one type and are told apart by position: lowest, highest, step. The
    // other range getters with three int references use the same order.
    KYT_FORWARD(NotSupported, "Failed to get hdmi volume range.", getHDMIVolumeRange(min, max, step));
}

KytResult KytKYTDeviceController::getLineInVolumeRange(int& min, int& max, int& step)
{
    KYT_FORWARD(NotSupported, "Failed to get line-in volume range.", getLineInVolumeRange(min, max, step));
}

KytResult KytKYTDeviceController::getMicVolumeRange(int& min, int& max, int& step)
{
    KYT_FORWARD(NotSupported, "Failed to get microphone volume range.", getMicVolumeRange(min, max, step));
}

KytResult KytKYTDeviceController::getHeadphoneVolumeRange(int& min, int& max, int& step)
{
    KYT_FORWARD(NotSupported, "Failed to get headphone volume range.", getHeadphoneVolumeRange(min, max, step));
}

KytResult KytKYTDeviceController::getHDMIVolume(int& volume)
{
    KYT_FORWARD(NotSupported, "Failed to get hdmi volume.", getHDMIVolume(volume));
}

// The number is not clamped to what getHDMIVolumeRange reports. With a range of 0 to 100, a value
// of 120 still reaches the core from here.
KytResult KytKYTDeviceController::setHDMIVolume(const int& volume)
{
    KYT_FORWARD(OnlySuccess, "Failed to set hdmi volume.", setHDMIVolume(volume));
}

KytResult KytKYTDeviceController::getLineInVolume(int& volume)
{
    KYT_FORWARD(NotSupported, "Failed to get line-in volume.", getLineInVolume(volume));
}

// Each input has its own core call, so setting the line-in level sends nothing for the HDMI,
// microphone or headphone levels from this layer.
KytResult KytKYTDeviceController::setLineInVolume(const int& volume)
{
    KYT_FORWARD(OnlySuccess, "Failed to set line-in volume.", setLineInVolume(volume));
}

KytResult KytKYTDeviceController::getMicVolume(int& volume)
{
    KYT_FORWARD(NotSupported, "Failed to get microphone volume.", getMicVolume(volume));
}

KytResult KytKYTDeviceController::setMicVolume(const int& volume)
{
    KYT_FORWARD(OnlySuccess, "Failed to set microphone volume.", setMicVolume(volume));
}

KytResult KytKYTDeviceController::getHeadphoneVolume(int& volume)
{
    KYT_FORWARD(NotSupported, "Failed to get headphone volume.", getHeadphoneVolume(volume));
}

KytResult KytKYTDeviceController::setHeadphoneVolume(const int& volume)
{
    KYT_FORWARD(OnlySuccess, "Failed to set headphone volume.", setHeadphoneVolume(volume));
}

KytResult KytKYTDeviceController::getHDMIVolumeMute(bool& mute)
{
    KYT_FORWARD(NotSupported, "Failed to get hdmi volume mute.", getHDMIVolumeMute(mute));
}

// Sends only the flag; this layer does not read or write the volume level when it mutes.
KytResult KytKYTDeviceController::setHDMIVolumeMute(const bool& mute)
{
    KYT_FORWARD(OnlySuccess, "Failed to set hdmi volume mute.", setHDMIVolumeMute(mute));
}

KytResult KytKYTDeviceController::getLineInVolumeMute(bool& mute)
{
    KYT_FORWARD(NotSupported, "Failed to get line-in volume mute.", getLineInVolumeMute(mute));
}

// The only mute setter here with a second flag. Both are bool, so swapped arguments would compile
// and change the meaning of the call.
KytResult KytKYTDeviceController::setLineInVolumeMute(const bool& mute, const bool& keepOutOfUsbAudio)
{
    KYT_FORWARD(OnlySuccess, "Failed to set line-in volume mute.", setLineInVolumeMute(mute, keepOutOfUsbAudio));
}

KytResult KytKYTDeviceController::getMicVolumeMute(bool& mute)
{
    KYT_FORWARD(NotSupported, "Failed to get microphone volume mute.", getMicVolumeMute(mute));
}

KytResult KytKYTDeviceController::setMicVolumeMute(const bool& mute)
{
    KYT_FORWARD(OnlySuccess, "Failed to set microphone volume mute.", setMicVolumeMute(mute));
}

KytResult KytKYTDeviceController::getHeadphoneVolumeMute(bool& mute)
{
    KYT_FORWARD(NotSupported, "Failed to get headphone volume mute.", getHeadphoneVolumeMute(mute));
}

KytResult KytKYTDeviceController::setHeadphoneVolumeMute(const bool& mute)
{
    // A kNotSupported answer is logged here but not in getHeadphoneVolumeMute, the same split as
    // for the volume levels.
    KYT_FORWARD(OnlySuccess, "Failed to set headphone volume mute.", setHeadphoneVolumeMute(mute));
}

// Lighting.

KytResult KytKYTDeviceController::getLEDControlType(KytLEDControlType& type)
{
    KYT_FORWARD(NotSupported, "Failed to get led control type.", getLEDControlType(type));
}

KytResult KytKYTDeviceController::setLEDControlType(const KytLEDControlType& type)
{
    // Stays quiet about kNotSupported, while setLEDPattern and setLED log it, so the lighting
    // setters do not share one rule.
    KYT_FORWARD(NotSupported, "Failed to set led control type.", setLEDControlType(type));
}

KytResult KytKYTDeviceController::getDynamicLighting(bool& enabled)
{
    KYT_FORWARD(NotSupported, "Failed to get dynamic lighting.", getDynamicLighting(enabled));
}

KytResult KytKYTDeviceController::getSupportedLEDPattern(KytList<KytLEDPattern>& patterns)
{
    // The list goes to the core as the caller left it, so entries from an earlier call are not
    // removed in this layer.
    KYT_FORWARD(NotSupported, "Failed to get supported led pattern.", getSupportedLEDPattern(patterns));
}

KytResult KytKYTDeviceController::getLEDPattern(KytLEDPattern& pattern)
{
    KYT_FORWARD(NotSupported, "Failed to get led pattern.", getLEDPattern(pattern));
}

KytResult KytKYTDeviceController::setLEDPattern(const KytLEDPattern& pattern)
{
    KYT_FORWARD(OnlySuccess, "Failed to set led pattern.", setLEDPattern(pattern));
}

// The pattern is the input and the four flags are outputs in the order color, speed, brightness,
// direction. As they share a type, a changed order would compile and mislabel the capabilities.
KytResult KytKYTDeviceController::getLEDPatternCapability(
    const KytLEDPattern& pattern, bool& color, bool& speed, bool& brightness, bool& direction)
{
    KYT_FORWARD(NotSupported, "Failed to get led pattern capability.",
        getLEDPatternCapability(pattern, color, speed, brightness, direction));
}

KytResult KytKYTDeviceController::getLEDPatternSpeedRange(int& min, int& max, int& step)
{
    KYT_FORWARD(NotSupported, "Failed to get led pattern speed range.", getLEDPatternSpeedRange(min, max, step));
}

KytResult KytKYTDeviceController::getLEDPatternBrightnessRange(int& min, int& max, int& step)
{
    KYT_FORWARD(
        NotSupported, "Failed to get led pattern brightness range.", getLEDPatternBrightnessRange(min, max, step));
}

// The components are non-const references, so literals such as 255 do not bind and the core is
// able to write back into the caller's variables.
KytResult KytKYTDeviceController::setLEDPatternColor(int& red, int& green, int& blue)
{
    KYT_FORWARD(NotSupported, "Failed to set led pattern color.", setLEDPatternColor(red, green, blue));
}

// Like the color, brightness and direction setters, it returns kNotSupported without a failure
// line. The value is not compared with getLEDPatternSpeedRange here.
KytResult KytKYTDeviceController::setLEDPatternSpeed(const int& speed)
{
    KYT_FORWARD(NotSupported, "Failed to set led pattern speed.", setLEDPatternSpeed(speed));
}

KytResult KytKYTDeviceController::setLEDPatternBrightness(const int& brightness)
{
    KYT_FORWARD(NotSupported, "Failed to set led pattern brightness.", setLEDPatternBrightness(brightness));
}

KytResult KytKYTDeviceController::setLEDPatternDirection(const bool& direction)
{
    KYT_FORWARD(NotSupported, "Failed to set led pattern direction.", setLEDPatternDirection(direction));
}

KytResult KytKYTDeviceController::getLED(KytLED& led) { KYT_FORWARD(NotSupported, "Failed to get led.", getLED(led)); }

// Reads and writes differ in their rule: getLED returns kNotSupported quietly, and this setter
// logs it.
KytResult KytKYTDeviceController::setLED(const KytLED& led)
{
    KYT_FORWARD(OnlySuccess, "Failed to set led.", setLED(led));
}

KytResult KytKYTDeviceController::getVX85LED(KytVX85LED& led)
{
    KYT_FORWARD(NotSupported, "Failed to get vx85 led.", getVX85LED(led));
}

// Camera and microphone features.

KytResult KytKYTDeviceController::getAutoFramingMode(bool& enabled)
{
    // From here to getTZ74Status the methods use OnlySuccess, getters included. Reading one of
    // these settings repeatedly on a model that lacks it therefore writes a failure line on each
    // call.
    KYT_FORWARD(OnlySuccess, "Failed to get auto framing mode.", getAutoFramingMode(enabled));
}

KytResult KytKYTDeviceController::setAutoFramingMode(const bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to set auto framing mode.", setAutoFramingMode(enabled));
}

KytResult KytKYTDeviceController::getAutoFramingOSDMode(bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to get auto framing osd mode.", getAutoFramingOSDMode(enabled));
}

KytResult KytKYTDeviceController::setAutoFramingOSDMode(const bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to set auto framing osd mode.", setAutoFramingOSDMode(enabled));
}

KytResult KytKYTDeviceController::getAutoFramingSensitivity(KytAFSensitivity& sensitivity)
{
    KYT_FORWARD(OnlySuccess, "Failed to get auto framing sensitivity.", getAutoFramingSensitivity(sensitivity));
}

KytResult KytKYTDeviceController::setAutoFramingSensitivity(const KytAFSensitivity& sensitivity)
{
    KYT_FORWARD(OnlySuccess, "Failed to set auto framing sensitivity.", setAutoFramingSensitivity(sensitivity));
}

KytResult KytKYTDeviceController::getAutoFramingStatus(KytAFStatus& status)
{
    KYT_FORWARD(OnlySuccess, "Failed to get auto framing status.", getAutoFramingStatus(status));
}

KytResult KytKYTDeviceController::setAutoFramingStatus(const KytAFStatus& status)
{
    KYT_FORWARD(OnlySuccess, "Failed to set auto framing status.", setAutoFramingStatus(status));
}

KytResult KytKYTDeviceController::getAutoFramingPosition(KytRect& position)
{
    // The rectangle keeps the caller's values when the core is null, so it has meaning only after
    // a success result.
    KYT_FORWARD(OnlySuccess, "Failed to get auto framing position.", getAutoFramingPosition(position));
}

KytResult KytKYTDeviceController::setAutoFramingPosition(const KytRect& position)
{
    // The rectangle is not checked against a picture size in this layer.
    KYT_FORWARD(OnlySuccess, "Failed to set auto framing position.", setAutoFramingPosition(position));
}

KytResult KytKYTDeviceController::getAutoFramingLastPausedPosition(KytRect& position)
{
    KYT_FORWARD(
        OnlySuccess, "Failed to get auto framing last paused position.", getAutoFramingLastPausedPosition(position));
}

KytResult KytKYTDeviceController::getAINRLevel(int& level)
{
    KYT_FORWARD(OnlySuccess, "Failed to get AI NR level.", getAINRLevel(level));
}

KytResult KytKYTDeviceController::setAINRLevel(const int& level)
{
    KYT_FORWARD(OnlySuccess, "Failed to set AI NR level.", setAINRLevel(level));
}

// Returns the limits in one KytSettingRange object, where the volume and LED ranges use three
// separate int references.
KytResult KytKYTDeviceController::getAINRLevelRange(KytSettingRange<int>& range)
{
    KYT_FORWARD(OnlySuccess, "Failed to get AI NR level range.", getAINRLevelRange(range));
}

KytResult KytKYTDeviceController::get3DNRMode(bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to get 3d noise reduction mode.", get3DNRMode(enabled));
}

KytResult KytKYTDeviceController::set3DNRMode(const bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to set 3d noise reduction mode.", set3DNRMode(enabled));
}

KytResult KytKYTDeviceController::getFaceAutoFocusMode(bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to get face auto focus mode.", getFaceAutoFocusMode(enabled));
}

KytResult KytKYTDeviceController::setFaceAutoFocusMode(const bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to set face auto focus mode.", setFaceAutoFocusMode(enabled));
}

KytResult KytKYTDeviceController::getActiveNoiseReductionMode(bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to get active noise reduction mode.", getActiveNoiseReductionMode(enabled));
}

// Its failure text is the same as that of setKM87NoiseReductionMode, so a search of the log needs
// the method name as well.
KytResult KytKYTDeviceController::setActiveNoiseReductionMode(const bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to set noise reduction mode.", setActiveNoiseReductionMode(enabled));
}

KytResult KytKYTDeviceController::getBeamformingMode(bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to get beamforming mode.", getBeamformingMode(enabled));
}

KytResult KytKYTDeviceController::setBeamformingMode(const bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to set beamforming mode.", setBeamformingMode(enabled));
}

KytResult KytKYTDeviceController::getHorizontalMirrorMode(bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to get horizontal mirror mode.", getHorizontalMirrorMode(enabled));
}

KytResult KytKYTDeviceController::setHorizontalMirrorMode(const bool& enabled)
{
    // The horizontal and vertical mirror flags go through separate core calls; setting one sends
    // nothing about the other from here.
    KYT_FORWARD(OnlySuccess, "Failed to set horizontal mirror mode.", setHorizontalMirrorMode(enabled));
}

KytResult KytKYTDeviceController::getVerticalMirrorMode(bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to get vertical mirror mode.", getVerticalMirrorMode(enabled));
}

KytResult KytKYTDeviceController::setVerticalMirrorMode(const bool& enabled)
{
    KYT_FORWARD(OnlySuccess, "Failed to set vertiacl mirror mode.", setVerticalMirrorMode(enabled));
}

KytResult KytKYTDeviceController::getKM87NoiseReductionMode(KytKM87NR& mode)
{
    KYT_FORWARD(OnlySuccess, "Failed to get noise reduction mode.", getKM87NoiseReductionMode(mode));
}

KytResult KytKYTDeviceController::setKM87NoiseReductionMode(const KytKM87NR& mode)
{
    KYT_FORWARD(OnlySuccess, "Failed to set noise reduction mode.", setKM87NoiseReductionMode(mode));
}

// Both values are plain int references told apart only by position, and setAWBParameters takes
// them in the same order.
KytResult KytKYTDeviceController::getAWBParameters(int& first, int& second)
{
    KYT_FORWARD(OnlySuccess, "Failed to get AWB parameters.", getAWBParameters(first, second));
}

KytResult KytKYTDeviceController::setAWBParameters(const int& first, const int& second)
{
    KYT_FORWARD(OnlySuccess, "Failed to set AWB parameters.", setAWBParameters(first, second));
}

KytResult KytKYTDeviceController::getWBStatus(KytWBStatus& status, int& value)
{
    KYT_FORWARD(OnlySuccess, "Failed to get whilte balance status.", getWBStatus(status, value));
}

// Gives back only a result code; the status and its value are read separately through
// getColorCheckerAWBStatus.
KytResult KytKYTDeviceController::startColorCheckerAWB()
{
    KYT_FORWARD(OnlySuccess, "Failed to start color checker AWB.", startColorCheckerAWB());
}

KytResult KytKYTDeviceController::getColorCheckerAWBStatus(KytColorCheckerAWBStatus& status, int& value)
{
    KYT_FORWARD(OnlySuccess, "Failed to get color checker AWB status.", getColorCheckerAWBStatus(status, value));
}

KytResult KytKYTDeviceController::getTZ74Status(KytTZ74Status& status)
{
    KYT_FORWARD(OnlySuccess, "Failed to get TZ74 status.", getTZ74Status(status));
}
// Retired with model VX49.

KytResult KytKYTDeviceController::getVX49DriverVersion(KytString&)
{
    // The parameter has no name and is not touched. Unlike the live version getters, this one
    // leaves the caller's old text in place, so check for kNotAvailable first.
    return retired(__func__);
}

KytResult KytKYTDeviceController::getVX49FirmwareVersion(KytString&)
{
    return retired(__func__);
}

KytResult KytKYTDeviceController::getVX49LED(KytVX49LED&, int&, int&, int&, int&)
{
    // None of the outputs is written, so variables that were uninitialised before the call remain
    // so.
    return retired(__func__);
}

KytResult KytKYTDeviceController::getVX49LEDCapability(const KytVX49LED&, bool&, bool&)
{
    return retired(__func__);
}

KytResult KytKYTDeviceController::getVX49LEDSpeedRange(int&, int&, int&)
{
    return retired(__func__);
}

KytResult KytKYTDeviceController::getVX49StartUpLED(KytVX49LED&, int&, int&, int&, int&)
{
    return retired(__func__);
}

// Both overloads of this name pass the same __func__, so their log lines cannot be told apart by
// name.
KytResult KytKYTDeviceController::setVX49LED(const KytVX49LED&)
{
    return retired(__func__);
}

KytResult KytKYTDeviceController::setVX49LED(const KytVX49LED&, int&, int&, int&, int&)
{
    return retired(__func__);
}

KytResult KytKYTDeviceController::setVX49StartUpLED(const KytVX49LED&, int, int, int, int)
{
    // The arguments are dropped without a check, so any values give the same kNotAvailable.
    return retired(__func__);
}

#undef KYT_FORWARD

}  // namespace KYTSDK::Device::Controller

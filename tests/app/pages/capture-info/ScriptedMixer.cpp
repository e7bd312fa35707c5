/*
 * Carries out the SDK controller's volume and mute methods on one in-memory device instead of
 * hardware. The controller methods forward to three helpers, setVolume, setMute and get, with the
 * path they act on and the name they are logged under. Each helper takes the device lock through
 * withDevice, logs the call, lets answers() decide on failure, and then touches the stored value.
 * All controller objects share that one device, so a test that needs a clean start calls reset()
 * first.
 */
#include "ScriptedMixer.h"

#include "kytsdk/KytKYTDeviceController.h"

namespace ScriptedMixer {

namespace {

constexpr KYTSDK::KytResult kFailed = -1;

// Logs the call; false when it is to fail.
bool answers(Device& device, const std::string& name, const std::string& arguments = {})
{
    // Logged before the failure is decided, so failed calls show in the log as well. A call
    // without arguments gets no trailing blank.
    device.calls.push_back(arguments.empty() ? name : name + " " + arguments);
    if (device.failing.count(name) != 0)
        return false;
    // A count of 2 fails the next two calls and lets the third through; the entry then stays at 0.
    // A name also in failing returns above and uses up none of its count.
    auto next = device.failNext.find(name);
    if (next != device.failNext.end() && next->second > 0) {
        --next->second;
        return false;
    }
    return true;
}

KYTSDK::KytResult setVolume(const std::string& path, const std::string& name, int volume)
{
    return withDevice([&](Device& device) {
        if (!answers(device, name, std::to_string(volume)))
            return kFailed;
        // An ignored write still reports success, so a caller notices it by reading the value
        // back.
        if (device.ignoresWrites.count(path) == 0)
            device.volumes[path] = volume;
        // Spelled as a KytResult because both returns of the lambda have to deduce the same type.
        return KYTSDK::KytResult{0};
    });
}

KYTSDK::KytResult setMute(const std::string& path, const std::string& name, bool mute,
                          const std::string& arguments)
{
    return withDevice([&](Device& device) {
        if (!answers(device, name, arguments))
            return kFailed;
        if (device.ignoresWrites.count(path) == 0)
            device.mutes[path] = mute;
        return KYTSDK::KytResult{0};
    });
}

template <typename Value>
KYTSDK::KytResult get(const std::string& name, std::map<std::string, Value> Device::*values, const std::string& path,
                      Value& value)
{
    return withDevice([&](Device& device) {
        if (!answers(device, name))
            return kFailed;
        // A path never written reads as 0 or false, since operator[] creates the entry. On a
        // failed call the caller's variable keeps what it held.
        value = (device.*values)[path];
        return KYTSDK::KytResult{0};
    });
}

}  // namespace

// Not recursive: a function passed to withDevice must not call withDevice, reset() or calls()
// itself, or it deadlocks.
std::mutex& deviceLock()
{
    static std::mutex lock;
    return lock;
}

Device& device()
{
    static Device scripted;
    return scripted;
}

void reset()
{
    // Drops the values, the scripted failures and the log together. The lock lives outside Device,
    // so replacing the device leaves it alone.
    withDevice([](Device& scripted) { scripted = Device(); });
}

std::vector<std::string> calls()
{
    // The lambda returns by value, so the log is copied while the lock is still held.
    return withDevice([](Device& scripted) { return scripted.calls; });
}

}  // namespace ScriptedMixer

namespace KYTSDK::Device::Controller {

using ScriptedMixer::Device;

KytKYTDeviceController::KytKYTDeviceController(const char*)
    : m_core(nullptr)
{
}

KytKYTDeviceController::~KytKYTDeviceController() = default;

KytResult KytKYTDeviceController::setHDMIVolume(const int& volume)
{
    return ScriptedMixer::setVolume("HDMI", "setHDMIVolume", volume);
}

KytResult KytKYTDeviceController::setLineInVolume(const int& volume)
{
    return ScriptedMixer::setVolume("LineIn", "setLineInVolume", volume);
}

KytResult KytKYTDeviceController::setHeadphoneVolume(const int& volume)
{
    return ScriptedMixer::setVolume("Headphone", "setHeadphoneVolume", volume);
}

KytResult KytKYTDeviceController::setMicVolume(const int& volume)
{
    return ScriptedMixer::setVolume("Mic", "setMicVolume", volume);
}

KytResult KytKYTDeviceController::setHDMIVolumeMute(const bool& mute)
{
    return ScriptedMixer::setMute("HDMI", "setHDMIVolumeMute", mute, std::to_string(mute));
}

// Both flags reach the log, but the device stores the mute alone.
KytResult KytKYTDeviceController::setLineInVolumeMute(const bool& mute, const bool& keepOutOfUsbAudio)
{
    return ScriptedMixer::setMute("LineIn", "setLineInVolumeMute", mute,
                                  std::to_string(mute) + " " + std::to_string(keepOutOfUsbAudio));
}

KytResult KytKYTDeviceController::setHeadphoneVolumeMute(const bool& mute)
{
    return ScriptedMixer::setMute("Headphone", "setHeadphoneVolumeMute", mute, std::to_string(mute));
}

KytResult KytKYTDeviceController::setMicVolumeMute(const bool& mute)
{
    return ScriptedMixer::setMute("Mic", "setMicVolumeMute", mute, std::to_string(mute));
}

KytResult KytKYTDeviceController::getHDMIVolume(int& volume)
{
    return ScriptedMixer::get("getHDMIVolume", &Device::volumes, "HDMI", volume);
}

KytResult KytKYTDeviceController::getLineInVolume(int& volume)
{
    return ScriptedMixer::get("getLineInVolume", &Device::volumes, "LineIn", volume);
}

KytResult KytKYTDeviceController::getHeadphoneVolume(int& volume)
{
    return ScriptedMixer::get("getHeadphoneVolume", &Device::volumes, "Headphone", volume);
}

KytResult KytKYTDeviceController::getMicVolume(int& volume)
{
    return ScriptedMixer::get("getMicVolume", &Device::volumes, "Mic", volume);
}

KytResult KytKYTDeviceController::getHDMIVolumeMute(bool& mute)
{
    return ScriptedMixer::get("getHDMIVolumeMute", &Device::mutes, "HDMI", mute);
}

KytResult KytKYTDeviceController::getLineInVolumeMute(bool& mute)
{
    return ScriptedMixer::get("getLineInVolumeMute", &Device::mutes, "LineIn", mute);
}

KytResult KytKYTDeviceController::getHeadphoneVolumeMute(bool& mute)
{
    return ScriptedMixer::get("getHeadphoneVolumeMute", &Device::mutes, "Headphone", mute);
}

KytResult KytKYTDeviceController::getMicVolumeMute(bool& mute)
{
    return ScriptedMixer::get("getMicVolumeMute", &Device::mutes, "Mic", mute);
}

}  // namespace KYTSDK::Device::Controller

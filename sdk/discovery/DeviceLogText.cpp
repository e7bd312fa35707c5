/*
 * Builds log lines by joining labels and values. A device line starts with deviceToString(), then
 * a " Caps: " part follows with one entry per capability, each ending in a space so the next can
 * be appended directly. Audio sources and sinks share one template; video has its own loop.
 */
#include "discovery/DeviceLogText.h"

#include "core/TextUtilities.h"
#include "discovery/MediaFormats.h"

namespace KYTSDK {

namespace {

// Each path returns a text, since deviceToString() appends it to a std::string, which must not be
// given a null pointer.
const char* transportToString(Device::KytTransportType transport)
{
    switch (transport) {
    case Device::KYT_TRANSPORT_TYPE_USB:
        return "USB";
    case Device::KYT_TRANSPORT_TYPE_THUNDERBOLT:
        return "THUNDERBOLT";
    case Device::KYT_TRANSPORT_TYPE_VIRTUAL:
        return "VIRTUAL";
    default:
        return "UNKNOWN";
    }
}

// Source and sink records are separate types with the same capabilities member, hence a template.
template <typename Record>
std::string audioRecordToString(const Record& device)
{
    std::string text = deviceToString(device) + " Caps: ";
    for (std::uint64_t index = 0; index < device.capabilities.size(); ++index)
        text += audioCapabilityToString(device.capabilities.at(index));
    return text;
}

}  // namespace

std::string deviceToString(const Device::KytDevice& device)
{
    // The first label is made a std::string because two char pointers cannot be added.
    return std::string("Display Name: ") + device.displayName.getString() + " ID: " + device.id.getString() +
           " Container ID: " + device.containerId.getString() + " Transport Type: " +
           transportToString(device.transport) + " Built-In: " + (device.builtIn ? "True" : "False");
}

std::string resolutionToString(std::int32_t width, std::int32_t height)
{
    return std::to_string(width) + "x" + std::to_string(height);
}

std::string videoCapabilityToString(const Device::KytVideoDeviceCapability& capability)
{
    return std::string("Format: ") + videoFormatToString(capability.format) +
           " Resolution: " + resolutionToString(capability.width, capability.height) + " ";
}

std::string audioCapabilityToString(const Device::KytAudioDeviceCapability& capability)
{
    // With channel counts 2 and 8 the text ends in "Sample Rate: 48000 Channels: 2 8 ".
    std::string text = "Format: " + audioFormatToCaps(capability.format).second +
                       " Sample Rate: " + std::to_string(capability.sampleRate) + " Channels: ";
    for (std::uint64_t index = 0; index < capability.channels.size(); ++index)
        text += std::to_string(capability.channels.at(index)) + " ";
    return text;
}

std::string videoDeviceToString(const Device::KytVideoSourceDevice& device)
{
    // A device without capabilities gives a line that ends after " Caps: ".
    std::string text = deviceToString(device) + " Caps: ";
    for (std::uint64_t index = 0; index < device.capabilities.size(); ++index)
        text += videoCapabilityToString(device.capabilities.at(index));
    return text;
}

std::string audioDeviceToString(const Device::KytAudioSourceDevice& device)
{
    return audioRecordToString(device);
}

std::string audioDeviceToString(const Device::KytAudioSinkDevice& device)
{
    return audioRecordToString(device);
}

const char* deviceEventToString(Device::KytDeviceEvent event)
{
    // Every event other than ARRIVED reads as REMOVED.
    return event == Device::KYT_DEVICE_EVENT_ARRIVED ? "ARRIVED" : "REMOVED";
}

}  // namespace KYTSDK

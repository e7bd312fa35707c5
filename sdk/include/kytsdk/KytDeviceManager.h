#pragma once

#include "kytsdk/KytAudioSinkDevice.h"
#include "kytsdk/KytAudioSourceDevice.h"
#include "kytsdk/KytDeviceEvent.h"
#include "kytsdk/KytDeviceType.h"
#include "kytsdk/KytList.h"
#include "kytsdk/KytPCIDeviceInfo.h"
#include "kytsdk/KytPCIDeviceInfoSimple.h"
#include "kytsdk/KytResult.h"
#include "kytsdk/KytSerialDevice.h"
#include "kytsdk/KytThunderboltDeviceInfo.h"
#include "kytsdk/KytUSBDeviceInfo.h"
#include "kytsdk/KytUSBDeviceInfoSimple.h"
#include "kytsdk/KytVideoSourceDevice.h"
#include "kytsdk/kytsdk_export.h"

#include <cstdint>

namespace KYTSDK::Device::Manager {

// Called once per arrival or removal. deviceId is valid only during the call.
using KytHotplugCallback = void (*)(KytDeviceType type, KytDeviceEvent event, const char* deviceId, void* userData);
// Called when the system's default capture (type 2) or render (type 3) device changes to a
// listed record; deviceId is that record's id, valid only during the call.
using KytDefaultAudioDeviceCallback = void (*)(KytDeviceType type, const char* deviceId, void* userData);

// The SDK's view of the connected devices. The first call that needs the device lists scans
// once; from then on the lists follow hot-plug. Call after KytCore::init.
//
// Callbacks run on the SDK's own threads, never inside a call of this class and never on the
// caller's thread (also not on a GLib loop the caller runs on the default context). Callbacks
// of one kind run one at a time, in order of registration, with the SDK's lock of that kind
// held: a callback must return quickly and must not call into this class, directly or by
// waiting for a thread that does; hand the event to another thread instead.
class KYTSDK_EXPORT KytDeviceManager {
public:
    KytDeviceManager& operator=(const KytDeviceManager&) = default;
    KytDeviceManager& operator=(KytDeviceManager&&) = default;

    // Append a copy of every current record to list; what list held stays in front.
    static void getVideoSourceDeviceList(KytList<KytVideoSourceDevice>& list);
    static void getAudioSourceDeviceList(KytList<KytAudioSourceDevice>& list);
    static void getAudioSinkDeviceList(KytList<KytAudioSinkDevice>& list);
    static void getSerialDeviceList(KytList<KytSerialDevice>& list);

    // 0 and the record with that id copied into device; -4 when none has it; -10 for a null
    // id. On failure device is unchanged.
    static KytResult getVideoSourceDevice(const char* deviceId, KytVideoSourceDevice& device);
    static KytResult getAudioSourceDevice(const char* deviceId, KytAudioSourceDevice& device);
    static KytResult getAudioSinkDevice(const char* deviceId, KytAudioSinkDevice& device);
    static KytResult getSerialDevice(const char* deviceId, KytSerialDevice& device);

    // Whether a listed video or audio source can be used now. -4 for an id that is not listed
    // and for any other type, -10 for a null id; available is written only when the check decides.
    static KytResult isDeviceAvailable(const char* deviceId, KytDeviceType type, bool& available);

    // A listed USB video (type 1) or audio (type 2) source's ids, container unique id, release
    // number and link speed code. -10 for a null id or a device that is not a USB source, -4 for
    // an id that is not listed. A device whose link cannot be read still answers 0: speed 0,
    // version unchanged.
    static KytResult getUSBDeviceInfo(const char* deviceId, KytDeviceType type, KytUSBDeviceInfo& info);
    // The ids and unique id only; on failure info is unchanged.
    static KytResult getUSBDeviceInfo(const char* deviceId, KytDeviceType type, KytUSBDeviceInfoSimple& info);

    // A listed video source's PCI ids and PCI Express link: the card's own, or for a USB device
    // its host controller's. -10 for a null id, a type other than 1 or a transport that is
    // neither PCI nor USB; -4 for an id that is not listed.
    static KytResult getPCIDeviceInfo(const char* deviceId, KytDeviceType type, KytPCIDeviceInfo& info);
    // The ids only; on failure info is unchanged.
    static KytResult getPCIDeviceInfo(const char* deviceId, KytDeviceType type, KytPCIDeviceInfoSimple& info);

    // A Thunderbolt device's ids; -10 for a null id and for any device not listed as Thunderbolt.
    static KytResult getThunderboltDeviceInfo(const char* deviceId, KytDeviceType type, KytThunderboltDeviceInfo& info);

    // Ids run 1, 2, 3 in order of registration and are never given twice; each kind counts
    // apart. A null callback is refused with -1. userData is passed back unchanged.
    static std::int32_t registerHotplugCallback(KytHotplugCallback callback, void* userData);
    // After it returns the callback is not called again; an unknown id changes nothing.
    static void deregisterHotplugCallback(std::int32_t id);
    static std::int32_t registerDefaultAudioDeviceCallback(KytDefaultAudioDeviceCallback callback, void* userData);
    static void deregisterDefaultAudioDeviceCallback(std::int32_t id);
};

}  // namespace KYTSDK::Device::Manager

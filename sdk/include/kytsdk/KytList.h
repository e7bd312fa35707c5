#pragma once

#include "kytsdk/KytGraphicsAPI.h"
#include "kytsdk/KytHDMIVersion.h"
#include "kytsdk/KytLEDPattern.h"
#include "kytsdk/KytModule.h"
#include "kytsdk/kytsdk_export.h"

#include <cstdint>

namespace KYTSDK {

// The SDK's list of values. The object holds one pointer to an array that only the library
// grows, so the layout is the same on both sides of the boundary for every element type.
// Elements are held by value and copied deeply. Only the element types instantiated below exist.
template <typename T>
class KYTSDK_EXPORT KytList {
public:
    KytList();
    KytList(const KytList& other);
    ~KytList();
    // Replaces the contents with copies of the other's elements; self-assignment changes nothing.
    // On failure the list keeps its old contents.
    KytList& operator=(const KytList& other);

    // The element at index; throws std::out_of_range("invalid vector subscript") at or past size().
    T& at(std::uint64_t index);
    // A copy of the element at index; same range check.
    T at(std::uint64_t index) const;
    // Destroys every element; capacity is kept.
    void clear();
    // Removes the element at index, keeping the order of the rest; throws like at() and then
    // leaves the list unchanged.
    void erase(std::uint64_t index);
    // Appends a copy; amortised constant time.
    void pushBack(T value);
    std::uint64_t size() const;

private:
    struct Private;
    Private* m_private;
};

class KytString;
class KytWString;

namespace Device {
class KytVideoDeviceFrameRate;
class KytAudioDeviceCapability;
class KytVideoDeviceCapability;
class KytSerialDevice;
class KytAudioSourceDevice;
class KytAudioSinkDevice;
class KytVideoSourceDevice;
namespace Controller {
class KytEDIDDetailedTiming;
}
}  // namespace Device

namespace KytMediaInfo {
class KytAudioTrack;
class KytVideoTrack;
}  // namespace KytMediaInfo

namespace Source {
class KytWindowInfo;
}

// The library holds the one copy of every instantiation; users link against it.
extern template class KytList<int>;
extern template class KytList<KytModule>;
extern template class KytList<Graph::KytGraphicsAPI>;
extern template class KytList<Device::Controller::KytHDMIVersion>;
extern template class KytList<Device::Controller::KytLEDPattern>;
extern template class KytList<double>;
extern template class KytList<KytString>;
extern template class KytList<KytWString>;
extern template class KytList<Device::Controller::KytEDIDDetailedTiming>;
extern template class KytList<Device::KytVideoDeviceFrameRate>;
extern template class KytList<KytMediaInfo::KytAudioTrack>;
extern template class KytList<KytMediaInfo::KytVideoTrack>;
extern template class KytList<Device::KytAudioDeviceCapability>;
extern template class KytList<Device::KytVideoDeviceCapability>;
extern template class KytList<Source::KytWindowInfo>;
extern template class KytList<Device::KytSerialDevice>;
extern template class KytList<Device::KytAudioSourceDevice>;
extern template class KytList<Device::KytAudioSinkDevice>;
extern template class KytList<Device::KytVideoSourceDevice>;

}  // namespace KYTSDK

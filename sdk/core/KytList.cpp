/*
 * Implements the SDK's list as a standard vector behind a private pointer that each list owns.
 * Access and erasure by index go through one range check that throws, and growth is set here and
 * not left to the vector. The member bodies are in this source file, so other files can use only
 * the element types instantiated at its end.
 */
#include "kytsdk/KytList.h"

#include "kytsdk/KytAudioDeviceCapability.h"
#include "kytsdk/KytAudioSinkDevice.h"
#include "kytsdk/KytAudioSourceDevice.h"
#include "kytsdk/KytAudioTrack.h"
#include "kytsdk/KytEDIDDetailedTiming.h"
#include "kytsdk/KytSerialDevice.h"
#include "kytsdk/KytString.h"
#include "kytsdk/KytVideoDeviceCapability.h"
#include "kytsdk/KytVideoDeviceFrameRate.h"
#include "kytsdk/KytVideoSourceDevice.h"
#include "kytsdk/KytVideoTrack.h"
#include "kytsdk/KytWString.h"
#include "kytsdk/KytWindowInfo.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace KYTSDK {

template <typename T>
struct KytList<T>::Private {
    // Same text as the standard vector's range error, which applications may already match.
    static constexpr const char* kRangeError = "invalid vector subscript";

    void checkIndex(std::uint64_t index) const
    {
        // An index equal to the size is refused too. The index is unsigned, so a negative number
        // passed in arrives as a huge one and throws.
        if (index >= elements.size()) {
            throw std::out_of_range(kRangeError);
        }
    }

    // Grows by half the capacity, or to what is needed when that is more.
    void reserveForOneMore()
    {
        const std::size_t capacity = elements.capacity();
        if (elements.size() < capacity) {
            return;
        }
        // Size equals capacity here. Capacity 4 grows to 6 and 6 to 9; from 0 or 1 the half adds
        // nothing, so size + 1 gives 1 and 2.
        elements.reserve(std::max(capacity + capacity / 2, elements.size() + 1));
    }

    std::vector<T> elements;
};

template <typename T>
KytList<T>::KytList() : m_private(new Private)
{
}

template <typename T>
KytList<T>::KytList(const KytList& other) : m_private(new Private(*other.m_private))
{
}

template <typename T>
KytList<T>::~KytList()
{
    delete m_private;
}

template <typename T>
KytList<T>& KytList<T>::operator=(const KytList& other)
{
    if (this != &other) {
        // Copy first, so a failing element copy leaves this list as it was.
        std::vector<T> copy(other.m_private->elements);
        // The old elements leave with `copy` when the block ends.
        m_private->elements.swap(copy);
    }
    return *this;
}

// The reference points into the vector, so a pushBack that grows it, an erase at or before the
// index, a clear or an assignment makes it invalid.
template <typename T>
T& KytList<T>::at(std::uint64_t index)
{
    m_private->checkIndex(index);
    return m_private->elements[index];
}

// The const form returns a copy, which later changes to the list do not touch.
template <typename T>
T KytList<T>::at(std::uint64_t index) const
{
    m_private->checkIndex(index);
    return m_private->elements[index];
}

template <typename T>
void KytList<T>::clear()
{
    m_private->elements.clear();
}

template <typename T>
void KytList<T>::erase(std::uint64_t index)
{
    // The check must come first, since erasing at or past the end is undefined for a vector.
    m_private->checkIndex(index);
    m_private->elements.erase(m_private->elements.begin() + static_cast<std::ptrdiff_t>(index));
}

template <typename T>
void KytList<T>::pushBack(T value)
{
    // `value` is the function's own copy, so pushing an element of this same list works even when
    // this call moves the storage.
    m_private->reserveForOneMore();
    m_private->elements.push_back(value);
}

template <typename T>
std::uint64_t KytList<T>::size() const
{
    return m_private->elements.size();
}

// A new element type needs its own line here, or code that uses its list fails to link.
template class KytList<int>;
template class KytList<KytModule>;
template class KytList<Graph::KytGraphicsAPI>;
template class KytList<Device::Controller::KytHDMIVersion>;
template class KytList<Device::Controller::KytLEDPattern>;
template class KytList<double>;
template class KytList<KytString>;
template class KytList<KytWString>;
template class KytList<Device::Controller::KytEDIDDetailedTiming>;
template class KytList<Device::KytVideoDeviceFrameRate>;
template class KytList<KytMediaInfo::KytAudioTrack>;
template class KytList<KytMediaInfo::KytVideoTrack>;
template class KytList<Device::KytAudioDeviceCapability>;
template class KytList<Device::KytVideoDeviceCapability>;
template class KytList<Source::KytWindowInfo>;
template class KytList<Device::KytSerialDevice>;
template class KytList<Device::KytAudioSourceDevice>;
template class KytList<Device::KytAudioSinkDevice>;
template class KytList<Device::KytVideoSourceDevice>;

}  // namespace KYTSDK

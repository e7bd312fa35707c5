/*
 * Copies the SDK's device lists into the program's own records, through one template that takes
 * the SDK's getter for the kind wanted.
 */
#include "services/SdkDeviceLists.h"

#include "kytsdk/KytDeviceManager.h"

using KYTSDK::Device::Manager::KytDeviceManager;

namespace {

DeviceRecord recordOf(const KYTSDK::Device::KytDevice& device)
{
    // The id and path become text one byte to a character, while the name is handed on as bytes,
    // undecoded.
    return {QString::fromLatin1(device.id.getString()), QByteArray(device.displayName.getString()),
            QString::fromLatin1(device.path.getString())};
}

// SdkRecord is deduced from the getter; it must be usable as a KytDevice, which recordOf takes.
template <typename SdkRecord>
QList<DeviceRecord> recordsOf(void (*getList)(KYTSDK::KytList<SdkRecord>&))
{
    KYTSDK::KytList<SdkRecord> list;
    getList(list);
    QList<DeviceRecord> records;
    records.reserve(qsizetype(list.size()));
    for (std::uint64_t index = 0; index < list.size(); ++index)
        records.append(recordOf(list.at(index)));
    return records;
}

}  // namespace

QList<DeviceRecord> SdkDeviceLists::videoSources()
{
    return recordsOf(&KytDeviceManager::getVideoSourceDeviceList);
}

QList<DeviceRecord> SdkDeviceLists::audioSources()
{
    return recordsOf(&KytDeviceManager::getAudioSourceDeviceList);
}

QList<DeviceRecord> SdkDeviceLists::serialPorts()
{
    return recordsOf(&KytDeviceManager::getSerialDeviceList);
}

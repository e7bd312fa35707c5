/*
 * Plays the SDK's device lists and controllers from the data in world(). A list request copies the
 * scripted devices into SDK records. A controller's constructor registers the object by its
 * address with made(), its destructor removes it, and the methods between look that entry up for
 * the path and the open flag, so they work only on a constructed, living object. The path then
 * selects the scripted answer, and the call is logged whether it succeeds or not.
 */
#include "ScriptedSdk.h"

#include "kytsdk/KytDeviceController.h"
#include "kytsdk/KytDeviceManager.h"
#include "kytsdk/KytKYTDeviceController.h"

#include <algorithm>

namespace ScriptedSdk {

namespace {

constexpr KYTSDK::KytResult kNotOpen = -12;
constexpr KYTSDK::KytResult kAlreadyOpen = -23;

struct ControllerState {
    std::string path;
    bool open = false;
};

// Keyed by object address, so two controllers on one path have separate open flags while sharing
// what is scripted for that path.
std::map<const void*, ControllerState>& controllers()
{
    static std::map<const void*, ControllerState> states;
    return states;
}

// A new controller starts closed. The path becomes a std::string here, so it must not be null.
void made(const void* controller, const char* path)
{
    controllers()[controller] = {path, false};
    world().calls.push_back(std::string(path) + " new");
}

// Returns 0 only when the controller is open and the name is not among its path's refused calls.
// With "getHDCPMode" refused on an open device, that call gives -12 while "getAPVersion" gives 0.
// The name must match the refused text exactly.
KYTSDK::KytResult call(const void* controller, const std::string& name)
{
    ControllerState& state = controllers().at(controller);
    world().calls.push_back(state.path + " " + name);
    const auto refused = world().refusedCalls.find(state.path);
    const bool refuses = refused != world().refusedCalls.end() &&
                         std::find(refused->second.begin(), refused->second.end(), name) != refused->second.end();
    return state.open && !refuses ? 0 : kNotOpen;
}

KYTSDK::KytResult open(const void* controller)
{
    ControllerState& state = controllers().at(controller);
    world().calls.push_back(state.path + " open");
    // Opening an open controller closes it and returns -23, without reading the scripted result;
    // the next open reads the script again.
    if (state.open) {
        state.open = false;
        return kAlreadyOpen;
    }
    const auto scripted = world().openResults.find(state.path);
    const KYTSDK::KytResult result = scripted == world().openResults.end() ? 0 : scripted->second;
    // Any scripted result but 0 leaves the controller closed, so its later reads give -12.
    state.open = result == 0;
    return result;
}

void close(const void* controller)
{
    ControllerState& state = controllers().at(controller);
    world().calls.push_back(state.path + " close");
    state.open = false;
}

// Appends in the script's order and does not clear the list first.
template <typename Record>
void fill(KYTSDK::KytList<Record>& list, const std::vector<Device>& devices)
{
    for (const Device& device : devices) {
        // A fresh record for each device keeps one card's PCI transport from carrying over to the
        // next device.
        Record record;
        record.id.setString(device.id.c_str());
        record.displayName.setString(device.name.c_str());
        record.path.setString(device.path.c_str());
        // A card's path names its PCI function, as discovery gives it.
        if (device.path.find("\\pci#") != std::string::npos)
            record.transport = KYTSDK::Device::KYT_TRANSPORT_TYPE_PCI;
        list.pushBack(record);
    }
}

}  // namespace

World& world()
{
    static World scripted;
    return scripted;
}

// Replaces the content, not the object, so references from world() stay valid. Controllers still
// alive keep their entries and open flags, which are held outside the World.
void reset()
{
    world() = World();
}

std::vector<std::string> callsOf(const std::string& path)
{
    std::vector<std::string> found;
    for (const std::string& entry : world().calls) {
        // The space belongs to the prefix: for path "video1", "video1 open" gives "open", while
        // "video10 open" does not match. The "new" entry of a constructor is returned too.
        if (entry.rfind(path + " ", 0) == 0)
            found.push_back(entry.substr(path.size() + 1));
    }
    return found;
}

}  // namespace ScriptedSdk

namespace KYTSDK::Device::Manager {

void KytDeviceManager::getVideoSourceDeviceList(KytList<KytVideoSourceDevice>& list)
{
    ScriptedSdk::fill(list, ScriptedSdk::world().videoSources);
}

void KytDeviceManager::getAudioSourceDeviceList(KytList<KytAudioSourceDevice>& list)
{
    ScriptedSdk::fill(list, ScriptedSdk::world().audioSources);
}

void KytDeviceManager::getSerialDeviceList(KytList<KytSerialDevice>& list)
{
    ScriptedSdk::fill(list, ScriptedSdk::world().serialPorts);
}

}  // namespace KYTSDK::Device::Manager

namespace KYTSDK::Device::Controller {

KytKYTDeviceController::KytKYTDeviceController(const KytDevice& device)
    : m_core(nullptr)
{
    ScriptedSdk::made(this, device.path.getString());
}

KytKYTDeviceController::~KytKYTDeviceController()
{
    ScriptedSdk::controllers().erase(this);
}

KytResult KytKYTDeviceController::open()
{
    return ScriptedSdk::open(this);
}

void KytKYTDeviceController::close()
{
    ScriptedSdk::close(this);
}

KytResult KytKYTDeviceController::getDeviceState(KytDeviceStateInfo& state)
{
    const KytResult result = ScriptedSdk::call(this, "getDeviceState");
    if (result == 0)
        state.statusCode = 2;
    return result;
}

// The output is left untouched even on success, so the caller reads back its own initial value.
KytResult KytKYTDeviceController::getHDCPMode(bool&)
{
    return ScriptedSdk::call(this, "getHDCPMode");
}

KytResult KytKYTDeviceController::getKM87NoiseReductionMode(KytKM87NR&)
{
    return ScriptedSdk::call(this, "getKM87NoiseReductionMode");
}

KytResult KytKYTDeviceController::getAutoFramingSensitivity(KytAFSensitivity&)
{
    return ScriptedSdk::call(this, "getAutoFramingSensitivity");
}

KytResult KytKYTDeviceController::getAPVersion(KytString& version)
{
    const KytResult result = ScriptedSdk::call(this, "getAPVersion");
    // A path without a scripted version gives an empty text and still returns 0; the lookup adds
    // that empty entry to the map.
    if (result == 0)
        version.setString(ScriptedSdk::world().apVersions[ScriptedSdk::controllers().at(this).path].c_str());
    return result;
}

KytResult KytKYTDeviceController::setRTCDateTime(const KytRTCDateTime& dateTime)
{
    // Stored before the call is judged, so the clock changes even when the result is -12.
    ScriptedSdk::world().clock = dateTime;
    return ScriptedSdk::call(this, "setRTCDateTime");
}

KytResult KytKYTDeviceController::getVX92SourceMode(KytVX92SourceMode& mode)
{
    const KytResult result = ScriptedSdk::call(this, "getVX92SourceMode");
    if (result == 0)
        mode = KytVX92SourceMode(1);
    return result;
}

KytResult KytKYTDeviceController::getVX92SourceEngineMode(KytVX92SourceMode& mode, bool& engineMode)
{
    const KytResult result = ScriptedSdk::call(this, "getVX92SourceEngineMode");
    if (result == 0) {
        mode = KytVX92SourceMode(2);
        engineMode = true;
    }
    return result;
}

KytResult KytKYTDeviceController::getHDMIVersion(KytHDMIVersion& version)
{
    const KytResult result = ScriptedSdk::call(this, "getHDMIVersion");
    if (result == 0)
        version = KYT_HDMI_VERSION_2_1_144HZ;
    return result;
}

KytResult KytKYTDeviceController::getDolbyDevice(bool& enabled)
{
    const KytResult result = ScriptedSdk::call(this, "getDolbyDevice");
    if (result == 0)
        enabled = true;
    return result;
}

KytDeviceController::KytDeviceController(const KytVideoSourceDevice& device)
    : m_impl(nullptr)
{
    ScriptedSdk::made(this, device.path.getString());
}

KytDeviceController::~KytDeviceController()
{
    ScriptedSdk::controllers().erase(this);
}

KytResult KytDeviceController::open()
{
    return ScriptedSdk::open(this);
}

void KytDeviceController::close()
{
    ScriptedSdk::close(this);
}

// The setting is not logged or told apart: refusing "getValue" for a path refuses it for whichever
// setting is asked.
KytResult KytDeviceController::getValue(KytDeviceSetting, int&)
{
    return ScriptedSdk::call(this, "getValue");
}

}  // namespace KYTSDK::Device::Controller

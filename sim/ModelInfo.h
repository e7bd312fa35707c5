#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Sim {

// The protocol side a device speaks; each family gets one implementation in the bench.
enum class Family {
    UvcCapture,  // capture box driven through its UVC extension unit
    Realtek,     // capture box driven through the Realtek chip libraries and HID side channel
    Pcie,        // PCIe card driven through kernel-streaming property sets
    Vx92,        // multi-input box with its own HID commands
    Vx64,        // answered by the console tool and the serial port
    Vx64Pro,     // HID register reports
    Webcam,      // camera controls, some with an extension unit
    Microphone,  // audio source only
};

// Every family, for protocol sides that answer on all of them.
inline constexpr Family kAllFamilies[] = {Family::UvcCapture, Family::Realtek, Family::Pcie,   Family::Vx92,
                                          Family::Vx64,       Family::Vx64Pro, Family::Webcam, Family::Microphone};

enum class Bus { Usb, Pci };

// What a model starts with beyond its family's state (StartingStates.cpp), named after the first
// model that has it: a model like another names that one's.
enum class StartingState {
    FamilyOnly,  // the family's state alone
    Model1,      // the capture models on the Model 1 extension unit: with HDCP, and without
    Model2,
    Nq24,        // on the NQ24 extension unit, the VX46G2 too
    Vx62,
    Vx27,        // model 9 too
    Vx29,
    Vx83,        // on the VX48 extension unit, with the EDID bridge behind a HID interface
    Vx48,
    Vx92,
    Model26,     // the KM89's siblings with a TZ74, model 25 too
    Km89,
    Km87,
    Km65,
    Km63,
    Km60P,
    Km63R,
    Km63L,
    RealtekLighting,  // lights behind a HID side channel of their own (sideChannelProductId)
};

// One supported model as the bench presents it: how it looks on its bus and which
// protocol family answers for it. The bench keeps its own copy of the ids so that a
// misread row in the SDK's table shows up as a test failure instead of agreeing with itself.
struct ModelInfo {
    std::string name;  // as the system names it; empty where the system gives the id no name
    int modelId = 0;   // SDK model id; 0 where the SDK's table carries no row (microphones)
    Family family = Family::UvcCapture;
    Bus bus = Bus::Usb;
    std::uint16_t vendorId = 0;
    // USB: each entry is one hardware variant and lists every product id one unit
    // presents at once (a VX92 unit shows four video outputs). Empty where the
    // system recognises the device by its name only.
    std::vector<std::vector<std::uint16_t>> usbProductIdSets;
    std::uint16_t pciDeviceId = 0;
    // Subsystem device id in the high half, subsystem vendor id in the low half.
    std::uint32_t pciSubsystemId = 0;
    std::string extensionUnitGuid;  // empty when the model has no extension unit
    std::string displayName;        // the friendly name the device reports
    StartingState startingState = StartingState::FamilyOnly;
    std::uint16_t sideChannelProductId = 0;  // the USB product id of the lights' HID side channel; 0 for none
};

// Lower-case name of a family, as used in messages and documentation ("uvc-capture").
const char* familyName(Family family);

}  // namespace Sim

#pragma once

#include "sim/BenchDevice.h"
#include "sim/Bytes.h"
#include "sim/ProtocolTable.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Sim {

// The device side of a vendor UVC extension unit: byte blocks, one per unit and selector,
// reached through the class-specific requests of the VideoControl interface.
//
// State key "extensionUnit":
//   "units"   [{"id": 4, "guid": "{63610682-5070-49AB-B8CC-B3855E8D221D}"}] in descriptor order;
//             a unit without "guid" carries the model's
//   "blocks"  [{"unit": 4, "selector": 11, "data": [1, 2, 3], "length": 3}]; "length" is what
//             GET_LEN reports (the size of "data" when missing), and GET_CUR and SET_CUR move
//             exactly that many bytes; a block with "answers" answers by request (CameraParameterQuery.h)
//             and the VX29's selector 19 with "edid" acts as its box does (Vx29EdidBlock.h)
//
// Every request starts with the 8-byte USB setup packet: bmRequestType, bRequest,
// wValue = selector << 8, wIndex = unit << 8 | VideoControl interface (0), wLength, little-endian:
//   "xu.length"  a1 85 00 SS 00 UU 02 00           reply: the block length, 2 bytes little-endian
//   "xu.get"     a1 81 00 SS 00 UU LL LL           reply: the block
//   "xu.set"     21 01 00 SS 00 UU LL LL <block>   no reply
// A unit or selector the device lacks, or a transfer of another length than the block's, stalls
// the control pipe (TransferFailed).
//
// A device that presents several USB functions (the VX92's four outputs) answers each through
// its own control pipe. State key "outputs": {"b11b": {"blocks": [...]}} holds an output's own
// blocks in the form above; a request through an output, a write included, goes to the output's
// own block where it has one, else to the device's.
class UvcExtensionUnitProtocol {
public:
    static constexpr const char* kLength = "xu.length";
    static constexpr const char* kGet = "xu.get";
    static constexpr const char* kSet = "xu.set";

    static void install(ProtocolTable& table);
    // One unit with the model's GUID and no blocks yet; each channel adds its selectors.
    static nlohmann::json familyDefaults();
    // An output's name under "outputs": its product id in four lower-case hex digits.
    static std::string outputName(std::uint16_t productId);
    // A block entry for the unit of familyDefaults().
    static nlohmann::json blockOnDefaultUnit(std::uint8_t selector, const Bytes& data);
    // The VX29's selector 19 as it starts: no command pending, merge mode, its EDID's base block
    // in bytes 22 to 149.
    static Bytes vx29EdidBlock();

    // Ids of the device's units whose GUID, in the byte order of the unit's descriptor, is guid:
    // what a host reads from the VideoControl descriptors, without a transfer.
    static std::vector<std::uint32_t> unitsWithGuid(const BenchDevice& device,
                                                    const std::array<std::uint8_t, 16>& guid);
};

}  // namespace Sim

// The extension unit's block decoders take any block the device sends, of any length (each
// copied to the heap at exactly its size, so the address sanitizer sees a read past its end).
// The state decoder, for every model of the table, refuses a short block and leaves the state
// untouched; otherwise every field it reports lies in its documented range. The block accessors
// refuse every byte past the end, and setters read back what they wrote. The video-info codes
// write their output only for a code they know.
#include "controller/DeviceStateDecoder.h"
#include "controller/ExtensionBlock.h"
#include "controller/VideoInfoCodes.h"
#include "core/DeviceModelTable.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace KYTSDK;
using Device::Controller::KytDeviceStateInfo;

// Ends the process through abort, which the fuzzer records as a crash for the current input.
// Unlike assert, it still checks in a build with NDEBUG.
void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

bool zeroOrOne(std::uint32_t value)
{
    return value <= 1;
}

// A state whose every field holds a value no decode gives, to tell a touched field from an untouched one.
KytDeviceStateInfo untouchedState()
{
    KytDeviceStateInfo state;
    state.statusCode = state.width = state.height = state.frameRate = 0xA5A5A5A5;
    state.colorSpace = state.signalCodeA = state.dynamicRange = state.bitDepth = 0xA5A5A5A5;
    state.audioCode = state.audioSampleRate = state.signalCodeB = state.extValue = 0xA5A5A5A5;
    state.signalValid = state.progressive = state.audioFlag = state.extByte = 0xA5;
    // 0xA5 is 165, so a bit that a successful decode skips fails zeroOrOne later instead of
    // passing as 0.
    for (std::uint8_t& bit : state.statusBits) {
        bit = 0xA5;
    }
    for (std::uint8_t& bit : state.extBits) {
        bit = 0xA5;
    }
    return state;
}

// Compares field by field because a byte comparison would also read padding, whose content is
// unspecified. A field added to the structure needs a line here and in untouchedState, or a write
// to it on a refused block goes unnoticed.
bool sameState(const KytDeviceStateInfo& first, const KytDeviceStateInfo& second)
{
    // The bounds 6 and 5 are written out, so they must follow the lengths of statusBits and
    // extBits.
    for (std::size_t index = 0; index < 6; ++index) {
        if (first.statusBits[index] != second.statusBits[index]) {
            return false;
        }
    }
    for (std::size_t index = 0; index < 5; ++index) {
        if (first.extBits[index] != second.extBits[index]) {
            return false;
        }
    }
    return first.statusCode == second.statusCode && first.signalValid == second.signalValid
           && first.width == second.width && first.height == second.height
           && first.progressive == second.progressive && first.frameRate == second.frameRate
           && first.colorSpace == second.colorSpace && first.signalCodeA == second.signalCodeA
           && first.dynamicRange == second.dynamicRange && first.bitDepth == second.bitDepth
           && first.audioCode == second.audioCode && first.audioSampleRate == second.audioSampleRate
           && first.audioFlag == second.audioFlag && first.signalCodeB == second.signalCodeB
           && first.extValue == second.extValue && first.extByte == second.extByte;
}

// Checks a successful decode only. audioCode, extValue and extByte have no limit here, and the
// caller checks audioFlag.
void checkDecodedState(const KytDeviceStateInfo& state)
{
    require(zeroOrOne(state.signalValid) && zeroOrOne(state.progressive));
    // Without a signal the sizes may be zero. With one, a width of 1920 and a height of 0 aborts.
    require(state.signalValid == 0 || (state.width > 0 && state.height > 0 && state.frameRate > 0));
    require(state.statusCode <= 2 && state.colorSpace <= 13 && state.signalCodeA <= 2);
    require(state.dynamicRange <= 2 && state.bitDepth <= 5 && state.audioSampleRate <= 3);
    require(state.signalCodeB <= 4);
    for (const std::uint8_t bit : state.statusBits) {
        require(zeroOrOne(bit));
    }
    for (const std::uint8_t bit : state.extBits) {
        require(zeroOrOne(bit));
    }
}

void checkStateDecoder(const std::vector<std::uint8_t>& block)
{
    for (const DeviceModelRecord& model : deviceModelTable()) {
        // An empty block still gets one byte of storage, while the decoder is told a length of 0.
        const auto copy = std::make_unique<std::uint8_t[]>(block.empty() ? 1 : block.size());
        std::copy(block.begin(), block.end(), copy.get());
        // A new fill for each model keeps the fields written for one model from hiding a skipped
        // field in the next.
        KytDeviceStateInfo state = untouchedState();
        const KytResult result = decodeDeviceState(copy.get(), block.size(), model, state);
        // A block of exactly the required length must decode; one byte less must be refused.
        if (block.size() < deviceStateBlockLength(model)) {
            require(result != 0 && sameState(state, untouchedState()));
            continue;
        }
        // Success must leave audioFlag at its fill value, so the decoder may not write that field.
        require(result == 0 && state.audioFlag == untouchedState().audioFlag);
        checkDecodedState(state);
    }
}

// Only std::out_of_range counts as a refusal. A normal return reaches abort, and another exception
// type leaves the function uncaught.
template <typename Access>
void requireRefused(Access access)
{
    try {
        access();
    } catch (const std::out_of_range&) {
        return;
    }
    std::abort();
}

void checkBlockAccess(const std::vector<std::uint8_t>& bytes)
{
    ExtensionBlock block(7, bytes);
    require(block.size() == bytes.size());
    const std::size_t end = bytes.size();
    requireRefused([&] { return block[end]; });
    requireRefused([&] { block.setBit(end, 0, true); });
    requireRefused([&] { block.setNibble(end, ExtensionBlock::Nibble::Low, 1); });
    // A pair spans three bytes, so with 0 to 2 bytes even offset 0 must be refused.
    if (end < 3) {
        std::int32_t first = 0;
        std::int32_t second = 0;
        requireRefused([&] { block.twelveBitPair(0, first, second); });
        requireRefused([&] { block.setTwelveBitPair(0, 1, 2); });
        return;
    }
    // Values from the block itself, so each run writes other bits.
    const std::int32_t first = bytes[0] | (bytes[1] << 8);
    const std::int32_t second = bytes[1] | (bytes[2] << 8);
    // This is the last offset where a pair fits: with 10 bytes it is 7, covering bytes 7 to 9.
    block.setTwelveBitPair(end - 3, first, second);
    // A masked value cannot be -1, so an accessor that leaves its output unwritten fails the
    // check.
    std::int32_t readFirst = -1;
    std::int32_t readSecond = -1;
    block.twelveBitPair(end - 3, readFirst, readSecond);
    // The inputs have 16 bits and the pair keeps the low 12 of each: bytes 0x34 and 0x12 give
    // 0x1234, read back as 0x234.
    require(readFirst == (first & 0xFFF) && readSecond == (second & 0xFFF));
    const unsigned bit = bytes[0] % 8;
    // Asking for the opposite value means that a setBit that does nothing is caught.
    const bool wanted = !block.bit(0, bit);
    block.setBit(0, bit, wanted);
    require(block.bit(0, bit) == wanted);
    const std::uint8_t keptLow = block.nibble(1, ExtensionBlock::Nibble::Low);
    block.setNibble(1, ExtensionBlock::Nibble::High, bytes[2]);
    // Only the low four bits of the value are stored: 0xAB reads back as 0x0B, with the other half
    // of the byte unchanged.
    require(block.nibble(1, ExtensionBlock::Nibble::High) == (bytes[2] & 0x0F));
    require(block.nibble(1, ExtensionBlock::Nibble::Low) == keptLow);
}

void checkVideoInfoCodes(std::uint8_t code)
{
    constexpr auto kNoFormat = static_cast<KytVideoFormat>(0x5A);
    KytVideoFormat format = kNoFormat;
    const bool formatKnown = VideoInfoCodes::decodeFormat(code, format);
    // Holds both ways: a known code must replace the marker, and an unknown one must leave it.
    require(formatKnown == (format != kNoFormat));
    KytResolution resolution(12345, 54321);
    const bool resolutionKnown = VideoInfoCodes::decodeResolution(code, resolution);
    require(resolutionKnown || (resolution.width == 12345 && resolution.height == 54321));
    KytFrameRate frameRate(12345, 54321);
    const bool frameRateKnown = VideoInfoCodes::decodeFrameRate(code, frameRate);
    require(frameRateKnown || (frameRate.numerator == 12345 && frameRate.denominator == 54321));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Must come before checkStateDecoder, which walks this table.
    buildDeviceModelTable();
    const std::vector<std::uint8_t> block(data, data + size);
    checkStateDecoder(block);
    checkBlockAccess(block);
    for (const std::uint8_t code : block) {
        checkVideoInfoCodes(code);
    }
    return 0;
}

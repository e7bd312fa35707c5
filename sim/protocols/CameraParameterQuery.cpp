/*
 * Rewrites a block after a write so that the next read returns the answer the write selected. The
 * first two written bytes form a key; it may select a stored group, update one and select it, or
 * run the calibration. The answers live in the block itself, so updates last from one write to the
 * next.
 */
#include "sim/protocols/CameraParameterQuery.h"

#include "sim/protocols/StateValues.h"

#include <algorithm>
#include <array>
#include <string>

namespace Sim {

namespace {

using nlohmann::json;

// The byte range is inclusive and applies to both the write and the answer.
struct StoreCommand {
    const char* written;  // "command/item" of the write
    const char* group;    // the answer it updates
    std::size_t firstByte;
    std::size_t lastByte;
};

constexpr std::array<StoreCommand, 3> kStoreCommands = {{
    {"4/3", "3/3", 2, 3},
    {"5/4", "3/4", 11, 16},
    {"6/5", "3/5", 2, 2},
}};

constexpr const char* kStartCalibration = "5/0";
constexpr const char* kWhiteBalanceStatus = "4/1";
constexpr const char* kColorCheckerStatus = "4/2";

std::string keyOf(const Bytes& written)
{
    return std::to_string(written[0]) + "/" + std::to_string(written[1]);
}

// The group's answer, at least size bytes long.
Bytes answerOf(const json& answers, const std::string& group, std::size_t size)
{
    // The group must be present: operator[] on a const json adds nothing.
    const json& answer = answers[group];
    return StateValues::bytesAt(json{{"data", answer}}, "data", std::max(size, answer.size()));
}

void store(json& answers, const StoreCommand& command, const Bytes& written)
{
    Bytes answer = answerOf(answers, command.group, command.lastByte + 1);
    // Bytes outside the range keep their old values. Writing 4, 3, 0x78, 0x14 over the answer 3,
    // 3, 0x40, 0x80 gives 3, 3, 0x78, 0x14, so the header still names the group.
    for (std::size_t index = command.firstByte; index <= command.lastByte; ++index)
        answer[index] = written[index];
    answers[command.group] = answer;
}

void finishCalibration(json& answers)
{
    const Bytes whiteBalance = answerOf(answers, kWhiteBalanceStatus, 3);
    Bytes status = answerOf(answers, kColorCheckerStatus, 3);
    status[0] = 1;
    status[1] = whiteBalance[1];
    status[2] = whiteBalance[2];
    answers[kColorCheckerStatus] = status;
}

}  // namespace

void CameraParameterQuery::answer(json& block)
{
    if (!block.contains("answers") || !block["answers"].is_object())
        return;
    json& answers = block["answers"];
    const Bytes written = StateValues::bytesAt(block, "data", block["data"].size());
    if (written.size() < 2)
        return;
    const std::string key = keyOf(written);
    std::string selected = answers.contains(key) ? key : "";
    for (const StoreCommand& command : kStoreCommands) {
        // The write must reach the last stored byte: 5/4 needs at least 17 bytes. A shorter one
        // stores nothing.
        if (key == command.written && written.size() > command.lastByte) {
            store(answers, command, written);
            selected = command.group;
        }
    }
    // The result goes into group 4/2, which a later write must select before it can be read.
    if (key == kStartCalibration)
        finishCalibration(answers);
    if (!selected.empty()) {
        Bytes data = answerOf(answers, selected, written.size());
        // Cuts a longer answer so the block keeps the length of the write.
        data.resize(written.size());
        block["data"] = data;
    }
}

}  // namespace Sim

/*
 * Finds out whether a sound card is being recorded from by running a short PulseAudio client on
 * the calling thread. Callbacks form a chain: onState asks for the sources once connected,
 * onSource collects those of the card and then asks for the recording streams, and onSourceOutput
 * looks for a stream on a collected source. They share one Question on the stack of
 * isRecordedFrom(), which drives the main loop until the chain finishes or time runs out.
 */
#include "platform/linux/PulseSoundCardRecording.h"

#include "platform/linux/PulseLibrary.h"

#include <set>

namespace KYTSDK::Platform {

namespace {

constexpr char kClientName[] = "kytsdk";
// Where the server's ALSA sources name their card, "/devices/.../sound/card1".
constexpr char kSysfsPathProperty[] = "sysfs.path";

// One question to the server, answered through its callbacks: the card's sources first, then
// the recording streams.
struct Question {
    std::string cardName;
    // Server indices of the card's own sources, which the streams refer to.
    std::set<std::uint32_t> cardSources;
    bool recorded = false;
    // Ends the wait, whether the chain succeeded or failed.
    bool finished = false;
    // Set only when the stream list arrived to its end; otherwise recorded means nothing.
    bool answered = false;
};

// Compares the whole last path component, so "card1" does not match ".../sound/card10". A source
// without the property belongs to no card here.
bool namesCard(const pa_proplist* properties, const std::string& cardName)
{
    const char* const path = PulseLibrary::opened().pa_proplist_gets(properties, kSysfsPathProperty);
    if (path == nullptr)
        return false;
    const std::string text = path;
    const auto slash = text.rfind('/');
    return (slash == std::string::npos ? text : text.substr(slash + 1)) == cardName;
}

// Drops only the caller's reference: the request goes on and its callback still comes.
void release(pa_operation* operation)
{
    if (operation != nullptr)
        PulseLibrary::opened().pa_operation_unref(operation);
}

void onSourceOutput(pa_context*, const pa_source_output_info* info, int endOfList, void* data)
{
    auto* const question = static_cast<Question*>(data);
    // Positive marks the end of the list, negative an error; info carries a stream only when it is
    // 0.
    if (endOfList != 0) {
        question->answered = endOfList > 0;
        question->finished = true;
        return;
    }
    if (info != nullptr && question->cardSources.count(info->source) != 0)
        question->recorded = true;
}

void onSource(pa_context* context, const pa_source_info* info, int endOfList, void* data)
{
    auto* const question = static_cast<Question*>(data);
    if (endOfList < 0) {
        question->finished = true;
        return;
    }
    if (endOfList > 0) {
        // Asked only after the last source, since a stream can be judged only against the complete
        // set. A card with no sources ends up as not recorded, not as unanswered.
        release(PulseLibrary::opened().pa_context_get_source_output_info_list(context, onSourceOutput, data));
        return;
    }
    if (info != nullptr && info->monitor_of_sink == PA_INVALID_INDEX && namesCard(info->proplist, question->cardName))
        question->cardSources.insert(info->index);
}

void onState(pa_context* context, void* data)
{
    auto* const question = static_cast<Question*>(data);
    const pa_context_state_t state = PulseLibrary::opened().pa_context_get_state(context);
    // The states passed through while connecting need no action.
    if (state == PA_CONTEXT_READY)
        release(PulseLibrary::opened().pa_context_get_source_info_list(context, onSource, data));
    else if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED)
        question->finished = true;
}

}  // namespace

PulseSoundCardRecording::PulseSoundCardRecording(std::chrono::milliseconds answerTime)
    : m_answerTime(answerTime)
{
}

std::optional<bool> PulseSoundCardRecording::isRecordedFrom(const std::string& cardName)
{
    if (PulseLibrary::instance() == nullptr)
        return std::nullopt;
    const PulseLibrary& pulse = PulseLibrary::opened();
    pa_mainloop* const loop = pulse.pa_mainloop_new();
    if (loop == nullptr)
        return std::nullopt;
    Question question;
    question.cardName = cardName;
    pa_context* const context = pulse.pa_context_new(pulse.pa_mainloop_get_api(loop), kClientName);
    if (context != nullptr) {
        pulse.pa_context_set_state_callback(context, onState, &question);
        // No autospawn: the check must never start a sound server of its own.
        if (pulse.pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            question.finished = true;
        const auto deadline = std::chrono::steady_clock::now() + m_answerTime;
        while (!question.finished) {
            // Recomputed on every turn, so a stream of events cannot stretch the wait past the
            // deadline. The main loop takes its timeout in microseconds.
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || pulse.pa_mainloop_prepare(loop, static_cast<int>(left.count())) < 0 ||
                pulse.pa_mainloop_poll(loop) < 0 || pulse.pa_mainloop_dispatch(loop) < 0)
                break;
        }
        // Detached first, so that the state change caused by disconnecting does not call onState.
        // The context goes before the loop whose API it uses.
        pulse.pa_context_set_state_callback(context, nullptr, nullptr);
        pulse.pa_context_disconnect(context);
        pulse.pa_context_unref(context);
    }
    pulse.pa_mainloop_free(loop);
    return question.answered ? std::optional<bool>(question.recorded) : std::nullopt;
}

}  // namespace KYTSDK::Platform

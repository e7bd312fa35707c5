#pragma once

#include "controller/KYTDeviceControllerImpl.h"
#include "core/LogScope.h"
#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/ResultCode.h"

#include <exception>
#include <functional>

// The frame of every exported feature method: "Enter", one call of the controller core, the
// method's failure text by its rule, "Leave"; nothing the core throws reaches the caller.
namespace KYTSDK::ExportedCall {

inline constexpr const char* kTag = LogTags::kKytKYTDeviceController;

// The results besides 0 that a method does not log as its failure: most getters keep quiet about
// a feature the model lacks, the video information about a missing input signal.
enum class Withheld { OnlySuccess, NotSupported, NoSignal };

bool isLoggedFailure(KytResult result, Withheld withheld);

// Logs "<failureText> [Exception: <reason>]" at ERROR under the method's name.
void logException(const char* function, const char* failureText, const char* reason);

// Runs call(*core). An exception becomes -1, logged with the failure text; a controller whose
// core could not be built answers -12.
template <typename Call>
KytResult forward(KYTDeviceControllerImpl* core, const char* function, Withheld withheld, const char* failureText,
                  const Call& call)
{
    const LogScope scope(kTag, function, __LINE__);
    KytResult result = ResultCode::kNotOpen;
    try {
        if (core != nullptr)
            result = call(*core);
    } catch (const std::exception& error) {
        logException(function, failureText, error.what());
        return ResultCode::kFailed;
    } catch (...) {
        logException(function, failureText, "unknown");
        return ResultCode::kFailed;
    }
    if (isLoggedFailure(result, withheld))
        KYT_LOG_AS(Log::ERROR, kTag, function, "%s", failureText);
    return result;
}

// A version getter (read: a core member, or any callable of core and text): the core fills a
// fresh text that then replaces the caller's whatever the result, so a failed read never leaves
// an older version behind.
template <typename Read>
KytResult forwardText(KYTDeviceControllerImpl* core, const char* function, KytString& target, const Read& read)
{
    target.setString("");
    return forward(core, function, Withheld::NotSupported, "Failed to get version.",
                   [&](KYTDeviceControllerImpl& impl) {
                       KytString fresh;
                       const KytResult result = std::invoke(read, impl, fresh);
                       target = fresh;
                       return result;
                   });
}

// Closes the core; an exception is logged and dropped, since close and the destructor cannot
// report one.
void closeQuietly(KYTDeviceControllerImpl& core, const char* function) noexcept;

}  // namespace KYTSDK::ExportedCall

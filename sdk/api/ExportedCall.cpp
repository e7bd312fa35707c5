/*
 * Decides which results are logged as failures and writes the exception lines shared by the
 * forwarding template and closeQuietly.
 */
#include "api/ExportedCall.h"

#include "core/ResultCode.h"

namespace KYTSDK::ExportedCall {

bool isLoggedFailure(KytResult result, Withheld withheld)
{
    if (result == ResultCode::kSuccess)
        return false;
    if (withheld == Withheld::NotSupported)
        return result != ResultCode::kNotSupported;
    if (withheld == Withheld::NoSignal)
        return result != ResultCode::kNoSignal;
    // Reached for OnlySuccess, where anything but success is logged.
    return true;
}

void logException(const char* function, const char* failureText, const char* reason)
{
    KYT_LOG_AS(Log::ERROR, kTag, function, "%s [Exception: %s]", failureText, reason);
}

void closeQuietly(KYTDeviceControllerImpl& core, const char* function) noexcept
{
    // An exception leaving this noexcept function would end the process through std::terminate.
    try {
        core.closeDevice();
    } catch (const std::exception& error) {
        logException(function, "Failed to close device.", error.what());
    } catch (...) {
        logException(function, "Failed to close device.", "unknown");
    }
}

}  // namespace KYTSDK::ExportedCall

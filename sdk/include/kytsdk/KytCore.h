#pragma once

#include "kytsdk/KytLog.h"
#include "kytsdk/KytResult.h"
#include "kytsdk/kytsdk_export.h"

namespace KYTSDK {

// Starts and stops the SDK. The application calls init once at start-up and uninit at
// shut-down, from one thread, after it has closed its controllers.
class KYTSDK_EXPORT KytCore {
public:
    KytCore& operator=(const KytCore&);
    KytCore& operator=(KytCore&&) noexcept;

    // "1.35.5.1"; valid for the life of the library.
    static const char* getVersion();

    // Starts the logger (logPath null or empty: standard output), writes the version banner,
    // initialises GStreamer and HID access and starts the SDK's main-loop thread.
    // 0 on success (a second call changes nothing and answers 0); -1 when GStreamer cannot start.
    static KytResult init(Log::KytLogLevel level, Log::KytLogType type, const char* logPath);

    // Stops the main-loop thread and the logger (its queue drained first). GStreamer stays
    // initialised, so that a later init can use it again. Not from an SDK callback.
    static void uninit();
};

}  // namespace KYTSDK

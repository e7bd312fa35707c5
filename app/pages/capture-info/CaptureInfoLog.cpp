/*
 * Holds the single definition of the logging category its header declares.
 */
#include "pages/capture-info/CaptureInfoLog.h"

// Logging rules match this quoted name, not the variable's.
Q_LOGGING_CATEGORY(lcCaptureInfo, "ordwell.pages.capture", QtInfoMsg)

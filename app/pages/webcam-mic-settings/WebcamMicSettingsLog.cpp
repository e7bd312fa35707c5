/*
 * Defines the log category, whose default threshold of info leaves debug output off.
 */
#include "pages/webcam-mic-settings/WebcamMicSettingsLog.h"

Q_LOGGING_CATEGORY(lcWebcamMicSettings, "ordwell.pages.webcam-mic-settings", QtInfoMsg)

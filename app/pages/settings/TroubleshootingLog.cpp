/*
 * Defines the recording's logging category; its debug messages are off by default.
 */
#include "pages/settings/TroubleshootingLog.h"

Q_LOGGING_CATEGORY(lcTroubleshooting, "ordwell.pages.settings.recording", QtInfoMsg)

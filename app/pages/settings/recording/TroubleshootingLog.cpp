/*
 * Defines the shared logging category, with info as its default threshold.
 */
#include "pages/settings/recording/TroubleshootingLog.h"

Q_LOGGING_CATEGORY(lcTroubleshooting, "ordwell.pages.settings.recording", QtInfoMsg)

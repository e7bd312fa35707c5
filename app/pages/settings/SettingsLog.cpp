/*
 * Defines the log category of the settings pages.
 */
#include "pages/settings/SettingsLog.h"

// Debug messages stay off unless a logging rule enables them.
Q_LOGGING_CATEGORY(lcSettings, "ordwell.pages.settings", QtInfoMsg)

#pragma once

#include <QLoggingCategory>

// Diagnostic lines of the services below the pages ("ordwell.services"); debug is off by default.
Q_DECLARE_LOGGING_CATEGORY(lcServices)

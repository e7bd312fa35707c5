#pragma once

#include <QLoggingCategory>

// Diagnostic lines of the application shell ("ordwell.shell"); debug is off by default.
Q_DECLARE_LOGGING_CATEGORY(lcShell)

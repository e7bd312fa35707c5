#pragma once

#include <QLoggingCategory>

// Diagnostic lines of the troubleshooting log recording; debug is off unless the rules turn it
// on.
Q_DECLARE_LOGGING_CATEGORY(lcTroubleshooting)

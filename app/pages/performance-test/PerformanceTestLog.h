#pragma once

#include <QLoggingCategory>

// Diagnostics of the VX92 performance test and its throughput meters; debug is off unless the
// rules turn it on.
Q_DECLARE_LOGGING_CATEGORY(lcPerformanceTest)

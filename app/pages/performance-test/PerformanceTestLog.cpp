/*
 * Defines the logging category; by default messages from info level upwards get through.
 */
#include "pages/performance-test/PerformanceTestLog.h"

Q_LOGGING_CATEGORY(lcPerformanceTest, "ordwell.pages.performance", QtInfoMsg)

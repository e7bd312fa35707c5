#pragma once

#include <QLoggingCategory>

// Diagnostics of the capture device-information pages; debug is off unless the rules turn it on.
Q_DECLARE_LOGGING_CATEGORY(lcCaptureInfo)

#pragma once

#include <QLoggingCategory>

// Diagnostics of the webcam information pages: the autofocus helper's library steps at info.
Q_DECLARE_LOGGING_CATEGORY(lcWebcamInfo)

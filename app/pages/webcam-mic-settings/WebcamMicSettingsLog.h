#pragma once

#include <QLoggingCategory>

// Diagnostics of the webcam and microphone settings pages: the firmware answers.
Q_DECLARE_LOGGING_CATEGORY(lcWebcamMicSettings)

/*
 * Defines the webcam pages' logging category, enabled from info level upwards by default.
 */
#include "pages/webcam-info/WebcamInfoLog.h"

Q_LOGGING_CATEGORY(lcWebcamInfo, "ordwell.pages.webcam", QtInfoMsg)

#pragma once

#include "pages/PageCreators.h"

// The page creators of each family, defined in the family's folder; the page factory
// joins them. A family that brings pages adds its table here and in the factory's list.

// The capture device-information family.
const PageCreatorTable& captureInfoPages();

// The lighting pages.
const PageCreatorTable& lightingPages();

// The VX92 performance test.
const PageCreatorTable& performanceTestPages();

// The webcam device-information family.
const PageCreatorTable& webcamInfoPages();

// The settings page's members of the capture models, groups A and B.
const PageCreatorTable& captureSettingsPages();

// The settings page's members of the webcams and microphones.
const PageCreatorTable& webcamMicSettingsPages();

// The microphones' information pages.
const PageCreatorTable& microphoneInfoPages();

#pragma once

#include <QString>

// The English name of a two-letter country code in any letter case; "Unknown Country" for a
// code that is not one.
QString countryNameOfCode(const QString& code);

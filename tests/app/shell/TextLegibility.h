#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What a user cannot read of the texts a window shows: each visible label, button, check box,
// radio button and combo box whose text stands out from what is drawn behind it by less than
// kMinimumContrast (measured on the window's rendered pixels, for enabled widgets), or needs
// more width or height than the widget gives it. Each fault names the widget by its object
// path below the window and gives the figures.
namespace TextLegibility {

constexpr double kMinimumContrast = 1.5;

// Scrolls each scroll area of the window to bring a widget into view before it is measured.
// within: only the texts of that part of the window, which covers the rest; null for all.
QStringList faults(QWidget& window, const QWidget* within = nullptr);

// The contrast ratio of two opaque colours, 1 to 21.
double contrast(unsigned int rgb1, unsigned int rgb2);

}  // namespace TextLegibility

#pragma once

#include <QString>

// The style sheets of the webcam pages' form, one per kind of widget.
namespace WebcamStyles {

QString page();
QString scrollArea();
QString sectionIcon();
QString sectionLine();
QString sectionTitle();
QString expandBar();
QString collapseButton();
QString sectionBody();
QString rowLabel();
QString dimmableLabel();
QString helpButton();
QString refreshButton();
QString restoreButton();
QString infoButton();
QString slider();
QString advancedSlider();
QString whiteBalanceSlider();
QString combo();
QString switchBox();
QString dimmableSwitch();
QString actionButton();

} // namespace WebcamStyles

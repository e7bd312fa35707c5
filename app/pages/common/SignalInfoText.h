#pragma once

#include "kytsdk/KytDeviceStateInfo.h"

#include <QString>

// The two input lines of a device-information page, built from one device-state record: the
// video format ("3840x2160p / 59.94 Hz(FPS) / 10 bit / HDR") and the audio sampling rate.
class SignalInfoText {
public:
    static QString video(const KYTSDK::Device::Controller::KytDeviceStateInfo& state);
    static QString audio(const KYTSDK::Device::Controller::KytDeviceStateInfo& state);

    // The PCIe cards report whole frames per second ("60.0 Hz(FPS)"), and their audio line
    // reads "N/A" whenever there is no picture.
    static QString cardVideo(const KYTSDK::Device::Controller::KytDeviceStateInfo& state);
    static QString cardAudio(const KYTSDK::Device::Controller::KytDeviceStateInfo& state);

    // Boxes that report no dynamic range: the line ends at the depth, or at the rate where
    // the depth is not one of the five codes ("1920x1080p / 60 Hz(FPS) / 8 bit").
    static QString videoWithoutRange(const KYTSDK::Device::Controller::KytDeviceStateInfo& state);
    // The same with the rate to one decimal, zeros kept ("60.0", "59.9").
    static QString videoWithoutRangeOneDecimal(const KYTSDK::Device::Controller::KytDeviceStateInfo& state);

private:
    static QString videoWithRate(const KYTSDK::Device::Controller::KytDeviceStateInfo& state, const QString& rate);
    static QString videoWithRateNoRange(const KYTSDK::Device::Controller::KytDeviceStateInfo& state,
                                        const QString& rate);
};

#pragma once

#include "services/TorvModel.h"

#include <QList>
#include <QString>

class SoftwareInfoApi;

// How one member of the webcam and microphone settings family differs from the others.
struct WebcamMicSettingsRow {
    // The one form, with the firmware update button and its badge, or without both (the
    // sections below move up).
    enum class Form { WithFirmwareUpdate, WithoutFirmwareUpdate };
    // What the page does with the controller the registry hands out for the model's key.
    enum class Controller {
        Required,     // kept; without it the page stops after the lookup
        VersionOnly,  // kept to read the version; everything runs without it
        Dropped       // looked up, not kept
    };
    enum class VersionSource {
        ApVersion,       // the controller's AP version
        UsbVideoSource,  // the release number of the USB device behind the video source
        UsbAudioSource   // the same behind the audio source
    };
    enum class VersionShape {
        AsRead,
        SecondAndFourth  // "%1.%2" of the second and fourth parts, when there are more than three
    };

    using FirmwareQuery = void (SoftwareInfoApi::*)(QString currentVersion);

    TORV_DEVICE_TYPE type;
    const char* pageClass;  // "Widget<model>Settings": the context of the page's texts
    Form form;
    Controller controller;
    VersionSource versionSource;
    VersionShape versionShape;
    // The version is read once more 3000 ms after the page is built when it holds "0.0.0".
    bool rereadsZeroVersion;
    FirmwareQuery firmwareQuery;  // null: no firmware check
    const char* firmwareDebugText;
    const char* feedbackModel;  // the model name the feedback form receives

    // The reference member: its context holds the texts the family shares.
    static constexpr const char* kFamilyContext = "WidgetKM87Settings";
    static constexpr int kRereadDelayMs = 3000;

    const TorvModel& model() const;
    // "btn<model>FWUpdate".
    QString updateButtonName() const;
    // The version as this member shows and sends it.
    QString shownVersion(const QString& read) const;

    static const QList<WebcamMicSettingsRow>& rows();
    // The row of a model; the program stops on a model the family does not hold.
    static const WebcamMicSettingsRow& of(TORV_DEVICE_TYPE type);
};

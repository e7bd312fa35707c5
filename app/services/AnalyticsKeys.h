/*
 * Fixes the texts that usage events go out under, and the subset that passes once a day. Each
 * constant is spelled like its text, so a sender that uses the constant cannot misspell what is
 * sent. DelegateGoogleAnalyticsV4 looks an event's name up in the list at the bottom and keeps the
 * names it has let through in the settings store. Event names and parameter names share one type,
 * so the compiler does not notice when one is passed for the other.
 */
#pragma once

#include <QString>
#include <QStringList>

// Names of the usage events and of their parameters, shared by every sender. The
// analytics service groups events by these exact texts, letter case included.
namespace AnalyticsKeys {

// Inline gives the program one object per name however many sources include the header. The names
// stand in character-code order, capitals before small letters, so CPU comes ahead of
// CaptureCardModel.
inline const QString AppLanguage = QStringLiteral("AppLanguage");
// This text is also what the stored day list holds. If it changes, a mark made earlier that day no
// longer matches and the event passes a second time; the same goes for the other names in
// OncePerDayEvents.
inline const QString AppVersion = QStringLiteral("AppVersion");
inline const QString AudioInfo = QStringLiteral("AudioInfo");
inline const QString CPU = QStringLiteral("CPU");
inline const QString CaptureCardModel = QStringLiteral("CaptureCardModel");
inline const QString CheckAppDownloadCount = QStringLiteral("CheckAppDownloadCount");
inline const QString CheckAppInstallCount = QStringLiteral("CheckAppInstallCount");
inline const QString CheckAppUpdateCount = QStringLiteral("CheckAppUpdateCount");
inline const QString CheckFwDownloadCount = QStringLiteral("CheckFwDownloadCount");
inline const QString CheckFwInstallCount = QStringLiteral("CheckFwInstallCount");
inline const QString CheckFwUpdateCount = QStringLiteral("CheckFwUpdateCount");
inline const QString ClickFAQCount = QStringLiteral("ClickFAQCount");
inline const QString ClickFeedbackCount = QStringLiteral("ClickFeedbackCount");
inline const QString Country = QStringLiteral("Country");
inline const QString EnableDebugModeCount = QStringLiteral("EnableDebugModeCount");
inline const QString HdcpDetection = QStringLiteral("HdcpDetection");
inline const QString HdcpVideoAudioSource = QStringLiteral("HdcpVideoAudioSource");
inline const QString HdcpXSource = QStringLiteral("HdcpXSource");
// HdmiInCount, LineInCount and MicInCount are in OncePerDayEvents; the Check and Click counts are
// not, so repeats of those are queued.
inline const QString HdmiInCount = QStringLiteral("HdmiInCount");
inline const QString HdmiInVolume = QStringLiteral("HdmiInVolume");
inline const QString HdmiVersion = QStringLiteral("HdmiVersion");
inline const QString HeadphoneVolume = QStringLiteral("HeadphoneVolume");
inline const QString LineInCount = QStringLiteral("LineInCount");
inline const QString LineInVolume = QStringLiteral("LineInVolume");
inline const QString MicInCount = QStringLiteral("MicInCount");
inline const QString MicVolume = QStringLiteral("MicVolume");
inline const QString MobileTabletMode = QStringLiteral("MobileTabletMode");
inline const QString OccupyApp = QStringLiteral("OccupyApp");
inline const QString PerformanceResetCount = QStringLiteral("PerformanceResetCount");
inline const QString Platform = QStringLiteral("Platform");
inline const QString RelinkScalerMode = QStringLiteral("RelinkScalerMode");
inline const QString Result = QStringLiteral("Result");
// Of the Rgb names, only RgbBrightness and RgbSpeed are limited to one event a day.
inline const QString RgbBrightness = QStringLiteral("RgbBrightness");
inline const QString RgbCustomColor = QStringLiteral("RgbCustomColor");
inline const QString RgbEffect = QStringLiteral("RgbEffect");
inline const QString RgbModel = QStringLiteral("RgbModel");
inline const QString RgbSpeed = QStringLiteral("RgbSpeed");
inline const QString SupportEncoderIndex = QStringLiteral("SupportEncoderIndex");
inline const QString SystemInfoPC = QStringLiteral("SystemInfoPC");
inline const QString SystemLanguage = QStringLiteral("SystemLanguage");
inline const QString User = QStringLiteral("User");
inline const QString VRRDetection = QStringLiteral("VRRDetection");
inline const QString Value = QStringLiteral("Value");
inline const QString VideoInfo = QStringLiteral("VideoInfo");

// Event names that the usage queue sends at most once per calendar day.
inline const QStringList OncePerDayEvents{
    AppVersion, User, CaptureCardModel, SystemInfoPC, HdmiInCount, LineInCount,
    MicInCount, HdmiInVolume, LineInVolume, HeadphoneVolume, MicVolume, RgbSpeed,
    RgbBrightness, AppLanguage, VideoInfo, AudioInfo, RelinkScalerMode};

} // namespace AnalyticsKeys

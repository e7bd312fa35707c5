/*
 * Pins the texts of the analytics keys and the list of events sent once per day. The key check is
 * data-driven: Qt Test calls the _data function first, then runs the test of the same name once
 * for each row it added. The daily list is compared as a whole in a test of its own. Expected
 * texts are literals, so a constant whose value changes fails here even if the code using it still
 * compiles.
 */
#include "services/AnalyticsKeys.h"

#include <QtTest>

class TestAnalyticsKeys : public QObject {
    Q_OBJECT

private slots:
    void constantHoldsItsName_data()
    {
        // The column names and types must match the QFETCH lines of the test, and each row streams
        // its values in this column order.
        QTest::addColumn<QString>("constant");
        QTest::addColumn<QString>("expected");
        // Each pair refers to the constant itself and sets the text it must hold beside it. A new
        // key is covered only once it has a pair here.
        const std::pair<const QString&, const char*> table[] = {
            {AnalyticsKeys::AppLanguage, "AppLanguage"}, {AnalyticsKeys::AppVersion, "AppVersion"},
            {AnalyticsKeys::AudioInfo, "AudioInfo"}, {AnalyticsKeys::CPU, "CPU"},
            {AnalyticsKeys::CaptureCardModel, "CaptureCardModel"},
            {AnalyticsKeys::CheckAppDownloadCount, "CheckAppDownloadCount"},
            {AnalyticsKeys::CheckAppInstallCount, "CheckAppInstallCount"},
            {AnalyticsKeys::CheckAppUpdateCount, "CheckAppUpdateCount"},
            {AnalyticsKeys::CheckFwDownloadCount, "CheckFwDownloadCount"},
            {AnalyticsKeys::CheckFwInstallCount, "CheckFwInstallCount"},
            {AnalyticsKeys::CheckFwUpdateCount, "CheckFwUpdateCount"},
            {AnalyticsKeys::ClickFAQCount, "ClickFAQCount"},
            {AnalyticsKeys::ClickFeedbackCount, "ClickFeedbackCount"}, {AnalyticsKeys::Country, "Country"},
            {AnalyticsKeys::EnableDebugModeCount, "EnableDebugModeCount"},
            {AnalyticsKeys::HdcpDetection, "HdcpDetection"},
            {AnalyticsKeys::HdcpVideoAudioSource, "HdcpVideoAudioSource"},
            {AnalyticsKeys::HdcpXSource, "HdcpXSource"}, {AnalyticsKeys::HdmiInCount, "HdmiInCount"},
            {AnalyticsKeys::HdmiInVolume, "HdmiInVolume"}, {AnalyticsKeys::HdmiVersion, "HdmiVersion"},
            {AnalyticsKeys::HeadphoneVolume, "HeadphoneVolume"}, {AnalyticsKeys::LineInCount, "LineInCount"},
            {AnalyticsKeys::LineInVolume, "LineInVolume"}, {AnalyticsKeys::MicInCount, "MicInCount"},
            {AnalyticsKeys::MicVolume, "MicVolume"}, {AnalyticsKeys::MobileTabletMode, "MobileTabletMode"},
            {AnalyticsKeys::OccupyApp, "OccupyApp"},
            {AnalyticsKeys::PerformanceResetCount, "PerformanceResetCount"},
            {AnalyticsKeys::Platform, "Platform"}, {AnalyticsKeys::RelinkScalerMode, "RelinkScalerMode"},
            {AnalyticsKeys::Result, "Result"}, {AnalyticsKeys::RgbBrightness, "RgbBrightness"},
            {AnalyticsKeys::RgbCustomColor, "RgbCustomColor"}, {AnalyticsKeys::RgbEffect, "RgbEffect"},
            {AnalyticsKeys::RgbModel, "RgbModel"}, {AnalyticsKeys::RgbSpeed, "RgbSpeed"},
            {AnalyticsKeys::SupportEncoderIndex, "SupportEncoderIndex"},
            {AnalyticsKeys::SystemInfoPC, "SystemInfoPC"}, {AnalyticsKeys::SystemLanguage, "SystemLanguage"},
            {AnalyticsKeys::User, "User"}, {AnalyticsKeys::VRRDetection, "VRRDetection"},
            {AnalyticsKeys::Value, "Value"}, {AnalyticsKeys::VideoInfo, "VideoInfo"},
        };
        // The expected text is also the row's name, so a failure names the key: a wrong value in
        // AppVersion is reported under "AppVersion".
        for (const auto& [constant, expected] : table)
            QTest::newRow(expected) << constant << QString::fromLatin1(expected);
    }

    void constantHoldsItsName()
    {
        QFETCH(QString, constant);
        QFETCH(QString, expected);
        QCOMPARE(constant, expected);
    }

    // QStringList equality compares length, order and text, so swapping two events fails as surely
    // as dropping one.
    void oncePerDayListHoldsTheSeventeenDailyEvents()
    {
        const QStringList daily{"AppVersion", "User", "CaptureCardModel", "SystemInfoPC", "HdmiInCount",
                                "LineInCount", "MicInCount", "HdmiInVolume", "LineInVolume",
                                "HeadphoneVolume", "MicVolume", "RgbSpeed", "RgbBrightness",
                                "AppLanguage", "VideoInfo", "AudioInfo", "RelinkScalerMode"};
        QCOMPARE(AnalyticsKeys::OncePerDayEvents, daily);
        // Reached only when the lists are equal, since a failed QCOMPARE returns from the test. It
        // states outright that HDCP detection is not limited to once per day.
        QVERIFY(!AnalyticsKeys::OncePerDayEvents.contains(AnalyticsKeys::HdcpDetection));
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestAnalyticsKeys)
#include "test_analytics_keys.moc"

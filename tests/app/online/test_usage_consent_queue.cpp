#include "ManualProgramTime.h"
#include "SettingsFolder.h"

#include "online/DlgUEImproveMessageBox.h"
#include "online/UsageConsent.h"
#include "services/DelegateGoogleAnalyticsV4.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QtTest>

// The program's own usage queue and the consent boxes that steer it. Its posts would go to the
// real service, so its timer runs in virtual time that the test never moves on: nothing is
// sent, and what the queue does shows in its timer.
class TestUsageConsentQueue : public QObject {
    Q_OBJECT

private slots:
    // The queue reads its keys and the first-run flag once, at its creation.
    void initTestCase()
    {
        m_settings.writeFile("FirstExecuteProgram=true\nAgreeUecImprovement=true\n"
                             "GAV4_MEASUREMENT_ID=G-TEST123456\nGAV4_API_SECRET=secret\n");
        DelegateGoogleAnalyticsV4::instance();
    }

    void postsWaitForTheFirstRunAnswerThenLeaveEvery1500Ms()
    {
        DelegateGoogleAnalyticsV4* queue = DelegateGoogleAnalyticsV4::instance();
        queue->logEvent(QStringLiteral("HdcpDetection"), {{QStringLiteral("Result"), QStringLiteral("Off")}});
        QCOMPARE(queue->queuedEventCount(), 1);
        QVERIFY(!queue->isSendTimerActive());

        DlgUEImproveMessageBox consent;
        consent.show();
        QVERIFY(!queue->isSendTimerActive());
        QCOMPARE(queue->queuedEventCount(), 1);
        consent.findChild<QCheckBox*>("cbAgree")->click();
        QVERIFY(!queue->isSendTimerActive());
        consent.findChild<QPushButton*>("btnOk")->click();
        QVERIFY(!consent.isVisible());

        QVERIFY(queue->isSendTimerActive());
        QCOMPARE(queue->sendTimerInterval(), 1500);
        QCOMPARE(queue->queuedEventCount(), 1);

        // Withdrawn from a consent box later on: what waits is not sent.
        storeUsageConsent(false);
        QCOMPARE(queue->queuedEventCount(), 0);
        QVERIFY(!queue->isSendTimerActive());
    }

    // A no that the store cannot keep (a folder where the file should be reads as the absent
    // default, yes) is kept all the same: no event is taken after it, until a yes.
    void aNoTheStoreCannotKeepIsKept()
    {
        QVERIFY(QFile::remove(m_settings.settingsFile()));
        QVERIFY(QDir().mkpath(m_settings.settingsFile()));
        DelegateGoogleAnalyticsV4* queue = DelegateGoogleAnalyticsV4::instance();
        storeUsageConsent(false);
        queue->logEvent(QStringLiteral("HdcpDetection"), {});
        QCOMPARE(queue->queuedEventCount(), 0);
        storeUsageConsent(true);
        queue->logEvent(QStringLiteral("HdcpDetection"), {});
        QCOMPARE(queue->queuedEventCount(), 1);
    }

private:
    SettingsFolder m_settings;
    ManualProgramTime m_time;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestUsageConsentQueue)
#include "test_usage_consent_queue.moc"

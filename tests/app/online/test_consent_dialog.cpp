/*
 * Checks that a consent dialog writes its check box straight into the shared CommonSettingManager,
 * and that merely building the dialog already withdraws consent. Before each case init() makes a
 * fresh SettingsFolder and then puts the singleton back to its defaults, where consent is expected
 * to be on, so a stored refusal can be told from an untouched setting. The cases find the widgets
 * by object name, drive them with clicks or sent events, and read the setting back.
 */
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "online/DlgUEImproveMessageBox.h"
#include "online/UsageConsent.h"
#include "services/CommonSettingManager.h"
#include "services/NetworkEndpoints.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

class TestConsentDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_catalogues.install(LanguageCatalogues::English); }
    void init()
    {
        m_settings = std::make_unique<SettingsFolder>();
        CommonSettingManager::instance()->initDefaults();
    }

    void buildingStoresNoConsent()
    {
        // Consent has to be on here, or the check after the construction would pass even if the
        // constructor stored nothing.
        QVERIFY(CommonSettingManager::instance()->getAgreeUecImprovement());
        DlgUEImproveMessageBox dialog;
        QVERIFY(!CommonSettingManager::instance()->getAgreeUecImprovement());
        QVERIFY(!dialog.findChild<QCheckBox*>("cbAgree")->isChecked());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Information"));
        QCOMPARE(dialog.findChild<QLabel*>("label_3")->text(),
                 QStringLiteral("Agree to share anonymous usage data to help improve Ordwell."));
        QCOMPARE(dialog.windowFlags(), Qt::Dialog | Qt::FramelessWindowHint);
        // The box was left unchecked, so ending through btnOk must leave the refusal in place.
        QCOMPARE(runModal(dialog, "User Experience Improvement Program", "btnOk"), 0);
        QVERIFY(!CommonSettingManager::instance()->getAgreeUecImprovement());
    }

    void aClickOnTheSentenceStoresAtOnce()
    {
        DlgUEImproveMessageBox dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* box = dialog.findChild<QCheckBox*>("cbAgree");
        const auto* sentence = dialog.findChild<QLabel*>("label_3");
        // mouseClick() wants a point in the box's own coordinates: the label's centre goes up to
        // the dialog, then down into the box. The click toggles only if the box reaches over the
        // label.
        const QPoint onTheSentence = box->mapFrom(&dialog, sentence->mapTo(&dialog, sentence->rect().center()));
        QTest::mouseClick(box, Qt::LeftButton, {}, onTheSentence);
        QVERIFY(box->isChecked());
        QVERIFY(CommonSettingManager::instance()->getAgreeUecImprovement());
        QTest::mouseClick(box, Qt::LeftButton, {}, onTheSentence);
        QVERIFY(!CommonSettingManager::instance()->getAgreeUecImprovement());
        dialog.findChild<QPushButton*>("btnClose")->click();
        QVERIFY(!dialog.isVisible());
        QVERIFY(!CommonSettingManager::instance()->getAgreeUecImprovement());
    }

    void learnMoreOpensThePrivacyPolicy()
    {
        UrlCatcher browser;
        DlgUEImproveMessageBox dialog;
        dialog.show();
        dialog.findChild<QPushButton*>("btnLearnMore")->click();
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(NetworkEndpoints::current().makerSite + "/app_privacy/privacy_policy.html")});
        QVERIFY(dialog.isVisible());
        QVERIFY(!CommonSettingManager::instance()->getAgreeUecImprovement());
    }

    void theLinkTurnsTheDialogsCursor()
    {
        DlgUEImproveMessageBox dialog;
        auto* link = dialog.findChild<QPushButton*>("btnLearnMore");
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(link, &enter);
        QCOMPARE(dialog.cursor().shape(), Qt::PointingHandCursor);
        // A cursor set on the link itself would set this attribute, so the hand must come from the
        // dialog.
        QVERIFY(!link->testAttribute(Qt::WA_SetCursor));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(link, &leave);
        QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
    }

    void storeUsageConsentWritesTheSetting()
    {
        // Refusal goes first: consent is on after init(), so storing true alone would prove
        // nothing.
        storeUsageConsent(false);
        QVERIFY(!CommonSettingManager::instance()->getAgreeUecImprovement());
        storeUsageConsent(true);
        QVERIFY(CommonSettingManager::instance()->getAgreeUecImprovement());
    }

private:
    LanguageCatalogues m_catalogues;
    std::unique_ptr<SettingsFolder> m_settings;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestConsentDialog)
#include "test_consent_dialog.moc"

#include "GroupBMembers.h"
#include "LongWait.h"
#include "ModelSets.h"
#include "SettingsPageFixture.h"
#include "ShellTestSupport.h"

#include "kytsdk/KytString.h"
#include "online/DlgFeedback.h"
#include "online/UsageConsent.h"
#include "online/WidgetSoftwareUpgrade.h"
#include "pages/common/PageRoutines.h"
#include "services/CommonSettingManager.h"
#include "services/SettingsFile.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "pages/settings/CompatibilityLauncher.h"
#include "widgets/DlgTipMessageBox.h"
#include "shell/LanguageCatalogues.h"
#include "AppBench.h"

#include "sim/Bench.h"
#include "sim/BenchHost.h"
#include "sim/CallLog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLockFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

namespace {

using Controller = PageDevice::Controller;
using Read = KYTSDK::KytResult (Controller::*)(KYTSDK::KytString&);
using GroupBMembers::Member;

QString versionOf(TORV_DEVICE_TYPE type, const QString& id, Read read)
{
    QString key = ModelSets::settingsPageRowOf(type).deviceKey();
    Controller* controller = UtilityToolSdkManager::instance()->openDevice(key, id, QString());
    if (!controller)
        qFatal("no controller for %d", int(type));
    KYTSDK::KytString text;
    (controller->*read)(text);
    return QString::fromUtf8(text.getString());
}

Read readNamed(const QString& name)
{
    if (name == u"main")
        return &Controller::getMainVersion;
    if (name == u"sub")
        return &Controller::getSubVersion;
    if (name == u"third")
        return &Controller::getThirdVersion;
    return &Controller::getAPVersion;
}

// The label a format gives with the reads it names, each as the device's controller reads it.
QString expectedLabel(TORV_DEVICE_TYPE type, const QString& id, const QString& format, const QStringList& reads)
{
    QString label = format;
    for (int index = reads.size(); index >= 1; --index)
        label.replace(QStringLiteral("%%1").arg(index), versionOf(type, id, readNamed(reads[index - 1])));
    return label;
}

bool hasSlot(const QObject& page, const char* signature)
{
    return page.metaObject()->indexOfSlot(signature) >= 0;
}

// The slot that only the members with the application's own update row have: the form's button
// is connected to it by name.
const char* const kOwnSlots[] = {"on_btnSoftwareUpdate_clicked()"};
const char* const kCommonSlots[] = {"on_btnFAQ_clicked()", "on_btnFeedback_clicked()",
                                    "on_cbAgreeUecImprovement_clicked(bool)", "on_btnLearnMore_clicked()",
                                    "onSoftwareLanguageChanged(int)", "onResultLatestFW(bool,QStringList)"};

void addMemberRows()
{
    QTest::addColumn<int>("type");
    for (const Member& member : GroupBMembers::all())
        QTest::newRow(member.model) << int(member.type);
}

} // namespace

class TestGroupBSettingsPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        GroupBMembers::setUp(m_fixture);
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        for (const Member& member : GroupBMembers::all())
            QTRY_VERIFY2_WITH_TIMEOUT(!GroupBMembers::idOf(member.type, member.serial).isEmpty(), member.model,
                kLongWaitMs);
    }

    void init()
    {
        m_fixture.reset();
        CommonSettingManager::instance()->setSoftwareLanguage(0);
        storeUsageConsent(true);
    }

    void cleanup() { m_fixture.tearDown(); }

    // Each member builds its form with its own geometry, names its firmware button after its
    // model and shows its firmware parts in its own format.
    // Every group B model has its member here: one the list lacks fails by its key.
    void membersAreEveryGroupBModel()
    {
        ModelSets::Keys listed;
        for (const GroupBMembers::Member& member : GroupBMembers::all())
            listed.insert(ModelSets::keyOf(member.type));
        const QByteArray gap = ModelSets::gap(ModelSets::ofFamily(TorvPageFamily::CaptureGroupB), listed);
        QVERIFY2(gap.isEmpty(), gap.constData());
    }

    void eachMemberShowsItsForm_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("contentHeight");
        QTest::addColumn<QRect>("help");
        QTest::addColumn<int>("uecY");
        QTest::addColumn<int>("copyRightY");
        QTest::addColumn<int>("faqY");
        QTest::addColumn<int>("troubleHeight");  // 0: no compatibility section
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("reads");
        const QRect fullHelp(0, 630, 566, 396);
        const QRect shortHelp(0, 630, 566, 170);
        const QStringList apMainSub{"ap", "main", "sub"};
        const QStringList apMainSubThird{"ap", "main", "sub", "third"};
        const QStringList apMain{"ap", "main"};
        const QString two = QStringLiteral("%1 (%2)");
        const QString three = QStringLiteral("%1 (%2 / %3)");
        const QString four = QStringLiteral("%1 (%2 / %3 / %4)");
        QTest::newRow("VX48Pro") << int(TORV_DEVICE_VX48Pro) << 1183 << fullHelp << 1040 << 1140 << 79 << 73 << true
                                 << true << three << apMainSub;
        QTest::newRow("VX62G2") << int(TORV_DEVICE_VX62G2) << 1183 << fullHelp << 1040 << 1140 << 79 << 73 << true
                                << true << three << apMainSub;
        QTest::newRow("VX83V2") << int(TORV_DEVICE_VX83V2) << 1183 << fullHelp << 1040 << 1140 << 79 << 73 << true
                                << true << three << apMainSub;
        QTest::newRow("VX29") << int(TORV_DEVICE_VX29) << 1170 << QRect(0, 630, 566, 380) << 1040 << 1130 << 79 << 75
                              << true << true << four << apMainSubThird;
        QTest::newRow("VX83") << int(TORV_DEVICE_VX83) << 1183 << fullHelp << 1040 << 1140 << 79 << 73 << true << true
                              << four << apMainSubThird;
        QTest::newRow("NQ24G2") << int(TORV_DEVICE_NQ24G2) << 1183 << fullHelp << 1040 << 1140 << 70 << 73 << true
                                << true << two << apMain;
        QTest::newRow("VX46G2") << int(TORV_DEVICE_VX46G2) << 970 << QRect(0, 635, 566, 170) << 835 << 930 << 79 << 73
                                << false << true << two << QStringList{"ap", "sub"};
        QTest::newRow("VX48") << int(TORV_DEVICE_VX48) << 970 << shortHelp << 830 << 930 << 79 << 73 << false << true
                              << four << apMainSubThird;
        QTest::newRow("VX62") << int(TORV_DEVICE_VX62) << 870 << QRect(0, 535, 566, 170) << 735 << 830 << 79 << 0
                              << false << true << two << apMain;
        QTest::newRow("NQ24") << int(TORV_DEVICE_NQ24) << 870 << QRect(0, 535, 566, 170) << 735 << 830 << 79 << 0
                              << false << true << QStringLiteral("%1") << QStringList{"ap"};
        QTest::newRow("VX27") << int(TORV_DEVICE_VX27) << 860 << QRect(0, 525, 566, 170) << 720 << 810 << 79 << 0
                              << false << true << two << apMain;
        QTest::newRow("VX64PRO") << int(TORV_DEVICE_VX64PRO) << 630 << QRect(0, 313, 566, 164) << 502 << 593 << 79
                                 << 0 << false << false << QStringLiteral("%1") << QStringList{"ap"};
        QTest::newRow("VX64") << int(TORV_DEVICE_VX64) << 630 << QRect(0, 313, 566, 164) << 502 << 593 << 79 << 0
                              << false << false << QStringLiteral("%1") << QStringList{"ap"};
    }

    void eachMemberShowsItsForm()
    {
        QFETCH(int, type);
        QFETCH(int, contentHeight);
        QFETCH(QRect, help);
        QFETCH(int, uecY);
        QFETCH(int, copyRightY);
        QFETCH(int, faqY);
        QFETCH(int, troubleHeight);
        QFETCH(bool, recording);
        QFETCH(bool, panel);
        QFETCH(QString, format);
        QFETCH(QStringList, reads);
        const auto model = TORV_DEVICE_TYPE(type);
        SettingsPage* page = GroupBMembers::open(m_fixture, model);
        // The model code of the row names the page's class and its firmware button.
        const QString modelCode = QString::fromLatin1(QTest::currentDataTag());
        QCOMPARE(QString::fromLatin1(page->metaObject()->className()), QStringLiteral("Widget%1Settings").arg(modelCode));
        QCOMPARE(page->objectName(), QStringLiteral("Widget%1Settings").arg(modelCode));
        auto* contents = m_fixture.part<QWidget>("scrollAreaWidgetContents");
        QCOMPARE(contents->minimumHeight(), contentHeight);
        QCOMPARE(m_fixture.part<QWidget>("widgetHelp")->geometry(), help);
        QCOMPARE(m_fixture.part<QWidget>("widgetUEC")->y(), uecY);
        QCOMPARE(m_fixture.part<QWidget>("labelCopyRight")->y(), copyRightY);
        QCOMPARE(m_fixture.part<QWidget>("btnFAQ")->y(), faqY);
        auto* trouble = page->findChild<QWidget*>(QStringLiteral("widgetTrouble"));
        QCOMPARE(trouble ? trouble->height() : 0, troubleHeight);
        QCOMPARE(page->findChild<QWidget*>(QStringLiteral("btnVideoSetting")) != nullptr, troubleHeight > 0);
        for (const char* recordingPart : {"btnStart", "btnStop", "btnCancel", "widgetReport", "lblDebguMsg"})
            QCOMPARE(page->findChild<QWidget*>(QLatin1String(recordingPart)) != nullptr, recording);
        QCOMPARE(page->findChild<QWidget*>(QStringLiteral("widgetSoftwareItem")) != nullptr, panel);
        QCOMPARE(page->findChild<WidgetSoftwareUpgrade*>() != nullptr, panel);
        // The panel has an update button of its own.
        auto* software = m_fixture.part<QWidget>("widgetSoftware");
        QCOMPARE(software->findChild<QWidget*>(QStringLiteral("btnSoftwareUpdate"), Qt::FindDirectChildrenOnly) != nullptr,
                 !panel);
        QVERIFY(page->findChild<QPushButton*>(QStringLiteral("btn%1FWUpdate").arg(modelCode)));
        if (recording) {
            // An idle page offers Start alone.
            QVERIFY(m_fixture.part<QWidget>("widgetReport")->isHidden());
            QVERIFY(m_fixture.part<QWidget>("btnStop")->isHidden());
            QVERIFY(!m_fixture.part<QWidget>("btnStart")->isHidden());
            QVERIFY(!m_fixture.part<QWidget>("btnCancel")->isEnabled());
        }

        const QString id = GroupBMembers::idOf(GroupBMembers::of(model));
        QString label = expectedLabel(model, id, format, reads);
        if (!panel)
            label.remove(u' ');
        QCOMPARE(m_fixture.part<QLabel>("lblFwVersion")->text(), label);
        QVERIFY(!label.isEmpty());
    }

    // The key each member looks its device up by, and what it keeps of the matched path: the
    // path cut before "#{", the whole path, or its own key again (a local key).
    void eachMemberKeepsItsKey_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("kept");
        QTest::newRow("VX48Pro") << int(TORV_DEVICE_VX48Pro) << "vid_d7e3&pid_b10a" << "whole";
        QTest::newRow("VX62G2") << int(TORV_DEVICE_VX62G2) << "vid_d7e3&pid_b10e" << "whole";
        QTest::newRow("VX83V2") << int(TORV_DEVICE_VX83V2) << "vid_d7e3&pid_b109" << "cut";
        QTest::newRow("VX29") << int(TORV_DEVICE_VX29) << "vid_d7e3&pid_b108" << "cut";
        QTest::newRow("VX83") << int(TORV_DEVICE_VX83) << "vid_d7e3&pid_b101" << "cut";
        QTest::newRow("NQ24G2") << int(TORV_DEVICE_NQ24G2) << "vid_d7e3&pid_b10b" << "cut";
        QTest::newRow("VX46G2") << int(TORV_DEVICE_VX46G2) << "vid_d7e3&pid_b117" << "whole";
        QTest::newRow("VX48") << int(TORV_DEVICE_VX48) << "vid_d7e3&pid_b103" << "whole";
        // A fragment that the paths of both of the VX62's product ids (b115, b107) hold.
        QTest::newRow("VX62") << int(TORV_DEVICE_VX62) << "vid_d7e3&pid_b1" << "local";
        QTest::newRow("NQ24") << int(TORV_DEVICE_NQ24) << "vid_d7e3&pid_b106" << "local";
        QTest::newRow("VX27") << int(TORV_DEVICE_VX27) << "vid_d7e3&pid_b116" << "local";
        QTest::newRow("VX64PRO") << int(TORV_DEVICE_VX64PRO) << "vid_d7e3&pid_b110" << "local";
        QTest::newRow("VX64") << int(TORV_DEVICE_VX64) << "vid_d7e3&pid_b10f" << "local";
    }

    void eachMemberKeepsItsKey()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(QString, kept);
        const auto model = TORV_DEVICE_TYPE(type);
        QString matched = key;
        QVERIFY(UtilityToolSdkManager::instance()->openDevice(matched, GroupBMembers::idOf(GroupBMembers::of(model)),
                                                              QString()));
        // The matched path names its interface class, which the cut drops.
        QVERIFY(matched.contains(QStringLiteral("#{")));
        SettingsPage* page = GroupBMembers::open(m_fixture, model);
        const QString expected = kept == u"local" ? key
                                 : kept == u"cut" ? matched.left(matched.indexOf(QStringLiteral("#{")))
                                                  : matched;
        QCOMPARE(page->pidKey(), expected);
    }

    // Each member answers the slots of its own list by name; of those, only the application
    // update's button slot is missing where the list does not name it.
    void eachMemberHasItsSlots_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("slotList");
        const QStringList panel{"notifyUpgradeTipFromWidget(bool)", "onUpgradeApp()"};
        const QStringList relink = panel + QStringList{"onStopRelink()"};
        for (TORV_DEVICE_TYPE model : {TORV_DEVICE_VX48Pro, TORV_DEVICE_VX62G2, TORV_DEVICE_VX83V2, TORV_DEVICE_VX83,
                                       TORV_DEVICE_NQ24G2, TORV_DEVICE_VX48})
            QTest::newRow(GroupBMembers::of(model).model) << int(model) << relink;
        QTest::newRow("VX29") << int(TORV_DEVICE_VX29) << panel;
        for (TORV_DEVICE_TYPE model : {TORV_DEVICE_VX46G2, TORV_DEVICE_VX62, TORV_DEVICE_NQ24, TORV_DEVICE_VX27})
            QTest::newRow(GroupBMembers::of(model).model) << int(model) << panel;
        const QStringList application{"on_btnSoftwareUpdate_clicked()", "onResultLatestApp(bool,QStringList)",
                                      "onUpdateFwVersion()"};
        for (TORV_DEVICE_TYPE model : {TORV_DEVICE_VX64PRO, TORV_DEVICE_VX64})
            QTest::newRow(GroupBMembers::of(model).model) << int(model) << application;
    }

    void eachMemberHasItsSlots()
    {
        QFETCH(int, type);
        QFETCH(QStringList, slotList);
        const auto model = TORV_DEVICE_TYPE(type);
        QWidget* page = GroupBMembers::openFor(m_fixture, model, QStringLiteral("no-such-device"));
        for (const char* signature : kCommonSlots)
            QVERIFY2(hasSlot(*page, signature), signature);
        for (const QString& signature : slotList)
            QVERIFY2(hasSlot(*page, signature.toLatin1().constData()), qPrintable(signature));
        for (const char* signature : kOwnSlots)
            QVERIFY2(hasSlot(*page, signature) == slotList.contains(QLatin1String(signature)), signature);
    }

    // The relink slot tells the main window that the device will come back under the page's id.
    void theRelinkSlotEndsTheDebugWindow()
    {
        SettingsPage* page = GroupBMembers::open(m_fixture, TORV_DEVICE_VX48Pro);
        QSignalSpy debug(page, &DevicePage::notifyDebugState);
        QVERIFY(QMetaObject::invokeMethod(page, "onStopRelink"));
        QCOMPARE(debug.size(), 1);
        QCOMPARE(debug.first(), (QVariantList{GroupBMembers::idOf(GroupBMembers::of(TORV_DEVICE_VX48Pro)), false}));
    }

    // The eight members with the compatibility row host the launcher and relay what it says,
    // where their row lets the device signals out: a write about to start ends in the page's
    // notifyDebugState(id, false), the device's return in the page's notifyCdcState with the
    // page's type; a button press reaches it.
    void theLauncherIsHostedAndRelayed_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("hosted");
        QTest::addColumn<bool>("relays");
        QTest::newRow("VX48Pro") << int(TORV_DEVICE_VX48Pro) << true << true;
        QTest::newRow("VX62G2") << int(TORV_DEVICE_VX62G2) << true << true;
        QTest::newRow("VX83V2") << int(TORV_DEVICE_VX83V2) << true << true;
        QTest::newRow("VX29") << int(TORV_DEVICE_VX29) << true << true;
        QTest::newRow("VX83") << int(TORV_DEVICE_VX83) << true << true;
        QTest::newRow("NQ24G2") << int(TORV_DEVICE_NQ24G2) << true << true;
        QTest::newRow("VX46G2") << int(TORV_DEVICE_VX46G2) << true << false;
        QTest::newRow("VX48") << int(TORV_DEVICE_VX48) << true << true;
        for (const TORV_DEVICE_TYPE without : {TORV_DEVICE_VX62, TORV_DEVICE_NQ24, TORV_DEVICE_VX27, TORV_DEVICE_VX64PRO,
                                               TORV_DEVICE_VX64})
            QTest::newRow(GroupBMembers::of(without).model) << int(without) << false << false;
    }

    void theLauncherIsHostedAndRelayed()
    {
        QFETCH(int, type);
        QFETCH(bool, hosted);
        QFETCH(bool, relays);
        const auto model = TORV_DEVICE_TYPE(type);
        SettingsPage* page = GroupBMembers::open(m_fixture, model);
        auto* launcher = page->findChild<CompatibilityLauncher*>();
        QCOMPARE(launcher != nullptr, hosted);
        if (!hosted)
            return;
        QSignalSpy debug(page, &DevicePage::notifyDebugState);
        QSignalSpy states(page, &DevicePage::notifyCdcState);
        emit launcher->dialogWriting();
        emit launcher->notifyCdcState(model, DEVICE_CDC_OFF);
        QCOMPARE(debug.size(), relays ? 1 : 0);
        QCOMPARE(states.size(), relays ? 1 : 0);
        if (relays) {
            QCOMPARE(debug.first(), (QVariantList{GroupBMembers::idOf(GroupBMembers::of(model)), false}));
            QCOMPARE(states.first().at(0).value<TORV_DEVICE_TYPE>(), model);
            QCOMPARE(states.first().at(1).value<DEVICE_CDC_STATE>(), DEVICE_CDC_OFF);
        }

        // A running capture application is named instead of opening the dialog.
        m_fixture.bench().host().setRunningApps({"Flowdesk"});
        bool reminded = false;
        whenModalOpens<DlgTipMessageBox>(QStringLiteral("Please close Flowdesk and try again."), QStringLiteral("btnOk"),
                                         [&](auto&) { reminded = true; });
        m_fixture.part<QPushButton>("btnVideoSetting")->click();
        QVERIFY(reminded);
    }

    // Feedback opens with the member's model text and firmware text; the VX83V2 calls itself
    // a VX83, and an idle recording page offers no report.
    void feedbackOpensWithTheMembersFacts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("modelText");
        QTest::addColumn<QString>("versionText");  // "label", or the AP version "stored" or "without blanks"
        QTest::newRow("VX48Pro") << int(TORV_DEVICE_VX48Pro) << "VX48Pro" << "label";
        QTest::newRow("VX62G2") << int(TORV_DEVICE_VX62G2) << "VX62G2" << "label";
        QTest::newRow("VX83V2") << int(TORV_DEVICE_VX83V2) << "VX83" << "label";
        QTest::newRow("VX29") << int(TORV_DEVICE_VX29) << "VX29" << "label";
        QTest::newRow("VX83") << int(TORV_DEVICE_VX83) << "VX83" << "stored";
        QTest::newRow("NQ24G2") << int(TORV_DEVICE_NQ24G2) << "NQ24G2" << "stored";
        QTest::newRow("VX46G2") << int(TORV_DEVICE_VX46G2) << "VX46G2" << "stored";
        QTest::newRow("VX48") << int(TORV_DEVICE_VX48) << "VX48" << "stored";
        QTest::newRow("VX62") << int(TORV_DEVICE_VX62) << "VX62" << "stored";
        QTest::newRow("NQ24") << int(TORV_DEVICE_NQ24) << "NQ24" << "stored";
        QTest::newRow("VX27") << int(TORV_DEVICE_VX27) << "VX27" << "stored";
        QTest::newRow("VX64PRO") << int(TORV_DEVICE_VX64PRO) << "VX64PRO" << "without blanks";
        QTest::newRow("VX64") << int(TORV_DEVICE_VX64) << "VX64" << "without blanks";
    }

    void feedbackOpensWithTheMembersFacts()
    {
        QFETCH(int, type);
        QFETCH(QString, modelText);
        QFETCH(QString, versionText);
        const auto model = TORV_DEVICE_TYPE(type);
        SettingsPage* page = GroupBMembers::open(m_fixture, model);
        const QString label = m_fixture.part<QLabel>("lblFwVersion")->text();
        QString stored = versionOf(model, GroupBMembers::idOf(GroupBMembers::of(model)), &Controller::getAPVersion);
        if (versionText == u"without blanks")
            stored.remove(u' ');
        const bool labelText = versionText == u"label";
        const int mark = SettingsPageFixture::eventMark();
        m_fixture.part<QPushButton>("btnFeedback")->click();
        auto* feedback = page->findChild<DlgFeedback*>();
        QVERIFY(feedback);
        QCOMPARE(feedback->getDeviceParamString(),
                 QStringLiteral("%1^none^%2^none").arg(modelText, labelText ? label : stored));
        QCOMPARE(feedback->getLogFolderName(), QString());
        QVERIFY(!feedback->findChild<QWidget*>(QStringLiteral("widgetUploaded"))->isVisibleTo(feedback));
        QCOMPARE(SettingsPageFixture::eventsSince(mark), QStringList{QStringLiteral("ClickFeedbackCount=")});
    }

    // Every text of every member's form has a translation in each of the ten catalogues.
    void noKeyShowsInAnyLanguage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("language");
        for (const Member& member : GroupBMembers::all()) {
            for (int language = 0; language < LanguageCatalogues::LanguageCount; ++language)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(member.model)).arg(language)))
                    << int(member.type) << language;
        }
    }

    void noKeyShowsInAnyLanguage()
    {
        QFETCH(int, type);
        QFETCH(int, language);
        LanguageCatalogues catalogues;
        // Installed over the fixture's English catalogue until the case ends.
        catalogues.install(language);
        QWidget* page = GroupBMembers::openFor(m_fixture, TORV_DEVICE_TYPE(type), QStringLiteral("no-such-device"));
        QStringList keys;
        for (const QWidget* widget : page->findChildren<QWidget*>()) {
            QString text = widget->toolTip();
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                text += label->text();
            else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                text += button->text();
            if (text.contains(QStringLiteral("LAB_")))
                keys << widget->objectName() + u'=' + text;
        }
        QCOMPARE(keys.join(u' '), QString());
        QCOMPARE(page->windowTitle(), QStringLiteral("Form"));
        QCOMPARE(m_fixture.part<QComboBox>("cbSoftwareLanguage")->itemText(5), QStringLiteral("español"));
        if (language != LanguageCatalogues::English)
            QVERIFY(m_fixture.part<QLabel>("label_21")->text() != QStringLiteral("Language"));
        m_fixture.closePage();
    }

    // The stored language names the usage event and places the combo; the start value is no
    // change, a choice is stored and announced once the combo has returned, and the wheel never
    // changes it.
    void theLanguageComboStartsStoresAndIgnoresTheWheel_data()
    {
        addMemberRows();
    }

    void theLanguageComboStartsStoresAndIgnoresTheWheel()
    {
        QFETCH(int, type);
        CommonSettingManager::instance()->setSoftwareLanguage(3);
        const int mark = SettingsPageFixture::eventMark();
        SettingsPage* page = GroupBMembers::open(m_fixture, TORV_DEVICE_TYPE(type));
        QSignalSpy translated(page, &SettingsPage::notifyTranslateUpdate);
        QVERIFY(SettingsPageFixture::eventsSince(mark).contains(QStringLiteral("AppLanguage=简体中文")));
        auto* combo = m_fixture.part<QComboBox>("cbSoftwareLanguage");
        QCOMPARE(combo->currentIndex(), 3);
        QCoreApplication::processEvents();
        QCOMPARE(translated.count(), 0);

        combo->setCurrentIndex(4);
        QCOMPARE(translated.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(translated.count(), 1);
        QCOMPARE(CommonSettingManager::instance()->getSoftwareLanguage(), 4);

        auto* version = m_fixture.part<QLabel>("lblFwVersion");
        const QString shown = version->text();
        page->retranslate();
        QCOMPARE(combo->currentIndex(), 4);
        QCOMPARE(version->text(), shown);
        QCoreApplication::processEvents();
        QCOMPARE(translated.count(), 1);

        QWheelEvent wheel(QPointF(10, 10), combo->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(combo, &wheel);
        QCoreApplication::processEvents();
        QCOMPARE(combo->currentIndex(), 4);
        QCOMPARE(translated.count(), 1);
    }

    // The pointer over "Learn More" shows the pointing hand on the whole page until it leaves.
    void learnMoreShowsThePointingHand_data()
    {
        addMemberRows();
    }

    void learnMoreShowsThePointingHand()
    {
        QFETCH(int, type);
        SettingsPage* page = GroupBMembers::open(m_fixture, TORV_DEVICE_TYPE(type));
        auto* learnMore = m_fixture.part<QPushButton>("btnLearnMore");
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(learnMore, &enter);
        QCOMPARE(page->cursor().shape(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(learnMore, &leave);
        QCOMPARE(page->cursor().shape(), Qt::ArrowCursor);
    }

    // The consent box shows the consent in force and a click stores the new one; the main
    // window's call after the first-run dialog's answer sets the box again.
    void theConsentBoxFollowsTheStore_data()
    {
        addMemberRows();
    }

    void theConsentBoxFollowsTheStore()
    {
        QFETCH(int, type);
        storeUsageConsent(false);
        SettingsPage* page = GroupBMembers::open(m_fixture, TORV_DEVICE_TYPE(type));
        auto* consent = m_fixture.part<QCheckBox>("cbAgreeUecImprovement");
        QVERIFY(!consent->isChecked());
        consent->click();
        QVERIFY(CommonSettingManager::instance()->getAgreeUecImprovement());
        storeUsageConsent(false);
        page->updateUecImprovement();
        QVERIFY(!consent->isChecked());
    }

    // A yes whose save fails is in force for the rest of the run: usage data is sent, and every
    // page's box, the one built afterwards too, is ticked although the store still says no.
    void theConsentBoxShowsTheConsentInForceAfterAFailedSave()
    {
        storeUsageConsent(false);
        // Another holder of the file's lock, alive: no save gets through while it holds it.
        QLockFile held(SettingsFile::path() + QStringLiteral(".lock"));
        QVERIFY(held.lock());
        storeUsageConsent(true);
        const bool stored = CommonSettingManager::instance()->getAgreeUecImprovement();
        SettingsPage* page = GroupBMembers::open(m_fixture, TORV_DEVICE_VX48);
        auto* consent = m_fixture.part<QCheckBox>("cbAgreeUecImprovement");
        const bool shownAtStart = consent->isChecked();
        page->updateUecImprovement();
        const bool shownAfterTheAnswer = consent->isChecked();
        const int mark = SettingsPageFixture::eventMark();
        m_fixture.part<QPushButton>("btnFAQ")->click();
        const QStringList sent = SettingsPageFixture::eventsSince(mark);
        held.unlock();

        QVERIFY(!stored);
        QVERIFY(shownAtStart);
        QVERIFY(shownAfterTheAnswer);
        QCOMPARE(sent, QStringList{"ClickFAQCount="});
    }

    // A device that is not found leaves the bare form: no event, no query, an empty panel
    // place and firmware label; FAQ, feedback and consent still act, the combo announces
    // nothing, and the consent box shows the stored consent.
    void aPageWithoutItsDeviceIsInert_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("consent");
        for (const Member& member : GroupBMembers::all()) {
            for (const bool consent : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1, consent %2").arg(QLatin1String(member.model)).arg(consent)))
                    << int(member.type) << consent;
        }
    }

    void aPageWithoutItsDeviceIsInert()
    {
        QFETCH(int, type);
        QFETCH(bool, consent);
        storeUsageConsent(consent);
        UrlCatcher urls;
        const int mark = SettingsPageFixture::eventMark();
        SettingsPage* page =
            GroupBMembers::openFor(m_fixture, TORV_DEVICE_TYPE(type), QStringLiteral("no-such-device"));
        QSignalSpy translated(page, &SettingsPage::notifyTranslateUpdate);
        QCoreApplication::processEvents();
        QCOMPARE(SettingsPageFixture::eventsSince(mark), QStringList());
        QVERIFY(m_fixture.server().requests.isEmpty());
        QVERIFY(!page->findChild<WidgetSoftwareUpgrade*>());
        if (auto* panelPlace = page->findChild<QWidget*>(QStringLiteral("widgetSoftwareItem")))
            QVERIFY(panelPlace->children().isEmpty());
        QCOMPARE(m_fixture.part<QLabel>("lblFwVersion")->text(), QString());
        QVERIFY(!m_fixture.part<QLabel>("imgUpdateFWTip")->isHidden());
        auto* consentBox = m_fixture.part<QCheckBox>("cbAgreeUecImprovement");
        QCOMPARE(consentBox->isChecked(), consent);

        m_fixture.part<QComboBox>("cbSoftwareLanguage")->setCurrentIndex(2);
        QCoreApplication::processEvents();
        QCOMPARE(translated.count(), 0);
        m_fixture.part<QPushButton>("btnFAQ")->click();
        QCOMPARE(urls.opened.size(), 1);
        m_fixture.part<QPushButton>("btnFeedback")->click();
        QVERIFY(page->findChild<DlgFeedback*>());
        consentBox->click();
        QCOMPARE(CommonSettingManager::instance()->getAgreeUecImprovement(), !consent);
        const QStringList counted{"ClickFAQCount=", "ClickFeedbackCount="};
        // With the consent withdrawn, the queue drops the events.
        QCOMPARE(SettingsPageFixture::eventsSince(mark), consent ? counted : QStringList());
    }

    // The six recording members host the recording and relay its signals as their own: Start
    // announces the switch (state 0, debug state on), the capture follows after the wait
    // (state 1), Stop switches back (states 2 and 3) and the report then goes with the feedback.
    void theRecordingIsHostedAndRelayed_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("waitMs");
        for (TORV_DEVICE_TYPE model : {TORV_DEVICE_VX48Pro, TORV_DEVICE_VX62G2, TORV_DEVICE_VX83V2, TORV_DEVICE_VX83,
                                       TORV_DEVICE_NQ24G2})
            QTest::newRow(GroupBMembers::of(model).model) << int(model) << 13000;
        QTest::newRow("VX29") << int(TORV_DEVICE_VX29) << 12000;
    }

    void theRecordingIsHostedAndRelayed()
    {
        QFETCH(int, type);
        QFETCH(int, waitMs);
        const auto model = TORV_DEVICE_TYPE(type);
        // Read while the box is on the bus: each switch takes it away for a while.
        const QString id = GroupBMembers::idOf(GroupBMembers::of(model));
        SettingsPage* page = GroupBMembers::open(m_fixture, model);
        QSignalSpy debug(page, &DevicePage::notifyDebugState);
        QList<int> states;
        connect(page, &DevicePage::notifyCdcState, this, &TestGroupBSettingsPage::takeState);
        m_states = &states;
        const auto forget = qScopeGuard([this] { m_states = nullptr; });
        startRecording();
        QCOMPARE(states, QList<int>{0});
        QCOMPARE(debug.size(), 1);
        QCOMPARE(debug.first(), (QVariantList{id, true}));
        QVERIFY(m_fixture.advance(waitMs));
        QCOMPARE(states, (QList<int>{0, 1}));
        QCOMPARE(m_stateTypes.last(), model);

        m_fixture.part<QPushButton>("btnStop")->click();
        QVERIFY(m_fixture.advance(waitMs));
        QCOMPARE(states.mid(2, 1), QList<int>{2});
        QCOMPARE(states.last(), 3);
        m_fixture.part<QPushButton>("btnFeedback")->click();
        auto* feedback = page->findChild<DlgFeedback*>();
        QVERIFY(feedback);
        QVERIFY(!feedback->getLogFolderName().isEmpty());
        QVERIFY(feedback->findChild<QWidget*>(QStringLiteral("widgetUploaded"))->isVisibleTo(feedback));
    }

    // A page let go of during the start's wait ends nothing later: no capture, no state.
    void aReleasedPageDropsItsWait()
    {
        SettingsPage* page = GroupBMembers::open(m_fixture, TORV_DEVICE_VX83);
        QSignalSpy states(page, &DevicePage::notifyCdcState);
        startRecording();
        QCOMPARE(states.size(), 1);
        page->releaseDevice();
        QVERIFY(m_fixture.advance(13000));
        QCOMPARE(states.size(), 1);
        // The device records on; a new page takes the recording up, and its Stop ends it.
        page = GroupBMembers::open(m_fixture, TORV_DEVICE_VX83);
        QVERIFY(!m_fixture.part<QWidget>("lblDebguMsg")->isHidden());
        m_fixture.part<QPushButton>("btnStop")->click();
        QVERIFY(m_fixture.advance(13000));
        QVERIFY(!m_fixture.part<QWidget>("btnStart")->isHidden());
    }

    // The six recording members record on the page itself: Start tells the main window and
    // takes the box off the bus; once it is back and the wait is over, the page's controller is
    // opened again (the UVC boxes' level and connection writes reach the box) and the page
    // records; Stop offers the report.
    void theRecordingMembersRecordOnThePage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<bool>("setsLevel");  // the start's end sets the debug level and connection
        QTest::newRow("VX48Pro") << int(TORV_DEVICE_VX48Pro) << 13000 << false;
        QTest::newRow("VX62G2") << int(TORV_DEVICE_VX62G2) << 13000 << false;
        QTest::newRow("VX83V2") << int(TORV_DEVICE_VX83V2) << 13000 << false;
        QTest::newRow("VX29") << int(TORV_DEVICE_VX29) << 12000 << true;
        QTest::newRow("VX83") << int(TORV_DEVICE_VX83) << 13000 << true;
        QTest::newRow("NQ24G2") << int(TORV_DEVICE_NQ24G2) << 13000 << false;
    }
    void theRecordingMembersRecordOnThePage()
    {
        QFETCH(int, type);
        QFETCH(int, waitMs);
        QFETCH(bool, setsLevel);
        const TORV_DEVICE_TYPE model = TORV_DEVICE_TYPE(type);
        const Member& member = GroupBMembers::of(model);
        const QString id = GroupBMembers::idOf(member);
        SettingsPage* page = GroupBMembers::open(m_fixture, model);
        QSignalSpy debug(page, &DevicePage::notifyDebugState);
        QSignalSpy cdc(page, &DevicePage::notifyCdcState);
        whenModalOpens<DlgTipMessageBox>(
            QStringLiteral("Please close all apps, then start recording, and reopen the apps to reproduce the issue."),
            QStringLiteral("btnOk"));

        m_fixture.part<QPushButton>("btnStart")->click();

        QCOMPARE(debug.size(), 1);
        QCOMPARE(debug.first(), (QVariantList{id, true}));
        QVERIFY(!m_fixture.bench().device(member.serial));
        m_fixture.bench().callLog().clear();
        QVERIFY(m_fixture.advance(waitMs));
        QVERIFY(m_fixture.bench().device(member.serial));
        QCOMPARE(cdcStates(cdc), (QList<int>{DEVICE_CDC_SWITCHING_ON, DEVICE_CDC_ON}));
        bool reached = false;
        for (const Sim::CallRecord& call : m_fixture.bench().callLog().records())
            reached = reached || (call.serial == member.serial && call.callKind == "xu.set" && call.status == Sim::CallStatus::Ok);
        QCOMPARE(reached, setsLevel);
        QVERIFY(m_fixture.part<QPushButton>("btnStart")->isHidden());
        QVERIFY(!m_fixture.part<QPushButton>("btnStop")->isHidden());

        m_fixture.part<QPushButton>("btnStop")->click();
        QVERIFY(m_fixture.advance(waitMs));
        QCOMPARE(debug.size(), 2);
        QCOMPARE(debug.last(), (QVariantList{id, false}));
        QCOMPARE(cdcStates(cdc), (QList<int>{DEVICE_CDC_SWITCHING_ON, DEVICE_CDC_ON, DEVICE_CDC_SWITCHING_OFF, DEVICE_CDC_OFF}));
        QVERIFY(!m_fixture.part<QWidget>("widgetReport")->isHidden());
        QVERIFY(m_fixture.bench().device(member.serial));
    }

public slots:
    void takeState(TORV_DEVICE_TYPE type, DEVICE_CDC_STATE state)
    {
        if (m_states)
            *m_states << int(state);
        m_stateTypes << type;
    }

private:
    static QList<int> cdcStates(const QSignalSpy& spy)
    {
        QList<int> states;
        for (const QList<QVariant>& signal : spy)
            states << int(signal[1].value<DEVICE_CDC_STATE>());
        return states;
    }

    // Start, past the reminder to close the other applications.
    void startRecording()
    {
        whenModalOpens<DlgTipMessageBox>(
            QStringLiteral("Please close all apps, then start recording, and reopen the apps to reproduce the issue."),
            QStringLiteral("btnOk"));
        m_fixture.part<QPushButton>("btnStart")->click();
    }

    SettingsPageFixture m_fixture;
    QList<int>* m_states = nullptr;
    QList<TORV_DEVICE_TYPE> m_stateTypes;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestGroupBSettingsPage)
#include "test_group_b_settings_page.moc"

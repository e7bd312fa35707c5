#include "pages/capture-info/CaptureInfoPageRow.h"
#include "services/UiText.h"
#include "shell/LanguageCatalogues.h"
#include "shell/PageFactory.h"

#include "ModelSets.h"
#include "SettingsFolder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

const QStringList kMembers{"WidgetVX48G2DevInfo", "WidgetVX85DevInfo", "WidgetVX17DevInfo", "WidgetVX19DevInfo",
                           "WidgetVX16DUO1DevInfo", "WidgetVX16DUO2DevInfo", "WidgetVX18DevInfo"};
// The group B members, whose own sections (link mode, recording, headphone) the reference
// does not show.
const QStringList kGroupBMembers{"WidgetVX83DevInfo",  "WidgetNQ24DevInfo",    "WidgetVX46G2DevInfo",
                                 "WidgetVX83V2DevInfo", "WidgetNQ24G2DevInfo", "WidgetVX64PRODevInfo",
                                 "WidgetVX62DevInfo",  "WidgetVX27DevInfo",    "WidgetVX29DevInfo",
                                 "WidgetVX48ProDevInfo", "WidgetVX48DevInfo",   "WidgetVX62G2DevInfo"};
constexpr int kSourceDevices = 4;

std::unique_ptr<QWidget> pageOf(const QString& pageClass)
{
    return std::unique_ptr<QWidget>(PageFactory::create({pageClass, nullptr, {}}));
}

QComboBox* sourceCombo(const QWidget& page)
{
    return page.findChild<QComboBox*>(QStringLiteral("cbSourceDevice"));
}

template <typename Widget>
QString textOf(const QWidget& page, const char* name)
{
    return page.findChild<Widget*>(QString::fromLatin1(name))->text();
}

// Every text, tool tip and combo entry the page holds, shown or hidden, by widget.
QStringList shownTexts(const QWidget& page)
{
    QStringList texts;
    for (const QWidget* widget : page.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (!widget->toolTip().isEmpty())
            texts << name + QStringLiteral(" tip: ") + widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << name + QStringLiteral(": ") + label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << name + QStringLiteral(": ") + button->text();
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int index = 0; index < combo->count(); ++index)
                texts << name + QStringLiteral(" entry: ") + combo->itemText(index);
        }
    }
    // The value labels carry the member's model code in their names.
    texts.replaceInStrings(QRegularExpression(QStringLiteral("^label\\w+(Video|Audio)Format")), QStringLiteral("\\1"));
    texts.sort();
    return texts;
}

// The texts alone, without the widgets that show them; the remove-duplicate box's own text (its
// blanks hide it) is the member's, not a translation.
QSet<QString> valuesOf(const QStringList& texts)
{
    QSet<QString> values;
    for (const QString& text : texts) {
        if (text.section(u' ', 0, 0).section(u':', 0, 0) != QLatin1String("ckbClosePcLinein"))
            values.insert(text.section(QStringLiteral(": "), 1));
    }
    return values;
}

// The texts the page sets from its device's state, not from the form.
const char* const kStateTexts[] = {"LAB_VRR_SUGGESTION", "LAB_HDMI_EXIST",     "LAB_HDMI_NOT_EXIST",
                                   "LAB_HEADSET_EXIST",  "LAB_HEADSET_NOT_EXIST", "LAB_LR_EXIST",
                                   "LAB_LR_NOT_EXIST",   "LAB_LR_IN",          "LAB_HDMI_IN"};

// The texts of the page with each source device chosen in turn.
QStringList textsForEverySource(QWidget& page)
{
    QStringList texts;
    for (int source = 0; source < kSourceDevices; ++source) {
        sourceCombo(page)->setCurrentIndex(source);
        QMetaObject::invokeMethod(&page, "retranslate", Qt::DirectConnection);
        texts << shownTexts(page);
    }
    return texts;
}

} // namespace

class TestCaptureInfoTexts : public QObject {
    Q_OBJECT

private slots:
    // Every capture model is a member of one list or has its texts tested on its own: one in
    // neither fails by its key.
    void membersAreEveryCaptureModel_data()
    {
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<QStringList>("elsewhere");
        QTest::addColumn<int>("family");
        QTest::newRow("group A") << kMembers << QStringList{"VX92"} << int(TorvPageFamily::CaptureGroupA);
        // The VX64's page is its form alone.
        QTest::newRow("group B") << kGroupBMembers << QStringList{"VX64"} << int(TorvPageFamily::CaptureGroupB);
    }

    void membersAreEveryCaptureModel()
    {
        QFETCH(QStringList, members);
        QFETCH(QStringList, elsewhere);
        QFETCH(int, family);
        ModelSets::Keys listed = ModelSets::keysOfClasses(members, &TorvModel::deviceInfoPageClass);
        for (const QString& key : elsewhere)
            listed.insert(key.toStdString());
        const QByteArray gap = ModelSets::gap(ModelSets::ofFamily(TorvPageFamily(family)), listed);
        QVERIFY2(gap.isEmpty(), gap.constData());
    }

    void everyMemberFindsEveryTextInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        const QStringList paths = LanguageCatalogues::resourcePaths();
        for (int language = 0; language < LanguageCatalogues::LanguageCount; ++language)
            QTest::newRow(qPrintable(paths[language].section('_', 1).chopped(3))) << language;
    }

    // A text no catalogue context holds shows as its key; the members share the family's
    // texts, so each shows only texts the reference shows, on whichever form; a suggestion that
    // lost its placeholder has no link.
    void everyMemberFindsEveryTextInEveryLanguage()
    {
        QFETCH(int, language);
        LanguageCatalogues catalogues;
        catalogues.install(language);
        std::unique_ptr<QWidget> reference = pageOf(kMembers.first());
        const QStringList referenceTexts = textsForEverySource(*reference);
        for (const QString& member : kMembers) {
            std::unique_ptr<QWidget> page = pageOf(member);
            const QStringList texts = textsForEverySource(*page);
            for (const QString& text : texts)
                QVERIFY2(!text.contains(u": LAB_") && !text.contains(u"%1"), qPrintable(member + ' ' + text));
            const QSet<QString> foreign = valuesOf(texts) - valuesOf(referenceTexts);
            QVERIFY2(foreign.isEmpty(), qPrintable(member + ' ' + QStringList(foreign.cbegin(), foreign.cend()).join(u'|')));
            QVERIFY2(textOf<QLabel>(*page, "lblHdcpInfo").contains(u"/BVqe80"), qPrintable(member));
        }
        for (const char* key : kStateTexts) {
            const QString text = uiText("WidgetVX85DevInfo", CaptureInfoPageRow::kFamilyContext, key);
            QVERIFY2(!text.isEmpty() && text != QLatin1String(key), key);
        }
        QVERIFY(uiText("WidgetVX48G2DevInfo", CaptureInfoPageRow::kFamilyContext, "LAB_VRR_SUGGESTION").contains(u"%1"));
    }

    void groupBMembersFindEveryTextInEveryLanguage_data() { everyMemberFindsEveryTextInEveryLanguage_data(); }

    // Each group B member shows no key and no unfilled placeholder in any language, and its
    // own catalogue entries are none: every text it shares with the family is the family's.
    void groupBMembersFindEveryTextInEveryLanguage()
    {
        QFETCH(int, language);
        LanguageCatalogues catalogues;
        catalogues.install(language);
        for (const QString& member : kGroupBMembers) {
            std::unique_ptr<QWidget> page = pageOf(member);
            for (const QString& text : textsForEverySource(*page))
                QVERIFY2(!text.contains(u": LAB_") && !text.contains(u"%1"), qPrintable(member + ' ' + text));
            const QByteArray context = member.toLatin1();
            for (const char* key : {"LAB_CURRENT_INFO", "LAB_PS4_PS5_SUGGESTION", "LAB_LINK_MODE", "LAB_OPTIMAL"})
                QCOMPARE(uiText(context.constData(), key), QString::fromLatin1(key));
        }
    }

    // The suggestion and the radios follow the new language; the signal lines and the chosen
    // source stay.
    void aLanguageSwitchRewritesTheSuggestionAndKeepsTheLiveTexts()
    {
        LanguageCatalogues catalogues;
        catalogues.install(LanguageCatalogues::English);
        std::unique_ptr<QWidget> page = pageOf(QStringLiteral("WidgetVX48G2DevInfo"));
        const QString video = QStringLiteral("3840x2160p / 59.94 Hz(FPS) / 10 bit / HDR");
        page->findChild<QLabel*>(QStringLiteral("labelVX48G2VideoFormat"))->setText(video);
        page->findChild<QLabel*>(QStringLiteral("labelVX48G2AudioFormat"))->setText(QStringLiteral("48 kHz"));
        sourceCombo(*page)->setCurrentIndex(2);
        QMetaObject::invokeMethod(page.get(), "retranslate", Qt::DirectConnection);
        QVERIFY(textOf<QLabel>(*page, "lblHdcpInfo").startsWith(u"It is recommended to close any copyrighted apps"));

        catalogues.install(4);
        QMetaObject::invokeMethod(page.get(), "retranslate", Qt::DirectConnection);
        QVERIFY(textOf<QLabel>(*page, "lblHdcpInfo").startsWith(u"Es wird empfohlen, alle urheberrechtlich geschützten Apps"));
        QVERIFY(textOf<QLabel>(*page, "lblHdcpInfo").contains(u"/BVqe80"));
        QCOMPARE(textOf<QAbstractButton>(*page, "rbHDCPOn"), QStringLiteral("Aktivieren (empfohlen)"));
        QCOMPARE(textOf<QAbstractButton>(*page, "rbHDCPOff"), QStringLiteral("Deaktivieren"));
        QCOMPARE(textOf<QLabel>(*page, "label_8"), QStringLiteral("Eingangsinformationen"));
        QCOMPARE(sourceCombo(*page)->currentIndex(), 2);
        QCOMPARE(sourceCombo(*page)->itemText(3), QStringLiteral("Andere"));
        QCOMPARE(textOf<QLabel>(*page, "labelVX48G2VideoFormat"), video);
        QCOMPARE(textOf<QLabel>(*page, "labelVX48G2AudioFormat"), QStringLiteral("48 kHz"));
    }

private:
    SettingsFolder m_settings;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestCaptureInfoTexts)
#include "test_capture_info_texts.moc"

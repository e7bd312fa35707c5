/*
 * Shows the boxes of the online services and the EDID boxes in every language and gathers the
 * texts that TextLegibility reports as unreadable. A static table pairs a row name with a factory
 * that builds one box in one state. The test goes through the languages for a row, builds the box
 * anew after each switch, and fails at the end if anything was gathered. Catalogues and TextViews
 * both hold the current language and have to be switched together.
 */
#include "SettingsFolder.h"
#include "ShellTestSupport.h"
#include "TextLegibility.h"
#include "TextViews.h"

#include "online/DlgDownloadMessageBox.h"
#include "online/DlgFeedback.h"
#include "online/DlgFeedbackMessageBox.h"
#include "online/DlgNetworkMessageBox.h"
#include "online/DlgNewVersionMessageBox.h"
#include "online/DlgReportLog.h"
#include "online/DlgSoftwareServiceNotice.h"
#include "online/DlgUEImproveMessageBox.h"
#include "pages/common/FormLookup.h"
#include "pages/hdmi-dialogs/DlgCustomEDIDMessageBox.h"
#include "pages/hdmi-dialogs/DlgEDIDMessageBox.h"
#include "services/UiText.h"
#include "shell/LanguageCatalogues.h"

#include <QComboBox>
#include <QtTest>

#include <functional>
#include <memory>

// The boxes of the online services and the EDID boxes, in each of their looks and in every
// language: a row per box, which fails naming each text a user cannot read.
namespace {

using Box = std::function<std::unique_ptr<QWidget>()>;

// Wraps a default-constructible dialog and an optional step that puts it into the wanted state.
// The step is captured by value, since the factory is called long after this function has
// returned. Without a step, as for "consent", the dialog stays as constructed.
template <class Dialog>
Box made(std::function<void(Dialog&)> set = {})
{
    return [set] {
        auto box = std::make_unique<Dialog>();
        if (set)
            set(*box);
        // Names the base type so that factories of different dialogs fit one Box type; QWidget's
        // virtual destructor makes deletion through it correct.
        return std::unique_ptr<QWidget>(std::move(box));
    };
}

// The form with a log gets a port name and the one without gets an empty one, in step with the
// flag passed last. Category 0 selects the report and 1 the suggestion.
Box feedbackForm(int category, bool hasLog)
{
    return [category, hasLog] {
        auto form = std::make_unique<DlgFeedback>(nullptr, QStringLiteral("VX48G2"),
                                                  hasLog ? QStringLiteral("ttyACM0") : QString(),
                                                  QStringLiteral("1.0.8.0"), hasLog);
        FormLookup::require<QComboBox>(*form, "cbSuggestCategory")->setCurrentIndex(category);
        return std::unique_ptr<QWidget>(std::move(form));
    };
}

Box downloadBox(std::function<void(DlgDownloadMessageBox&)> state)
{
    return [state] {
        // Points at the local machine, so building the box involves no outside server.
        const QUrl url(QStringLiteral("http://127.0.0.1:9/downloads/Ordwell-4.1.26.run"));
        auto box = std::make_unique<DlgDownloadMessageBox>(nullptr, url, url);
        state(*box);
        return std::unique_ptr<QWidget>(std::move(box));
    };
}

// The table is filled during static initialisation, before a QApplication exists, when no widget
// may be created. It therefore holds functions, and the uiText calls inside them also wait until
// the row's language is installed.
const struct {
    const char* name;
    Box make;
} kBoxes[] = {
    {"edid-restore", made<DlgEDIDMessageBox>([](auto& box) { box.setRestoreQuestion(); })},
    {"edid-loaded", made<DlgEDIDMessageBox>([](auto& box) { box.setLoadResult(true); })},
    {"edid-load-failed", made<DlgEDIDMessageBox>([](auto& box) { box.setLoadResult(false); })},
    {"edid-failure", made<DlgEDIDMessageBox>([](auto& box) {
         box.setFailure(uiText("DlgEDIDMessageBox", "LAB_LOAD"),
                        uiText("DlgEDIDMessageBox", "LAB_LOAD_FAIL_SHORT").arg(128).arg(256));
     })},
    {"custom-edid-agree", made<DlgCustomEDIDMessageBox>([](auto& box) { box.showAgreeQuestion(); })},
    {"custom-edid-switching", made<DlgCustomEDIDMessageBox>([](auto& box) { box.showSwitching(); })},
    {"custom-edid-checking", made<DlgCustomEDIDMessageBox>([](auto& box) {
         // Adds the warning and the stop button to the three states, so that their texts are
         // checked together in one box.
         box.showChecking();
         box.setEDIDState1(QStringLiteral("O"));
         box.setEDIDState2(QStringLiteral("X"));
         box.setEDIDState3(uiText("DlgVX48ProHdmi", "LAB_CHECKING"));
         box.showScreenOnWarning();
         box.showStopButton();
     })},
    {"custom-edid-change-failed", made<DlgCustomEDIDMessageBox>([](auto& box) { box.showChangeFailed(); })},
    {"custom-edid-restore-default", made<DlgCustomEDIDMessageBox>([](auto& box) { box.showRestoreDefault(); })},
    {"new-version", made<DlgNewVersionMessageBox>([](auto& box) {
         box.setContent(QStringLiteral("4.1.26"), QStringLiteral("<p>Faster device start.</p>"));
     })},
    {"network-no-update", made<DlgNetworkMessageBox>([](auto& box) { box.setNoUpdateRequired(); })},
    {"network-error", made<DlgNetworkMessageBox>([](auto& box) { box.setNetworkError(); })},
    {"network-waiting", made<DlgNetworkMessageBox>([](auto& box) { box.setWaiting(); })},
    {"download-downloading", downloadBox([](DlgDownloadMessageBox& box) {
         box.downloadInfo(42, QString(), QStringLiteral("Remaining: 12 seconds"), QString(), QString());
     })},
    {"download-failed", downloadBox([](DlgDownloadMessageBox& box) { box.downloadFail(); })},
    {"download-complete", downloadBox([](DlgDownloadMessageBox& box) { box.downloadFinish(); })},
    {"consent", made<DlgUEImproveMessageBox>()},
    {"feedback-hint", made<DlgFeedbackMessageBox>([](auto& box) { box.setState(DlgFeedbackMessageBox::Hint); })},
    {"feedback-sending", made<DlgFeedbackMessageBox>([](auto& box) { box.setState(DlgFeedbackMessageBox::Sending); })},
    {"feedback-done", made<DlgFeedbackMessageBox>([](auto& box) { box.setState(DlgFeedbackMessageBox::Done); })},
    {"feedback-failed", made<DlgFeedbackMessageBox>([](auto& box) { box.setState(DlgFeedbackMessageBox::Failed); })},
    {"feedback-report", feedbackForm(0, false)},
    {"feedback-report-log", feedbackForm(0, true)},
    {"feedback-suggestion", feedbackForm(1, false)},
    {"feedback-suggestion-log", feedbackForm(1, true)},
    {"report-log", [] { return std::unique_ptr<QWidget>(new DlgReportLog(nullptr, QStringLiteral("VX48G2"), QStringLiteral("ttyACM0"))); }},
    {"end-of-service", made<DlgSoftwareServiceNotice>()},
};

}  // namespace

class TestTextsBoxes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareWindowTests(m_settings); }

    void everyTextCanBeRead_data()
    {
        // A row carries just its index into kBoxes, which spares declaring a meta-type for the
        // factory.
        QTest::addColumn<int>("box");
        for (int box = 0; box < int(std::size(kBoxes)); ++box)
            QTest::addRow("%s", kBoxes[box].name) << box;
    }

    void everyTextCanBeRead()
    {
        QFETCH(int, box);
        QStringList faults;
        for (int language = 0; language < LanguageCatalogues::LanguageCount; ++language) {
            // The language must be in place before the box is built, as its texts are set during
            // construction and by the state step.
            m_catalogues.install(language);
            TextViews::setLanguage(language);
            const std::unique_ptr<QWidget> shown = kBoxes[box].make();
            shown->show();
            QApplication::processEvents();
            for (const QString& fault : TextLegibility::faults(*shown))
                faults << QStringLiteral("%1 %2: %3").arg(QLatin1String(kBoxes[box].name),
                                                          QLatin1String(TextViews::kLanguages[language]), fault);
        }
        // Comes before the check below, because a failing QVERIFY2 returns at once and would leave
        // the last language installed for the next row.
        m_catalogues.install(LanguageCatalogues::English);
        TextViews::setLanguage(LanguageCatalogues::English);
        // The failure message holds just the number of faults, so their texts are logged first.
        for (const QString& fault : faults)
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 texts cannot be read (above)").arg(faults.size())));
    }

private:
    SettingsFolder m_settings;
    LanguageCatalogues m_catalogues;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestTextsBoxes)
#include "test_texts_boxes.moc"

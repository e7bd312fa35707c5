// Every form, message box and dialog of the program, built in one language (the ctest entry
// names it) as a user sees it at 96 dots per inch: each shown text must be drawn whole, every
// character in a face that has it and the text within its widget.

#include "FormTextCheck.h"

#include "SettingsFolder.h"

#include "online/DlgDownloadMessageBox.h"
#include "online/DlgFeedback.h"
#include "online/DlgFeedbackMessageBox.h"
#include "online/DlgNetworkMessageBox.h"
#include "online/DlgNewVersionMessageBox.h"
#include "online/DlgReportLog.h"
#include "online/DlgSoftwareServiceNotice.h"
#include "online/DlgUEImproveMessageBox.h"
#include "online/WidgetReportLogCell.h"
#include "online/WidgetSoftwareUpgrade.h"
#include "pages/hdmi-dialogs/DlgCustomEDIDMessageBox.h"
#include "pages/hdmi-dialogs/DlgEDIDMessageBox.h"
#include "pages/hdmi-dialogs/HdmiDialogs.h"
#include "services/CommonSettingManager.h"
#include "services/NetworkEndpoints.h"
#include "services/TorvModelTable.h"
#include "services/UiText.h"
#include "shell/DeviceListEntryRow.h"
#include "shell/DlgDeviceDeleteTutorial.h"
#include "shell/DlgDeviceRename.h"
#include "shell/DlgDeviceRenameTutorial.h"
#include "shell/DlgNoDeviceMessageBox.h"
#include "shell/LanguageCatalogues.h"
#include "shell/PageFactory.h"
#include "shell/ProgramStart.h"
#include "shell/WidgetDeviceListCell.h"
#include "widgets/DlgDebugMessageBox.h"
#include "widgets/DlgHdmiInfo.h"
#include "widgets/DlgMultiDeviceMessageBox.h"
#include "widgets/DlgPCIeDetails.h"
#include "widgets/DlgTipMessageBox.h"
#include "widgets/DlgTipOldVersionMessageBox.h"
#include "widgets/DlgWaitingMessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <memory>

using Form = std::unique_ptr<QWidget>;
using FormBuilder = std::function<Form()>;
// QtTest keeps a row's values as QVariant, so the builder type has to be known to the meta-type
// system before addColumn and QFETCH can carry it. Rows hold builders instead of built widgets, so
// a form is constructed while its own row runs and a warning raised by its constructor counts
// against that row.
Q_DECLARE_METATYPE(FormBuilder)

namespace {

// Indexed by the language number of the run, 0 being "en" and 2 "ja", so the order must follow the
// numbering LanguageCatalogues uses, with an entry for each number below LanguageCount. The same
// codes open the lines of the known-misses list.
const char* const kLocales[] = {"en", "tw", "ja", "cn", "de", "es", "ru", "fr", "ko", "th"};

// What the check cannot judge, named so that a reader of the log knows it was not looked at:
// their texts are drawn by a view or grow their own room.
const char* const kNotJudged[] = {
    "list and report entries drawn by their views (device names, report file names)",
    "text edits and their scroll areas (release notes, feedback description), which scroll",
    "QMessageBox boxes (the start failure, the second instance), which size themselves to their text",
    "the main window's tab buttons and device list, built only with devices plugged in",
};

// Misses found when the check came and not mended yet, one "language form object" a line:
// they are reported, not failed, and an entry that no longer misses fails, so the list only shrinks.
QSet<QString> knownMisses(const char* locale)
{
    QFile file(QStringLiteral(ORDWELL_KNOWN_TEXT_MISSES));
    QSet<QString> known;
    // Without a readable list the set stays empty: each miss then fails its row, and
    // knownMissesStillMiss has nothing to complain of.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return known;
    // The blank belongs to the prefix, and mid() cuts both off: for "ja", the line "ja DlgHdmiInfo
    // title" is kept as "DlgHdmiInfo title", the shape of key that everyTextShowsWhole looks up.
    // Lines of other languages are left out, so they cannot count as mended in this run.
    const QString prefix = QLatin1String(locale) + u' ';
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(prefix))
            known.insert(line.mid(prefix.size()));
    }
    return known;
}

int languageOfRun()
{
    // An unset or non-numeric variable reads as 0, so a run started by hand without it checks
    // "en".
    return qEnvironmentVariableIntValue("ORDWELL_TEXT_LANGUAGE");
}

// Builds a default-constructed dialog and then lets `arrange` put it into the state to be judged;
// an empty `arrange` leaves it as constructed. The function is captured by value because the
// builder is called long after this call has returned. Naming Dialog explicitly at the call is
// what lets a generic `auto& box` lambda convert to the parameter.
template <class Dialog>
FormBuilder dialog(std::function<void(Dialog&)> arrange = {})
{
    return [arrange] {
        auto box = std::make_unique<Dialog>();
        if (arrange)
            arrange(*box);
        return Form(box.release());
    };
}

// Points at this machine, so a download box that tries its address does not reach out to the
// network.
const QUrl kNowhere(QStringLiteral("http://127.0.0.1:9/Ordwell.run"));

// Separate from dialog() because this box takes its two addresses in the constructor. `arrange` is
// called unchecked here, so it must not be empty: an empty std::function throws when called.
FormBuilder download(std::function<void(DlgDownloadMessageBox&)> arrange)
{
    return [arrange] {
        auto box = std::make_unique<DlgDownloadMessageBox>(nullptr, kNowhere, kNowhere);
        arrange(*box);
        return Form(box.release());
    };
}

FormBuilder feedbackForm(int category, bool hasLog)
{
    return [category, hasLog] {
        auto form = std::make_unique<DlgFeedback>(nullptr, QStringLiteral("VX48G2"),
                                                  hasLog ? QStringLiteral("ttyACM0") : QString(),
                                                  QStringLiteral("1.0.8.0"), hasLog);
        // The category is chosen after construction, through the combo box's object name. Renaming
        // it in the form makes findChild return null, and this line would then dereference it.
        form->findChild<QComboBox*>(QStringLiteral("cbSuggestCategory"))->setCurrentIndex(category);
        return Form(form.release());
    };
}

void addDialogRows()
{
    // The tutorials need some model's product id, and the first row of the table serves; the table
    // must not be empty. The lambdas below copy the string because they outlive this function.
    const QString wizardProduct = torvModelTable().constFirst().identity.wizardProductId();
    // The names become data tags and so the form part of each known-miss key. Renaming one makes
    // its listed misses fail as new ones, while the old entries fail as mended.
    const QList<QPair<const char*, FormBuilder>> rows{
        {"DlgNoDeviceMessageBox", dialog<DlgNoDeviceMessageBox>()},
        {"DlgMultiDeviceMessageBox", dialog<DlgMultiDeviceMessageBox>()},
        {"DlgTipMessageBox/close-app", dialog<DlgTipMessageBox>([](auto& box) { box.setCloseAppMessage("OBS Studio"); })},
        {"DlgTipMessageBox/update-firmware", dialog<DlgTipMessageBox>([](auto& box) { box.setUpdateFirmwareMessage(); })},
        {"DlgDeviceRename", dialog<DlgDeviceRename>()},
        {"DlgWaitingMessageBox", dialog<DlgWaitingMessageBox>()},
        {"DlgDebugMessageBox", dialog<DlgDebugMessageBox>()},
        {"DlgTipOldVersionMessageBox", dialog<DlgTipOldVersionMessageBox>()},
        {"DlgHdmiInfo", dialog<DlgHdmiInfo>()},
        {"DlgPCIeDetails", dialog<DlgPCIeDetails>()},
        {"DlgDeviceRenameTutorial", [wizardProduct] { return Form(new DlgDeviceRenameTutorial(nullptr, wizardProduct)); }},
        {"DlgDeviceDeleteTutorial", [wizardProduct] { return Form(new DlgDeviceDeleteTutorial(nullptr, wizardProduct)); }},
        {"WidgetDeviceListCell", [] {
             const DeviceListEntryRow& look = deviceListEntryRows().constFirst();
             return Form(new WidgetDeviceListCell(nullptr, QStringLiteral(":/images/") + look.selectedPicture,
                                                  QStringLiteral(":/images/") + look.normalPicture,
                                                  look.numberedCode(0), QStringLiteral("Brightrun")));
         }},
        {"DlgUEImproveMessageBox", dialog<DlgUEImproveMessageBox>()},
        {"DlgSoftwareServiceNotice", dialog<DlgSoftwareServiceNotice>()},
        {"DlgNewVersionMessageBox", dialog<DlgNewVersionMessageBox>([](auto& box) {
             box.setContent(QStringLiteral("4.1.26"), QStringLiteral("<p>Faster device start.</p>"));
         })},
        {"DlgNetworkMessageBox/no-update", dialog<DlgNetworkMessageBox>([](auto& box) { box.setNoUpdateRequired(); })},
        {"DlgNetworkMessageBox/error", dialog<DlgNetworkMessageBox>([](auto& box) { box.setNetworkError(); })},
        {"DlgNetworkMessageBox/waiting", dialog<DlgNetworkMessageBox>([](auto& box) { box.setWaiting(); })},
        {"DlgFeedbackMessageBox/hint", dialog<DlgFeedbackMessageBox>([](auto& box) { box.setState(DlgFeedbackMessageBox::Hint); })},
        {"DlgFeedbackMessageBox/sending", dialog<DlgFeedbackMessageBox>([](auto& box) { box.setState(DlgFeedbackMessageBox::Sending); })},
        {"DlgFeedbackMessageBox/done", dialog<DlgFeedbackMessageBox>([](auto& box) { box.setState(DlgFeedbackMessageBox::Done); })},
        {"DlgFeedbackMessageBox/failed", dialog<DlgFeedbackMessageBox>([](auto& box) { box.setState(DlgFeedbackMessageBox::Failed); })},
        {"DlgDownloadMessageBox/downloading", download([](DlgDownloadMessageBox& box) {
             box.downloadInfo(42, QString(), QStringLiteral("12"), QString(), QString());
         })},
        {"DlgDownloadMessageBox/failed", download([](DlgDownloadMessageBox& box) { box.downloadFail(); })},
        {"DlgDownloadMessageBox/complete", download([](DlgDownloadMessageBox& box) { box.downloadFinish(); })},
        {"DlgFeedback/report", feedbackForm(0, false)},
        {"DlgFeedback/report-log", feedbackForm(0, true)},
        {"DlgFeedback/suggestion", feedbackForm(1, false)},
        {"DlgReportLog", [] { return Form(new DlgReportLog(nullptr, QStringLiteral("VX48G2"), QStringLiteral("ttyACM0"))); }},
        {"WidgetReportLogCell", [] { return Form(new WidgetReportLogCell); }},
        {"WidgetSoftwareUpgrade", [] { return Form(new WidgetSoftwareUpgrade); }},
        {"DlgEDIDMessageBox/restore", dialog<DlgEDIDMessageBox>([](auto& box) { box.setRestoreQuestion(); })},
        {"DlgEDIDMessageBox/loaded", dialog<DlgEDIDMessageBox>([](auto& box) { box.setLoadResult(true); })},
        {"DlgEDIDMessageBox/load-failed", dialog<DlgEDIDMessageBox>([](auto& box) { box.setLoadResult(false); })},
        {"DlgEDIDMessageBox/failure", dialog<DlgEDIDMessageBox>([](auto& box) {
             // The numbers are filled in first because the text is measured as the user reads it:
             // with %1 and %2 in the catalogue text, 128 replaces the first and 256 the second.
             box.setFailure(uiText("DlgEDIDMessageBox", "LAB_LOAD"),
                            uiText("DlgEDIDMessageBox", "LAB_LOAD_FAIL_SHORT").arg(128).arg(256));
         })},
        {"DlgCustomEDIDMessageBox/agree", dialog<DlgCustomEDIDMessageBox>([](auto& box) { box.showAgreeQuestion(); })},
        {"DlgCustomEDIDMessageBox/switching", dialog<DlgCustomEDIDMessageBox>([](auto& box) { box.showSwitching(); })},
        {"DlgCustomEDIDMessageBox/checking", dialog<DlgCustomEDIDMessageBox>([](auto& box) {
             // Only shown texts are judged, so the state text, the warning and the button are all
             // brought up on one box and measured together.
             box.showChecking();
             box.setEDIDState3(uiText("DlgVX48ProHdmi", "LAB_CHECKING"));
             box.showScreenOnWarning();
             box.showStopButton();
         })},
        {"DlgCustomEDIDMessageBox/change-failed", dialog<DlgCustomEDIDMessageBox>([](auto& box) { box.showChangeFailed(); })},
        {"DlgCustomEDIDMessageBox/restore-default", dialog<DlgCustomEDIDMessageBox>([](auto& box) { box.showRestoreDefault(); })},
    };
    for (const auto& [name, build] : rows)
        QTest::newRow(name) << build;
}

void addPageRows()
{
    // Models can share a page class; without removing repeats the same form would be judged again
    // under the same tag.
    QStringList classes = PageFactory::pageClasses();
    classes.removeDuplicates();
    for (const QString& pageClass : classes) {
        QTest::newRow(qPrintable(pageClass)) << FormBuilder([pageClass] {
            return Form(PageFactory::create({pageClass, nullptr, {}}));
        });
    }
}

void addHdmiDialogRows()
{
    // The dialog for each model type is built once here, to learn whether there is one and what
    // its class is called, and again when its row runs. A type for which createHdmiDialog returns
    // null gets no row. The probe is destroyed at the end of the `if`.
    for (const TorvModel& model : torvModelTable()) {
        const TORV_DEVICE_TYPE type = model.type;
        if (Form probe{createHdmiDialog(type, nullptr, {})}) {
            QTest::newRow(probe->metaObject()->className()) << FormBuilder([type] {
                return Form(createHdmiDialog(type, nullptr, {}));
            });
        }
    }
}

}  // namespace

// QtTest runs the slots in the order they are declared, and they share the members below:
// initTestCase loads the language and its known misses, everyTextShowsWhole adds to the counts and
// the seen keys row by row, and knownMissesStillMiss compares the two sets afterwards. Moving that
// last slot up would make listed misses look mended.
class FormTextsTest : public QObject {
    Q_OBJECT

public:
    // The forms are laid out in pixels at 96 dots per inch.
    static void initMain() { qputenv("QT_FONT_DPI", "96"); }

private slots:
    void initTestCase()
    {
        m_language = languageOfRun();
        // Checked before the number picks a catalogue or a locale code; if it fails, QtTest runs
        // none of the test functions.
        QVERIFY(m_language >= 0 && m_language < LanguageCatalogues::LanguageCount);
        // Catalogue, language setting and font are all in place before the first form is built, so
        // that its texts and their measurements belong to this language.
        m_catalogues.install(m_language);
        CommonSettingManager::instance()->setSoftwareLanguage(m_language);
        CommonSettingManager::instance()->setFirstExecuteProgram(false);
        ProgramStart::applyFont(m_language);
        // Some settings pages probe the web services when shown; the probes stay on this machine.
        NetworkEndpoints::setCurrent(NetworkEndpoints::closedLoopback());
        m_known = knownMisses(kLocales[m_language]);
        for (const char* row : kNotJudged)
            qInfo("not judged: %s", row);
    }

    void cleanupTestCase()
    {
        QStringList pushedAside = m_check.notJudged();
        // One checker serves all rows, so an object name skipped in several forms is in its list
        // several times.
        pushedAside.removeDuplicates();
        qInfo("not judged: blank-padded check box texts (%s)", qPrintable(pushedAside.join(QLatin1String(", "))));
        qInfo("%s: %d texts checked in %d forms, %d misses, %d known misses", kLocales[m_language],
              m_check.checkedTexts(), m_forms, m_misses, m_knownMisses);
    }

    // A style sheet Qt cannot parse is dropped whole, so its colour and font size go with it.
    void init()
    {
        // QtTest forgets this pattern when a test function ends, so it is set in init(), which
        // runs before each row, and not once in initTestCase().
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^Could not parse stylesheet")));
    }

    void everyTextShowsWhole_data()
    {
        // The column must exist before the helpers add rows, and its name and type must match the
        // QFETCH in everyTextShowsWhole.
        QTest::addColumn<FormBuilder>("build");
        addPageRows();
        addHdmiDialogRows();
        addDialogRows();
    }

    void everyTextShowsWhole()
    {
        QFETCH(FormBuilder, build);
        // Owned here, so the form is deleted even when a failed check returns early.
        const Form form = build();
        QVERIFY(form);
        // The checker looks at shown texts only, so a form that was never shown would pass with
        // nothing examined.
        form->show();
        // Layouts and style sheets settle on posted events.
        QCoreApplication::processEvents();
        ++m_forms;
        QStringList misses;
        const QString formName = QString::fromLatin1(QTest::currentDataTag());
        for (const QString& miss : m_check.misses(*form)) {
            // A miss begins with the object's name, and section() takes what stands before the
            // first blank. An object "title" in the row "DlgHdmiInfo" gives "DlgHdmiInfo title",
            // whatever text and sizes follow, so an entry covers all misses of that object in that
            // form.
            const QString key = formName + u' ' + miss.section(u' ', 0, 0);
            if (m_known.contains(key)) {
                m_seenKnown.insert(key);
                qInfo("known, not mended: %s %s %s", kLocales[m_language], qPrintable(formName), qPrintable(miss));
                ++m_knownMisses;
                continue;
            }
            // Does not trip the failOnWarning set in init(): the message starts with the locale
            // code, and the pattern matches only at the start.
            qWarning("%s %s %s", kLocales[m_language], qPrintable(formName), qPrintable(miss));
            misses << miss;
        }
        // Added before the check below, which leaves the function on failure and would lose the
        // count.
        m_misses += int(misses.size());
        QVERIFY2(misses.isEmpty(), qPrintable(misses.join(u'\n')));
    }

    // Run last: a known miss that every form row passed over is mended and leaves the list.
    void knownMissesStillMiss()
    {
        // Entries no row has met are left over. That includes those of a form that is no longer
        // built, and the whole list for the language if this slot is run without the rows.
        const QSet<QString> mended = m_known - m_seenKnown;
        QVERIFY2(mended.isEmpty(), qPrintable(QStringList(mended.cbegin(), mended.cend()).join(QLatin1String(", "))));
    }

private:
    // Declared first, so it is constructed before the other members and destroyed after them.
    SettingsFolder m_settings;
    LanguageCatalogues m_catalogues;
    // Kept for the whole run: its text count, its list of unjudged objects and its remembered
    // glyph results build up across the forms.
    FormTextCheck m_check;
    int m_language = 0;
    int m_forms = 0;
    int m_misses = 0;
    // Counts misses, not entries: three combo entries of one listed object that do not fit add 3
    // here but a single key to m_seenKnown.
    int m_knownMisses = 0;
    QSet<QString> m_known;
    QSet<QString> m_seenKnown;
};

#include "QtTestRegistry.h"
// The forms are widgets and need a QApplication, so the guiless variant will not do here.
ORDWELL_QTEST_MAIN(FormTextsTest)
#include "test_form_texts.moc"

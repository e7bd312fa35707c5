/*
 * Serves settings pages with stateless routines for hover and wheel events, the consent box, the
 * language combo, the version text and the help actions. startLanguageCombo connects the combo
 * once; retranslate later refreshes the texts with the combo's signals blocked, so that a refresh
 * does not count as a new choice of language.
 */
#include "pages/common/SettingsPageKit.h"

#include "online/DlgFeedback.h"
#include "pages/common/PageRoutines.h"
#include "services/AnalyticsKeys.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/NetworkManager.h"
#include "services/RunLanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QSignalBlocker>
#include <QWidget>

#include <iterator>

namespace {

// By stored language number, as the usage statistics have always named them.
const char* const kLanguageNames[] = {"English", "繁體中文", "日本語（日本）", "简体中文", "德文",
                                      "西班牙文", "俄文", "法文", "韓文", "泰文"};

void logEvent(const QString& name)
{
    DelegateGoogleAnalyticsV4::instance()->logEvent(name, {});
}

} // namespace

bool SettingsPageKit::filterEvent(QWidget* page, const QObject* learnMore, const QObject* languageCombo,
                                  const QObject* watched, const QEvent* event)
{
    // Only Enter and Leave of the link are taken; its other events, clicks among them, go on to
    // the link. The cursor is set on the page, so Leave has to put the arrow back.
    if (watched == learnMore) {
        if (event->type() == QEvent::Enter) {
            page->setCursor(Qt::PointingHandCursor);
            return true;
        }
        if (event->type() == QEvent::Leave) {
            page->setCursor(Qt::ArrowCursor);
            return true;
        }
        return false;
    }
    return watched == languageCombo && event->type() == QEvent::Wheel;
}

void SettingsPageKit::updateUecImprovement(QCheckBox* consent)
{
    consent->setChecked(DelegateGoogleAnalyticsV4::instance()->consented());
}

QString SettingsPageKit::languageName(int language)
{
    // Number 1 gives the second name; -1 and 10 both fall back to the first.
    const bool known = language >= 0 && language < int(std::size(kLanguageNames));
    return QString::fromUtf8(known ? kLanguageNames[language] : kLanguageNames[0]);
}

void SettingsPageKit::startLanguageCombo(QComboBox* combo, QObject* context, const std::function<void(int)>& changed)
{
    const int language = RunLanguage::current();
    PageRoutines::logResultEvent(AnalyticsKeys::AppLanguage, languageName(language));
    // Set before the connection is made, so that showing the stored language does not call
    // changed.
    combo->setCurrentIndex(language);
    combo->setView(new QListView(combo));
    QObject::connect(combo, &QComboBox::currentIndexChanged, context, changed, Qt::QueuedConnection);
}

void SettingsPageKit::retranslate(QComboBox* combo, QLabel* version, const std::function<void()>& retranslateTexts)
{
    // Read first, because retranslateTexts overwrites the label with the form's own text.
    const QString shown = version->text();
    {
        // Covers both the refill, which moves the combo to its first entry, and the return to the
        // stored language. Either move would otherwise queue changed and start another
        // re-translation.
        const QSignalBlocker blocker(combo);
        retranslateTexts();
        combo->setCurrentIndex(RunLanguage::current());
    }
    version->setText(shown);
}

QString SettingsPageKit::queriedVersion(const QString& shown)
{
    QString version = shown;
    // "1.2.3 (A)" becomes "1.2.3(A)" and then "1.2.3". A text without "(" is a single section and
    // comes back whole apart from its blanks.
    version.remove(QLatin1Char(' '));
    return version.section(QLatin1Char('('), 0, 0);
}

void SettingsPageKit::openFaq()
{
    NetworkManager().openFaqPage();
    logEvent(AnalyticsKeys::ClickFAQCount);
}

void SettingsPageKit::showFeedback(QWidget* page, const QString& modelName, const QString& portName,
                                   const QString& firmwareVersion, bool reportOffered)
{
    auto* feedback = new DlgFeedback(page, modelName, portName, firmwareVersion, reportOffered);
    feedback->raise();
    // show does not wait for the dialog, so the event counts its opening, not a report that was
    // sent.
    feedback->show();
    logEvent(AnalyticsKeys::ClickFeedbackCount);
}

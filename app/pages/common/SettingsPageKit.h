#pragma once

#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QEvent;
class QLabel;
class QObject;
class QWidget;

// What every settings page runs as one body, whichever family it belongs to.
class SettingsPageKit {
public:
    // The page's event filter on its "Learn More" link and its language combo: the pointing
    // hand over the link, and no wheel on the combo, so scrolling the page never changes the
    // language. True when the event is taken.
    static bool filterEvent(QWidget* page, const QObject* learnMore, const QObject* languageCombo,
                            const QObject* watched, const QEvent* event);
    // Ticks the consent box exactly when usage data is sent: the consent in force, the answer
    // of this run where a save of it failed.
    static void updateUecImprovement(QCheckBox* consent);

    // The language name the "AppLanguage" event carries for a stored language number; English
    // for a number outside the ten.
    static QString languageName(int language);
    // Reports the stored language, puts the combo on it and hands every later choice to
    // changed in a later turn of the event loop, so the combo has returned before the page
    // re-translates itself.
    static void startLanguageCombo(QComboBox* combo, QObject* context, const std::function<void(int)>& changed);
    // The form's texts again (retranslateTexts, which puts the combo on its first entry), then
    // the combo back on the stored language without a change signal and the version label back
    // on the text it showed.
    static void retranslate(QComboBox* combo, QLabel* version, const std::function<void()>& retranslateTexts);
    // The version text the firmware query compares: no blanks, and nothing from the first "(".
    static QString queriedVersion(const QString& shown);

    static void openFaq();
    static void showFeedback(QWidget* page, const QString& modelName, const QString& portName,
                             const QString& firmwareVersion, bool reportOffered);
};

#pragma once

class QCheckBox;
class QEvent;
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
    // Ticks the consent box exactly when the usage-statistics consent is stored.
    static void updateUecImprovement(QCheckBox* consent);
};

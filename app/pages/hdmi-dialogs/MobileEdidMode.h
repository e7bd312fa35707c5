#pragma once

#include "pages/hdmi-dialogs/EdidDialogHelpers.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class DlgCustomEDIDMessageBox;
class HdmiDialog;
class PageTimer;
class QCheckBox;
class QPushButton;
class QRadioButton;
class QWidget;

// The phone and tablet EDID of the VX48Pro's dialog. Switching it on loads the custom EDID
// image shipped beside the program, whose one timing the device then forces; the user picks
// that timing by hand (Manual) or lets the detection force the candidates one by one and keep
// those on which the source locks (Auto Detect), which the settings remember. Switching it off
// loads the default image again. It works on the dialog's own reads and widgets.
class MobileEdidMode : public QObject {
    Q_OBJECT

public:
    explicit MobileEdidMode(HdmiDialog& dialog);
    ~MobileEdidMode() override;

    // The end of the dialog's set-up: the row as the device's EDID says, then its handlers.
    void initMobileMode();
    // Part of every load: with the custom EDID in (two active timings) only the candidates
    // are offered, and a dialog opened in Auto offers only what the last detection found.
    void filterLoadedTimings();
    // While the feature is on, Apply forces the first active timing instead of the list.
    bool forcesTiming() const;
    void forceFirstActiveTiming();
    // One detection tick: judges the timing the device forces and forces the next candidate.
    void onLockedDetailedTiming();
    // The dialog ends: a running detection stops, and neither a detection nor a switch waiting
    // for its import reaches the device afterwards.
    void stopForClose();

private:
    using Timing = EdidDialogHelpers::Timing;

    EdidDialogHelpers::Controller* controller() const;
    QString checkingText() const;
    QObject* later(int ms, std::function<void()> action);

    void lock();
    void unlock();
    void onMobileModeToggled(bool on);
    void switchOn();
    void switchOff();
    void showCheckingState();
    void showSwitchingState();
    // A move of the switch: where it went, and whether Auto was chosen before it moved.
    struct SwitchMove {
        bool on;
        bool automaticBefore;
    };

    void importEdidFile(SwitchMove move);
    void undoSwitch(SwitchMove move);
    void showLoadFailure();
    bool choiceReachesDevice();

    void startAutoDetection();
    void onRecheckClicked();
    void onManualClicked();
    void beginRun();
    void stopDetection();
    void orderCandidates();
    bool judgeSignal(const KYTSDK::Device::Controller::KytDeviceStateInfo& state);
    void markForced(const Timing& forced, const KYTSDK::Device::Controller::KytDeviceStateInfo& state);
    void forceNextCandidate(const Timing& forced);
    void failAtTimeLimit();
    void onStopRequested();
    void finishDetection();
    void setCandidateState(const Timing& timing, const QString& state);

    HdmiDialog& m_dialog;
    DlgCustomEDIDMessageBox* stateBox;
    PageTimer* detectionTimer;
    QList<Timing> foundTimings;
    int candidateIndex = 0;
    bool firstLoad = true;
    int tickCount = 0;
    int noSignalCount = 0;
    bool m_closed = false;
    QPointer<QObject> m_pendingFinish;

    QCheckBox* m_switch;
    QRadioButton* m_auto;
    QRadioButton* m_manual;
    QPushButton* m_recheck;
    QList<QWidget*> m_lockedWhileOn;  // the EDID mode row, the screen size, the HDMI version, Restore
};

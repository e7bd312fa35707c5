#pragma once

#include "shell/DeviceCleanupWizardRow.h"

#include <QDialog>
#include <QString>

#include <memory>

class FormTexts;
class PageTimer;
struct DisconnectedDeviceListing;

namespace Ui {
class DlgDeviceRenameTutorial;
}

// The stale-device clean-up wizards of the VX85 and VX83V2, one implementation read from the
// member's row. A clean-up removes the entries the system keeps of the device under its old
// name (StaleDeviceCleanup); its end shows only as the marker file, which the wizard polls
// for every 1500 ms, and then the listing of disconnected entries tells whether any of the
// device's are left. Non-modal; closing hides it and leaves a running poll running.
// GUI thread only.
class DeviceCleanupWizard : public QDialog {
    Q_OBJECT

public:
    static constexpr int PollPeriodMs = 1500;

    ~DeviceCleanupWizard() override;

    // The product-id text of the model ("PID_b102"), searched for in the entries' ids.
    void setPid(const QString& pid);
    // The texts for the stored language, and the consent picture of that language.
    void retranslate();
    // The starting state, as the row gives it.
    void reset();

    // "deviceCleanupDone.txt" in the program's per-user data folder, native separators.
    static QString markerPath();
    // The consent-prompt picture of an interface language (0 to 9).
    static QString consentPicture(int languageIndex);

signals:
    // However the user closed the wizard; not when the window hides it.
    void notifyClose();

public slots:
    // One poll: once the marker is there, the listing decides the outcome.
    void onNotifyCleanup();

protected:
    DeviceCleanupWizard(QWidget* parent, const QString& pid, const DeviceCleanupWizardRow& row);

private:
    void keepCommandPageOnly();
    void showPage(int index);
    void goNext();
    void goPrevious();
    void startCleanup();
    // False when a marker is left that cannot be deleted: then no clean-up may start.
    bool removeOldMarker() const;
    bool listsDevice(const DisconnectedDeviceListing& listing) const;
    // A listing that did not run shows neither: the device reads as still connected before a
    // clean-up, and its entries as not removed after one.
    bool entriesListed(const DisconnectedDeviceListing& listing) const;
    bool entriesGone(const DisconnectedDeviceListing& listing) const;
    void showStatus(const char* key);
    QString text(const char* key) const;

    std::unique_ptr<Ui::DlgDeviceRenameTutorial> m_ui;
    std::unique_ptr<FormTexts> m_texts;
    const DeviceCleanupWizardRow& m_row;
    QString m_pidText;
    QString m_markerPath;
    PageTimer* m_pollTimer;
    int m_pageIndex = 0;
};

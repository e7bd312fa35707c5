#pragma once

#include <QDialog>

// What the settings page's launcher sees of every member of the HDMI compatibility family,
// of both groups: a dialog that may announce a write after which the device leaves the bus.
class HdmiCompatibilityDialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

signals:
    // A write is about to make the device leave the bus; the group B mode dialogs never raise it.
    void notifyDebugState();
};

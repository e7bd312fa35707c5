#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DlgDeviceRename;
}

// Collects a new name suffix of one to four characters for a VX85 or VX83V2. The device
// takes the suffix into its name after a "-", and the name is split at "-" again, so the
// field refuses "-" and control or format characters; letters of every script pass.
class DlgDeviceRename : public QDialog {
    Q_OBJECT

public:
    explicit DlgDeviceRename(QWidget* parent = nullptr);
    ~DlgDeviceRename() override;

    // Starts a use: fresh texts, model beside the field, the current suffix in it.
    void setDeviceName(const QString& model, const QString& suffix);

signals:
    // The field's text when OK was clicked; never empty.
    void notifyNewDeviceName(QString newDeviceName);

private:
    void updateOkButton();

    std::unique_ptr<Ui::DlgDeviceRename> m_ui;
};

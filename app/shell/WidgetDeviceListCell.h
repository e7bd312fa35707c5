#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class DlgDeviceRename;

namespace Ui {
class WidgetDeviceListCell;
}

// Device-list row of the two capture models whose name carries a user-chosen suffix
// (VX85, VX83V2): picture, model text, device name and, for users in the "cn" region
// only, the rename and clean-up buttons. It talks to no device; it reports.
class WidgetDeviceListCell : public QWidget {
    Q_OBJECT

public:
    WidgetDeviceListCell(QWidget* parent, const QString& currentPicture, const QString& normalPicture,
                         const QString& modelText, const QString& deviceName);
    ~WidgetDeviceListCell() override;

    void setCurrent(bool current);
    // While the rename box runs: the cell must outlive it.
    bool renameBoxOpen() const { return m_renaming; }
    // The cell's device has left: the rename box ends as its Escape would, and what it held is
    // sent nowhere.
    void endRenameBox();

signals:
    // The suffix alone, as accepted in the rename dialog.
    void notifyDeviceNameChanged(QString deviceName);
    void notifyDeviceDeleted();
    // The rename box has ended and its run has returned.
    void renameBoxEnded();

private:
    void editDeviceName();
    void onNewDeviceName(const QString& newName);

    std::unique_ptr<Ui::WidgetDeviceListCell> m_ui;
    QString m_currentPicture;
    QString m_normalPicture;
    QString m_modelText;
    DlgDeviceRename* m_nameDialog;
    bool m_showButtons;
    bool m_renaming = false;
};

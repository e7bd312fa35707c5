#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DlgUEImproveMessageBox;
}

// The first-run consent to usage statistics. Building it stores "not agreed"; each click on
// the box (whose clickable area covers the sentence) stores the box's new state at once; OK
// and close only close it. Run modally; the result means nothing.
class DlgUEImproveMessageBox : public QDialog {
    Q_OBJECT

public:
    explicit DlgUEImproveMessageBox(QWidget* parent = nullptr);
    ~DlgUEImproveMessageBox() override;

    // The pointing hand over "Learn More" is the whole dialog's cursor.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_btnOk_clicked();
    void on_cbAgree_clicked(bool checked);
    void on_btnLearnMore_clicked();
    void on_btnClose_clicked();

private:
    std::unique_ptr<Ui::DlgUEImproveMessageBox> m_ui;
};

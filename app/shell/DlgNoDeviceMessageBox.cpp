/*
 * Shows a caller-supplied message and turns the clicked button into the dialog's result code. No
 * connect calls appear because setupUi links the on_<button>_clicked slots by object name, so
 * renaming a button or its slot breaks the link.
 */
#include "shell/DlgNoDeviceMessageBox.h"

#include "shell/ui_DlgNoDeviceMessageBox.h"

#include "widgets/DialogStyle.h"

DlgNoDeviceMessageBox::DlgNoDeviceMessageBox(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgNoDeviceMessageBox>())
{
    DialogStyle::makeFrameless(this);
    m_ui->setupUi(this);
    const QString buttonSheet = DialogStyle::smallDarkButton(QStringLiteral("rgba(255,255,255,180)"), 0);
    m_ui->btnCloseApp->setStyleSheet(buttonSheet);
    m_ui->btnDeviceDetect->setStyleSheet(buttonSheet);
    m_ui->btnClose->setStyleSheet(DialogStyle::windowCloseButton());
}

DlgNoDeviceMessageBox::~DlgNoDeviceMessageBox() = default;

void DlgNoDeviceMessageBox::setMessage(const QString& message)
{
    m_ui->lblMsg->setText(message);
}

void DlgNoDeviceMessageBox::on_btnCloseApp_clicked()
{
    done(0);
}

void DlgNoDeviceMessageBox::on_btnDeviceDetect_clicked()
{
    // Equals QDialog::Accepted, while the other buttons give 0, the same result as Escape.
    done(1);
}

void DlgNoDeviceMessageBox::on_btnClose_clicked()
{
    done(0);
}

/*
 * Builds the one-button reminder; its public setters differ only in the message they choose and
 * all write through showReminder, so the last one called decides what is shown.
 */
#include "widgets/DlgTipMessageBox.h"

#include "ui_DlgTipMessageBox.h"

#include "services/UiText.h"
#include "widgets/DialogStyle.h"

DlgTipMessageBox::DlgTipMessageBox(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgTipMessageBox>())
{
    DialogStyle::makeFrameless(this);
    m_ui->setupUi(this);
    m_ui->btnOk->setStyleSheet(DialogStyle::smallDarkButton(QStringLiteral("rgba(255,255,255,180)"), 13));
    setWindowTitle(uiText(this, "LAB_INFO"));
    connect(m_ui->btnOk, &QPushButton::clicked, this, &QDialog::close);
}

DlgTipMessageBox::~DlgTipMessageBox() = default;

void DlgTipMessageBox::setMessage(const QString& message)
{
    showReminder(message);
}

void DlgTipMessageBox::setCloseAppMessage(const QString& applicationName)
{
    // The translated text needs a %1 where the name goes; without it QString::arg returns the text
    // unchanged and logs a warning.
    showReminder(uiText(this, "LAB_CLOSE_TRY_AGAIN").arg(applicationName));
}

void DlgTipMessageBox::setUpdateFirmwareMessage()
{
    showReminder(uiText(this, "LAB_UPDATE_FE_TO_LATEST_V"));
}

void DlgTipMessageBox::showReminder(const QString& message)
{
    // The heading is looked up here, so it appears together with the first message.
    m_ui->lblTitle->setText(uiText(this, "LAB_REMINDER"));
    m_ui->lblMessage->setText(message);
}

/*
 * Shows a notice in one of three modes, each of which goes through showMode() for icon, title and
 * message and then hides the buttons it does not want. Nothing shows a hidden button again, so a
 * box suits one mode. The button slots are connected by name inside setupUi(), so renaming a slot
 * or its button breaks the link.
 */
#include "online/DlgNetworkMessageBox.h"

#include "ui_DlgNetworkMessageBox.h"

#include "services/UiText.h"
#include "widgets/DialogStyle.h"

DlgNetworkMessageBox::DlgNetworkMessageBox(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgNetworkMessageBox>())
{
    DialogStyle::makeFrameless(this);
    m_ui->setupUi(this);
    DialogStyle::styleMessageButtons(m_ui->btnOk, m_ui->btnCancle, m_ui->btnClose);
    m_ui->btnOk->setText(uiText(this, "LAB_OK"));
    m_ui->btnCancle->setText(uiText(this, "LAB_CANCEL"));
    setWindowTitle(uiText(this, "LAB_INFO"));
}

DlgNetworkMessageBox::~DlgNetworkMessageBox() = default;

void DlgNetworkMessageBox::setNoUpdateRequired()
{
    showMode(":/images/component_ic_info.png", "LAB_NO_UPDATE_REQUIRED", "LAB_LASTEST_VER_MSG");
    m_ui->btnCancle->hide();
}

void DlgNetworkMessageBox::setNetworkError()
{
    showMode(":/images/component_ic_warning.png", "LAB_NETWORK_ERROR", "LAB_NETWORK_ERROR_MSG");
    m_ui->btnCancle->hide();
}

void DlgNetworkMessageBox::setWaiting()
{
    showMode(":/images/component_ic_info.png", "LAB_INFO", "LAB_WAITING_MSG");
    m_ui->btnClose->hide();
    m_ui->btnOk->hide();
    m_ui->btnCancle->hide();
}

void DlgNetworkMessageBox::showMode(const char* icon, const char* titleKey, const char* messageKey)
{
    m_ui->labelTitleIcon->setPixmap(QPixmap(QString::fromLatin1(icon)));
    m_ui->labelTitle->setText(uiText(this, titleKey));
    m_ui->labelMessage->setText(uiText(this, messageKey));
}

void DlgNetworkMessageBox::on_btnOk_clicked()
{
    // done() stores the result and hides the box. The close() that follows finds it hidden and
    // does not call reject(), so the 1 is kept.
    done(1);
    close();
}

void DlgNetworkMessageBox::on_btnCancle_clicked()
{
    done(0);
    close();
}

void DlgNetworkMessageBox::on_btnClose_clicked()
{
    done(0);
    close();
}

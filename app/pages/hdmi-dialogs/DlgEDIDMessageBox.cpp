/*
 * Shows one question or result as title, picture and message, each look passing through setLook. A
 * look is set before the box runs, and the button slots turn the answer into exec's result.
 */
#include "pages/hdmi-dialogs/DlgEDIDMessageBox.h"

#include "hdmi-dialogs/ui_DlgEDIDMessageBox.h"

#include "services/UiText.h"
#include "widgets/DialogStyle.h"

#include <QPixmap>

DlgEDIDMessageBox::DlgEDIDMessageBox(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgEDIDMessageBox>())
{
    DialogStyle::makeFrameless(this);
    m_ui->setupUi(this);
    DialogStyle::styleMessageButtons(m_ui->btnOk, m_ui->btnCancle, m_ui->btnClose);
    setWindowTitle(uiText(this, "LAB_INFO"));
}

DlgEDIDMessageBox::~DlgEDIDMessageBox() = default;

// Cancel stays visible here. The other looks hide it and nothing shows it again, so a box that has
// reported a result cannot ask this question afterwards.
void DlgEDIDMessageBox::setRestoreQuestion()
{
    setLook(uiText(this, "LAB_RESTORE_VALUE"), QStringLiteral(":/images/component_pic_info.png"),
         uiText(this, "LAB_SURE_RESTORE"));
}

void DlgEDIDMessageBox::setLoadResult(bool loaded)
{
    setLook(uiText(this, "LAB_LOAD"),
         loaded ? QStringLiteral(":/images/component_pic_done.png") : QStringLiteral(":/images/component_pic_warning.png"),
         uiText(this, loaded ? "LAB_LOAD_SUCCESS" : "LAB_LOAD_FAIL"));
    m_ui->btnCancle->hide();
}

void DlgEDIDMessageBox::setFailure(const QString& title, const QString& message)
{
    setLook(title, QStringLiteral(":/images/component_pic_warning.png"), message);
    m_ui->btnCancle->hide();
}

void DlgEDIDMessageBox::setLook(const QString& title, const QString& picture, const QString& message)
{
    m_ui->labelTitle->setText(title);
    m_ui->labelIcon->setPixmap(QPixmap(picture));
    m_ui->labelMessage->setText(message);
}

// Connected by its name through setupUi; renaming the slot or the button breaks the link without a
// compile error.
void DlgEDIDMessageBox::on_btnOk_clicked()
{
    done(1);
}

void DlgEDIDMessageBox::on_btnCancle_clicked()
{
    done(0);
}

void DlgEDIDMessageBox::on_btnClose_clicked()
{
    done(0);
}

/*
 * Builds the frameless notice from its generated form, fixes the stacking of its parts and can
 * reload the form's texts.
 */
#include "widgets/DlgMultiDeviceMessageBox.h"

#include "ui_DlgMultiDeviceMessageBox.h"

#include "services/UiText.h"
#include "widgets/DialogStyle.h"

DlgMultiDeviceMessageBox::DlgMultiDeviceMessageBox(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgMultiDeviceMessageBox>())
{
    DialogStyle::makeFrameless(this);
    m_ui->setupUi(this);
    // Each raise goes above the one before, leaving the background lowest and the content on top.
    m_ui->background->raise();
    m_ui->widgetTitleBar->raise();
    m_ui->widgetContent->raise();
    setWindowTitle(uiText(this, "LAB_INFO"));
}

DlgMultiDeviceMessageBox::~DlgMultiDeviceMessageBox() = default;

void DlgMultiDeviceMessageBox::retranslate()
{
    m_ui->retranslateUi(this);
}

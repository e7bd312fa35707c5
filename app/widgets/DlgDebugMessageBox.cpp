/*
 * Builds the frameless notice from its generated form and connects no button, so nothing here
 * closes it.
 */
#include "widgets/DlgDebugMessageBox.h"

#include "ui_DlgDebugMessageBox.h"

#include "services/UiText.h"
#include "widgets/DialogStyle.h"

DlgDebugMessageBox::DlgDebugMessageBox(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgDebugMessageBox>())
{
    DialogStyle::makeFrameless(this);
    m_ui->setupUi(this);
    // Set after setupUi, which can set a title from the form.
    setWindowTitle(uiText(this, "LAB_INFO"));
}

DlgDebugMessageBox::~DlgDebugMessageBox() = default;

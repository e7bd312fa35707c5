/*
 * Builds the frameless notice from its generated form and leaves its closing to the code that
 * shows it.
 */
#include "widgets/DlgWaitingMessageBox.h"

#include "ui_DlgWaitingMessageBox.h"

#include "services/UiText.h"
#include "widgets/DialogStyle.h"

DlgWaitingMessageBox::DlgWaitingMessageBox(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgWaitingMessageBox>())
{
    DialogStyle::makeFrameless(this);
    m_ui->setupUi(this);
    setWindowTitle(uiText(this, "LAB_INFO"));
}

// Defaulted here because unique_ptr needs the complete Ui type to delete it.
DlgWaitingMessageBox::~DlgWaitingMessageBox() = default;

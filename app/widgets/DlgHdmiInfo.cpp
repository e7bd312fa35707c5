/*
 * Builds the frameless panel from its generated form and sets no text of its own.
 */
#include "widgets/DlgHdmiInfo.h"

#include "ui_DlgHdmiInfo.h"

#include "widgets/DialogStyle.h"

DlgHdmiInfo::DlgHdmiInfo(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgHdmiInfo>())
{
    DialogStyle::makeFrameless(this);
    m_ui->setupUi(this);
}

DlgHdmiInfo::~DlgHdmiInfo() = default;

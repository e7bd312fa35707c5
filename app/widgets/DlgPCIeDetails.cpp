/*
 * Builds the frameless panel, styles its two buttons and writes the link figures into its labels
 * when setPCIeInfo is called.
 */
#include "widgets/DlgPCIeDetails.h"

#include "ui_DlgPCIeDetails.h"

#include "widgets/DialogStyle.h"

DlgPCIeDetails::DlgPCIeDetails(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgPCIeDetails>())
{
    DialogStyle::makeFrameless(this);
    m_ui->setupUi(this);
    m_ui->btnOK->setStyleSheet(DialogStyle::smallDarkButton(QStringLiteral("rgb(255,255,255)"), 13));
    m_ui->btnClose->setStyleSheet(DialogStyle::windowCloseButton());
    // Both buttons end in close(), which rejects a visible dialog, so its result does not tell
    // which one was clicked.
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &QDialog::close);
}

DlgPCIeDetails::~DlgPCIeDetails() = default;

void DlgPCIeDetails::setPCIeInfo(int currentGeneration, int maximumGeneration, int currentLanes, int maximumLanes)
{
    // The whole number is widened to double for the 'f' format with one decimal: 3 and 4 show as
    // "3.0 / 4.0".
    m_ui->lblCurrentGen->setText(QStringLiteral("%1 / %2")
                                     .arg(QString::number(currentGeneration, 'f', 1),
                                          QString::number(maximumGeneration, 'f', 1)));
    m_ui->lblCurrentLane->setText(QStringLiteral("x%1 / x%2").arg(currentLanes).arg(maximumLanes));
}

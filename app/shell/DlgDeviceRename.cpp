/*
 * Lets the user edit a device's name suffix and passes it on by signal. setDeviceName fills the
 * field for each use, text changes re-run updateOkButton, and OK emits the text before the dialog
 * closes.
 */
#include "shell/DlgDeviceRename.h"

#include "shell/ui_DlgDeviceRename.h"

#include "widgets/DialogStyle.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

DlgDeviceRename::DlgDeviceRename(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgDeviceRename>())
{
    DialogStyle::makeFrameless(this);
    m_ui->setupUi(this);
    const QString buttonSheet = DialogStyle::smallDarkButton(QStringLiteral("rgba(255,255,255,180)"), 13);
    m_ui->btnOk->setStyleSheet(buttonSheet);
    m_ui->btnCancel->setStyleSheet(buttonSheet);
    // The pattern also matches an empty field, so updateOkButton tests for that separately. The
    // field owns the validator as its parent.
    m_ui->edDeviceName->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^\\-\\p{Cc}\\p{Cf}]*")), m_ui->edDeviceName));
    m_ui->edDeviceName->setFocus();

    connect(m_ui->btnOk, &QPushButton::clicked, this, [this] {
        emit notifyNewDeviceName(m_ui->edDeviceName->text());
        accept();
    });
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->edDeviceName, &QLineEdit::textChanged, this, &DlgDeviceRename::updateOkButton);
    updateOkButton();
}

DlgDeviceRename::~DlgDeviceRename() = default;

void DlgDeviceRename::setDeviceName(const QString& model, const QString& suffix)
{
    // Comes before the label is set, since restoring the form's texts could overwrite the model
    // name.
    m_ui->retranslateUi(this);
    m_ui->edDeviceName->clear();
    m_ui->lblDeviceType->setText(model);
    m_ui->edDeviceName->setText(suffix);
    // Needed because textChanged stays silent when an empty field is given an empty suffix.
    updateOkButton();
}

void DlgDeviceRename::updateOkButton()
{
    // setText bypasses the validator, so a suffix read from the device is checked here.
    m_ui->btnOk->setEnabled(!m_ui->edDeviceName->text().isEmpty() && m_ui->edDeviceName->hasAcceptableInput());
}

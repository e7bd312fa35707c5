/*
 * Puts the offered version and its release notes before the user and ends with 1 for OK or 0 for
 * Cancel and close. Escape also gives 0, through QDialog's own reject(). The fixed texts are set
 * at construction, while setContent() supplies the rest and belongs before the dialog is run.
 */
#include "online/DlgNewVersionMessageBox.h"

#include "ui_DlgNewVersionMessageBox.h"

#include "services/UiText.h"
#include "widgets/DialogStyle.h"

#include <QTextDocument>

DlgNewVersionMessageBox::DlgNewVersionMessageBox(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgNewVersionMessageBox>())
{
    DialogStyle::makeFrameless(this);
    m_ui->setupUi(this);
    DialogStyle::styleMessageButtons(m_ui->btnOk, m_ui->btnCancle, m_ui->btnClose);
    m_ui->btnOk->setText(uiText(this, "LAB_OK"));
    m_ui->btnCancle->setText(uiText(this, "LAB_CANCEL"));
    m_ui->labelTitle_2->setText(uiText(this, "LAB_DESCRIPTION"));
    setWindowTitle(uiText(this, "LAB_INFO"));
    connect(m_ui->btnOk, &QPushButton::clicked, this, [this] { done(1); });
    connect(m_ui->btnCancle, &QPushButton::clicked, this, [this] { done(0); });
    connect(m_ui->btnClose, &QPushButton::clicked, this, [this] { done(0); });
}

DlgNewVersionMessageBox::~DlgNewVersionMessageBox() = default;

void DlgNewVersionMessageBox::setContent(QString version, QString description)
{
    m_ui->labelTitle->setText(uiText(this, "LAB_UPDATE_CONFIRMATION"));
    m_ui->labelMessage->setText(uiText(this, "LAB_UPDATE_CONFIRMATION_MSG") + QStringLiteral("\n\n")
                                + uiText(this, "LAB_VERSION") + version);
    // The document serves only to strip markup: "<b>New</b> icons" becomes "New icons". Formatting
    // and link targets in the notes are therefore not shown.
    QTextDocument notes;
    notes.setHtml(description);
    m_ui->txtDescription->setPlainText(notes.toPlainText());
}

/*
 * Asks for consent to usage statistics and keeps the stored answer in step with the check box.
 * Whichever way the dialog ends, its finished signal tells the analytics object that the question
 * is settled; the choice itself travels through storeUsageConsent().
 */
#include "online/DlgUEImproveMessageBox.h"

#include "ui_DlgUEImproveMessageBox.h"

#include "online/UsageConsent.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/UiText.h"
#include "widgets/DialogStyle.h"

#include <QEvent>

DlgUEImproveMessageBox::DlgUEImproveMessageBox(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgUEImproveMessageBox>())
{
    DialogStyle::makeFrameless(this);
    m_ui->setupUi(this);
    setWindowTitle(uiText(this, "LAB_INFO"));
    // Stored before the dialog appears, so leaving without touching the box counts as a refusal.
    storeUsageConsent(false);
    m_ui->btnLearnMore->installEventFilter(this);
    // The usage queue holds its posts until this answer.
    connect(this, &QDialog::finished, DelegateGoogleAnalyticsV4::instance(),
            &DelegateGoogleAnalyticsV4::firstRunConsentAnswered);
}

DlgUEImproveMessageBox::~DlgUEImproveMessageBox() = default;

bool DlgUEImproveMessageBox::eventFilter(QObject* watched, QEvent* event)
{
    // Enter and Leave go to the button, not the dialog, hence the filter. Returning true keeps
    // them from the button's own handling.
    if (watched == m_ui->btnLearnMore && event->type() == QEvent::Enter) {
        setCursor(Qt::PointingHandCursor);
        return true;
    }
    if (watched == m_ui->btnLearnMore && event->type() == QEvent::Leave) {
        setCursor(Qt::ArrowCursor);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DlgUEImproveMessageBox::on_btnOk_clicked()
{
    // Closing the visible dialog runs reject(), which emits finished.
    close();
}

void DlgUEImproveMessageBox::on_cbAgree_clicked(bool checked)
{
    storeUsageConsent(checked);
}

void DlgUEImproveMessageBox::on_btnLearnMore_clicked()
{
    openPrivacyPolicyPage();
}

void DlgUEImproveMessageBox::on_btnClose_clicked()
{
    close();
}

/*
 * Builds the two-button prompt and turns each click into a result code through done(), with OK
 * first handing the download address to the desktop's browser.
 */
#include "widgets/DlgTipOldVersionMessageBox.h"

#include "ui_DlgTipOldVersionMessageBox.h"

#include "services/NetworkEndpoints.h"
#include "services/UiText.h"
#include "widgets/DialogStyle.h"

#include <QDesktopServices>
#include <QUrl>

DlgTipOldVersionMessageBox::DlgTipOldVersionMessageBox(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgTipOldVersionMessageBox>())
{
    DialogStyle::makeFrameless(this);
    m_ui->setupUi(this);
    const QString buttonSheet = DialogStyle::smallDarkButton(QStringLiteral("rgba(255,255,255,180)"), 13);
    m_ui->btnOk->setStyleSheet(buttonSheet);
    m_ui->btnCancel->setStyleSheet(buttonSheet);
    setWindowTitle(uiText(this, "LAB_INFO"));
    connect(m_ui->btnOk, &QPushButton::clicked, this, [this] {
        // The page is requested before done() ends the modal loop, so the caller resumes only
        // after the request was made.
        openDownloadPage();
        done(1);
    });
    connect(m_ui->btnCancel, &QPushButton::clicked, this, [this] { done(0); });
}

DlgTipOldVersionMessageBox::~DlgTipOldVersionMessageBox() = default;

// The result of openUrl is dropped, so a dialog result of 1 means that OK was clicked, not that a
// page opened.
void DlgTipOldVersionMessageBox::openDownloadPage()
{
    // One page for every model that shows the prompt.
    const QString address = NetworkEndpoints::current().makerSite + QStringLiteral("/product-detail/VX48G2#download");
    (void)QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

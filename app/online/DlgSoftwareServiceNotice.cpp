/*
 * Fills a notice with a paragraph and a web link, both as rich text, and offers a close button.
 * The link's address comes from the current NetworkEndpoints each time flowdeskPage() is called.
 */
#include "online/DlgSoftwareServiceNotice.h"

#include "ui_DlgSoftwareServiceNotice.h"

#include "services/NetworkEndpoints.h"
#include "services/UiText.h"
#include "widgets/DialogStyle.h"

DlgSoftwareServiceNotice::DlgSoftwareServiceNotice(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgSoftwareServiceNotice>())
{
    DialogStyle::makeFrameless(this);
    m_ui->setupUi(this);
    setWindowTitle(uiText(this, "LAB_SOFTWARE_END_SERVICE"));
    // This text goes in unescaped, so markup in the translation takes effect, unlike in the link's
    // label below.
    m_ui->lblEndServiceInfo->setText(
        QStringLiteral("<div style=\"line-height: 150%;\">%1</div>").arg(uiText(this, "LAB_END_SERVICE_INFO")));
    m_ui->lblEndServiceInfo->setWordWrap(true);
    // The href value has no quotes, so the address must not contain a space.
    m_ui->lblFDWebsite->setText(
        QStringLiteral("<span><style type=\"text/css\">a{color:#009de6;}</style><a href=%1>%2</a></span>")
            .arg(flowdeskPage(), uiText(this, "LAB_FD_OFFICIAL").toHtmlEscaped()));
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::close);
}

DlgSoftwareServiceNotice::~DlgSoftwareServiceNotice() = default;

QString DlgSoftwareServiceNotice::flowdeskPage()
{
    return NetworkEndpoints::current().flowdeskPage;
}

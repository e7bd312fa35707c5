/*
 * Shows one state of the feedback box and turns its clicks into the dialog's result. setState()
 * hides OK and Cancel, lets the chosen case fill in icon, texts and buttons, and then connects the
 * clicks with that state. Escape bypasses these handlers and reaches reject(), which consults
 * m_state instead.
 */
#include "online/DlgFeedbackMessageBox.h"

#include "ui_DlgFeedbackMessageBox.h"

#include "services/NetworkEndpoints.h"
#include "services/UiText.h"
#include "widgets/DialogStyle.h"

namespace {

constexpr int kLeftButtonX = 103;
constexpr int kRightButtonX = 193;
constexpr int kButtonY = 140;

}  // namespace

DlgFeedbackMessageBox::DlgFeedbackMessageBox(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgFeedbackMessageBox>())
{
    DialogStyle::makeFrameless(this);
    m_ui->setupUi(this);
    DialogStyle::styleMessageButtons(m_ui->btnOk, m_ui->btnCancle, m_ui->btnClose);
}

DlgFeedbackMessageBox::~DlgFeedbackMessageBox() = default;

void DlgFeedbackMessageBox::setState(int state)
{
    m_ui->btnOk->hide();
    m_ui->btnCancle->hide();
    m_ui->btnClose->show();
    switch (state) {
    case Hint:
        showState(":/images/component_ic_info.png", "LAB_HINT", uiText(this, "LAB_POPUP_CLOSE_CLEAR").toHtmlEscaped());
        showButton(m_ui->btnOk, "LAB_OK", kLeftButtonX);
        showButton(m_ui->btnCancle, "LAB_CANCEL", kRightButtonX);
        break;
    case Sending:
        showState(":/images/component_ic_info.png", "LAB_SEND_DATABASE", uiText(this, "LAB_SENDING_DATA").toHtmlEscaped());
        m_ui->btnClose->hide();
        break;
    case Done:
        showState(":/images/component_ic_done.png", "LAB_SEND_SUCCESS", uiText(this, "LAB_DEAL_WITH_PROBLEM").toHtmlEscaped());
        showButton(m_ui->btnOk, "LAB_CLOSE", kRightButtonX);
        break;
    case Failed: {
        const QString link =
            QStringLiteral("<span><style type=\"text/css\">a{color:#009de6;}</style><a href=%1>%2</a></span>")
                .arg(NetworkEndpoints::current().makerSite + QStringLiteral("/gaming/support_faq/main"),
                     uiText(this, "LAB_FEEDBACK_OFFICIAL_WEBSITE").toHtmlEscaped());
        // The text is escaped before the link is put in, so the link's markup works while the
        // translation's own characters stay literal. A translation without %1 is shown without the
        // link, as arg() needs a marker to replace.
        const QString message = uiText(this, "LAB_SEND_FAILED_BY_UNKNOWN");
        showState(":/images/ic_failed.svg", "LAB_SEND_FAILED",
                  message.contains(QLatin1String("%1")) ? message.toHtmlEscaped().arg(link) : message.toHtmlEscaped());
        showButton(m_ui->btnOk, "LAB_OK", kRightButtonX);
        break;
    }
    // A number outside the enum sets no text and connects no button. m_state stays -1, so reject()
    // still lets Escape end the box.
    default:
        return;
    }
    m_state = state;
    // The lambda keeps its own copy of state, and each call adds connections. A second call would
    // leave the first one's handlers active beside the new ones.
    connect(m_ui->btnOk, &QPushButton::clicked, this, [this, state] {
        if (state != Sending)
            done(kConfirmed);
    });
    // In Hint, close() leads through the close event to reject() and the result 0. In Done and
    // Failed the result is -1, the same as OK.
    const auto decline = [this, state] {
        if (state == Hint)
            close();
        else if (state != Sending)
            done(kConfirmed);
    };
    connect(m_ui->btnCancle, &QPushButton::clicked, this, decline);
    connect(m_ui->btnClose, &QPushButton::clicked, this, decline);
}

void DlgFeedbackMessageBox::reject()
{
    // A window-manager close also arrives here; while the box stays visible, QDialog ignores that
    // close event.
    if (m_state != Sending)
        QDialog::reject();
}

void DlgFeedbackMessageBox::showState(const char* icon, const char* titleKey, const QString& message)
{
    m_ui->imgTitleIcon->setPixmap(QPixmap(QString::fromLatin1(icon)));
    m_ui->labelTitle->setText(uiText(this, titleKey));
    m_ui->labelMessage->setText(message);
}

void DlgFeedbackMessageBox::showButton(QPushButton* button, const char* key, int x)
{
    button->setText(uiText(this, key));
    button->move(x, kButtonY);
    button->show();
}

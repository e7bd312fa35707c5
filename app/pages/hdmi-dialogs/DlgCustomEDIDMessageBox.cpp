/*
 * Fills one frameless box with the texts, rows and buttons of each stage of the EDID switch. Full
 * states go through apply, which rewrites title, message and visibility from a FullState; the
 * partial operations then change single labels or the Stop button on top of that. Clicks leave as
 * the result of done or as notifyStop, and the caller picks the next state.
 */
#include "pages/hdmi-dialogs/DlgCustomEDIDMessageBox.h"

#include "hdmi-dialogs/ui_DlgCustomEDIDMessageBox.h"

#include "services/UiText.h"
#include "widgets/DialogStyle.h"

namespace {

// The candidate timings the dialog tries, one row each; no catalogue translates them.
constexpr const char* kCandidates[] = {"1920x1080P@120", "1920x1080P@144", "2560x1440P@120"};

constexpr auto kStopLook = "QPushButton{background-color:rgb(17,17,17);color:rgba(255,255,255,180);"
                           "font-size:13px;border:0px;border-radius:3px;}"
                           "QPushButton:hover{background-color:rgb(45,45,45);}"
                           "QPushButton:disabled{background-color:rgb(153,153,153);}";

} // namespace

// title and message are text keys that apply translates; the flags are the visibility of the
// candidate list, OK and Cancel. Stop has no flag because every full state hides it.
struct DlgCustomEDIDMessageBox::FullState {
    const char* title;
    const char* message;
    bool candidates;
    bool ok;
    bool cancel;
};

DlgCustomEDIDMessageBox::DlgCustomEDIDMessageBox(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgCustomEDIDMessageBox>())
{
    DialogStyle::makeFrameless(this);
    m_ui->setupUi(this);
    const QString button = DialogStyle::smallDarkButton(QStringLiteral("rgba(255,255,255,180)"), 13);
    m_ui->btnOk->setStyleSheet(button);
    m_ui->btnCancle->setStyleSheet(button);
    m_ui->btnStop->setStyleSheet(QLatin1String(kStopLook));
    setWindowTitle(text("LAB_INFO"));
    m_ui->btnOk->setText(text("LAB_OK"));
    m_ui->btnCancle->setText(text("LAB_CANCEL"));
    m_ui->btnStop->setText(text("LAB_RECORD_ERROR_STOP"));
    m_ui->lblTip->setText(text("LAB_CHECKING_INFO_1"));
    m_ui->lblEDID_1->setText(text(kCandidates[0]));
    m_ui->lblEDID_2->setText(text(kCandidates[1]));
    m_ui->lblEDID_3->setText(text(kCandidates[2]));
    connect(m_ui->btnCancle, &QPushButton::clicked, this, [this] { done(0); });
    connect(m_ui->btnOk, &QPushButton::clicked, this, [this] { done(1); });
    // Stop is disabled before the signal goes out, so a second click cannot emit again, and a slot
    // that calls showStopButton directly leaves it enabled.
    connect(m_ui->btnStop, &QPushButton::clicked, this, [this] {
        m_ui->btnStop->setEnabled(false);
        emit notifyStop();
    });
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
DlgCustomEDIDMessageBox::~DlgCustomEDIDMessageBox() = default;

QString DlgCustomEDIDMessageBox::text(const char* key) const
{
    return uiText(this, key);
}

// The warning and the row states keep their old text here; a caller that wants them empty clears
// them separately.
void DlgCustomEDIDMessageBox::apply(const FullState& state)
{
    m_ui->lblTitle->setText(text(state.title));
    m_ui->lblMessage->setText(text(state.message));
    m_ui->widgetEDIDState->setVisible(state.candidates);
    m_ui->btnOk->setVisible(state.ok);
    m_ui->btnCancle->setVisible(state.cancel);
    m_ui->btnStop->hide();
}

void DlgCustomEDIDMessageBox::showAgreeQuestion()
{
    apply({"LAB_DO_AGREE", "LAB_DO_AGREE_INFO", false, true, true});
}

void DlgCustomEDIDMessageBox::showSwitching()
{
    // No button is left to press, so apart from Escape the box stays until the caller closes it or
    // sets another state.
    apply({"LAB_WAITING_MSG", "LAB_CHECKING_INFO_2", false, false, false});
}

void DlgCustomEDIDMessageBox::showChecking()
{
    apply({"LAB_CHECKING", "LAB_CHECKING_INFO", true, false, false});
    m_ui->lblWarning->clear();
    // An earlier click may have left Stop disabled, and hiding it in apply does not change that.
    m_ui->btnStop->setEnabled(true);
}

void DlgCustomEDIDMessageBox::showChangeFailed()
{
    apply({"LAB_CHANGE_FAIL", "LAB_CHANGE_FAIL_INFO", false, true, false});
}

void DlgCustomEDIDMessageBox::showRestoreDefault()
{
    apply({"LAB_RESTORE", "LAB_DEFAULT_RES", false, true, false});
}

void DlgCustomEDIDMessageBox::clearEDIDStates()
{
    m_ui->lblEDIDState_1->clear();
    m_ui->lblEDIDState_2->clear();
    m_ui->lblEDIDState_3->clear();
}

void DlgCustomEDIDMessageBox::showEDIDStates()
{
    m_ui->widgetEDIDState->show();
    m_ui->lblWarning->clear();
}

void DlgCustomEDIDMessageBox::showScreenOnWarning()
{
    m_ui->widgetEDIDState->show();
    m_ui->lblWarning->setText(text("LAB_CHECKING_INFO_3"));
}

void DlgCustomEDIDMessageBox::setEDIDState1(const QString& state)
{
    setRowState(1, state);
}

void DlgCustomEDIDMessageBox::setEDIDState2(const QString& state)
{
    setRowState(2, state);
}

void DlgCustomEDIDMessageBox::setEDIDState3(const QString& state)
{
    setRowState(3, state);
}

// row counts from 1 and must be 1 to 3: row 3 writes rows[2], the third label. Setting a state
// also brings a hidden list back.
void DlgCustomEDIDMessageBox::setRowState(int row, const QString& state)
{
    m_ui->widgetEDIDState->show();
    QLabel* const rows[] = {m_ui->lblEDIDState_1, m_ui->lblEDIDState_2, m_ui->lblEDIDState_3};
    rows[row - 1]->setText(state);
}

void DlgCustomEDIDMessageBox::showStopButton()
{
    m_ui->btnStop->setEnabled(true);
    m_ui->btnStop->show();
    // showPleaseWait writes to this same button, so the label has to be put back.
    m_ui->btnStop->setText(text("LAB_RECORD_ERROR_STOP"));
}

void DlgCustomEDIDMessageBox::showPleaseWait()
{
    m_ui->btnStop->show();
    // The enabled state is left alone: after a click the button stays disabled and only its label
    // changes.
    m_ui->btnStop->setText(text("LAB_PLEASE_WAIT"));
}

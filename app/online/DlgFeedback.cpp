/*
 * Gathers a problem report or a suggestion in a form and posts it as one form-encoded request,
 * with system details and a zipped attachment when a problem report asks for them. Construction
 * writes the USB report, starts the system information thread and schedules one packing step. The
 * packing step sets m_uploadFilePath, which the request body reads again on Send. Each request
 * sent is paired with its sending box in m_sendingBoxes, and a reply without an entry there is
 * dropped. Ending the form empties that map before it aborts the requests.
 */
#include "online/DlgFeedback.h"

#include "ui_DlgFeedback.h"

#include "OrdwellVersion.h"
#include "online/CountryNames.h"
#include "online/DlgFeedbackMessageBox.h"
#include "online/UsbTreeReport.h"
#include "online/ZipThread.h"
#include "platform/PageTimer.h"
#include "platform/PrivateFolders.h"
#include "platform/ProgramTime.h"
#include "services/NetworkEndpoints.h"
#include "services/Region.h"
#include "services/RequestLimits.h"
#include "services/UiText.h"
#include "widgets/DialogStyle.h"
#include "widgets/ModalRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QLocale>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStandardPaths>

#include <utility>

namespace {

Q_LOGGING_CATEGORY(lcFeedback, "ordwell.online.feedback", QtInfoMsg)

const QString kSupportPath = QStringLiteral("/Capvault_support/capvault_support_api.php");
// Must match the order in which buildForm adds the categories: the problem report is 0, the
// suggestion 1.
constexpr int kSuggestionIndex = 1;
// Lower case without the dot, because isSupportedFile lowers a file's suffix before it looks here.
const QStringList kSupportedSuffixes{"zip", "jpg", "png", "rar", "pdf", "doc", "docx", "txt", "html"};

QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Every value, typed or not, percent-encoded as a whole: a form decoder then gives back
// exactly what was typed, "+" and "%41" included.
void addItem(QByteArray& body, const char* key, const QString& value)
{
    // The separator goes before each pair but the first, so the body neither starts nor ends with
    // one: "name" with the value "A+B" added to "email=x" gives "email=x&name=A%2BB".
    if (!body.isEmpty())
        body += '&';
    body += QUrl::toPercentEncoding(QLatin1String(key)) + '=' + QUrl::toPercentEncoding(value);
}

}  // namespace

// Only one of the two packing steps is scheduled: the log folder with a debug log, else the USB
// report alone. The progress timer exists only in the first case, so m_progressTimer may be used
// only where a debug log is known to be there.
DlgFeedback::DlgFeedback(QWidget* parent, QString modelName, QString portName, QString fwVersion, bool hasDebugLog)
    : QDialog(parent)
    , m_modelName(std::move(modelName))
    , m_portName(std::move(portName))
    , m_fwVersion(std::move(fwVersion))
    , m_hasDebugLog(hasDebugLog)
    , m_ui(std::make_unique<Ui::DlgFeedback>())
{
    buildForm();
    if (m_hasDebugLog) {
        m_progressTimer = new PageTimer(this);
        connect(m_progressTimer, &PageTimer::timeout, this, &DlgFeedback::onUploadPercentage);
        m_progressTimer->start(kPercentageTickMs);
        ProgramTime::current().startSingleShot(kPackLogDelayMs, this, [this] { collectLogData(); });
    } else {
        ProgramTime::current().startSingleShot(kPackUsbDelayMs, this, [this] { packUsbData(); });
    }
    // Started early so that the details are likely to be ready by the time the user presses Send;
    // requestBody waits for whatever is left.
    m_systemInfoThread.setObjectName(QStringLiteral("Windows SystemInfo"));
    m_systemInfoThread.start(QThread::InheritPriority);
    // Runs here and now, ahead of the delayed packing, which needs the usb.xml that it writes.
    collectUsbData();
}

DlgFeedback::~DlgFeedback()
{
    // The thread is a member, and a QThread destroyed while it still runs ends the program, so the
    // form's end waits for it.
    m_systemInfoThread.wait();
}

void DlgFeedback::buildForm()
{
    DialogStyle::makeFrameless(this);
    m_ui->setupUi(this);
    setWindowTitle(uiText(this, "LAB_SET_LAB_FEEDBACK"));
    m_ui->btnClose->setStyleSheet(DialogStyle::windowCloseButton());
    const QString button = DialogStyle::smallDarkButton(QStringLiteral("rgba(255,255,255,180)"), 13);
    m_ui->btnSend->setStyleSheet(button);
    m_ui->btnCancel->setStyleSheet(button);
    m_ui->cbSuggestCategory->setView(new QListView(m_ui->cbSuggestCategory));
    m_ui->cbProductName->setView(new QListView(m_ui->cbProductName));
    // The order is the meaning: handlers compare the index with 0 and kSuggestionIndex, not the
    // text, which changes with the language.
    m_ui->cbSuggestCategory->addItems(
        {uiText(this, "LAB_SET_FEEDBACK_PROBLEM_REPORT"), uiText(this, "LAB_SET_FEEDBACK_FUNCTION_SUGGEST")});
    m_ui->cbProductName->addItem(m_modelName);
    connect(m_ui->cbSuggestCategory, &QComboBox::currentIndexChanged, this, &DlgFeedback::onCategoryChanged);
    connect(m_ui->edSuggestDescribe, &QPlainTextEdit::textChanged, this, &DlgFeedback::updateSendButton);
    connect(m_ui->edReportEmail, &QLineEdit::textEdited, this, &DlgFeedback::updateSendButton);
    connect(m_ui->edReportName, &QLineEdit::textEdited, this, &DlgFeedback::updateSendButton);
    m_ui->btnSend->setEnabled(false);
    connect(m_ui->btnSend, &QPushButton::clicked, this, &DlgFeedback::sendFeedback);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &DlgFeedback::onCloseRequested);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &DlgFeedback::onCloseRequested);
    // A hint or a result box still open when the form ends goes with it, and its answer is
    // dropped: a result read inside the hint closes the form under the hint.
    connect(this, &QDialog::finished, this, [this] { ModalRun::endWithDialog(this); });
    if (m_hasDebugLog)
        m_ui->lblSystemLog->setText(uiText(this, "LAB_SET_FEEDBACK_SYSTEM_DEBUG_LOG_INFO"));
    // Adding the items selected the first one before the signal was connected, so the layout for
    // the problem report is applied by hand once.
    onCategoryChanged(0);
}

// Places the widgets by fixed coordinates, since the two categories show different sets of them. A
// suggestion hides product, system log and upload state, and the rest moves up: the description
// goes from 134 to 85. In a problem report the lower fields also depend on the debug log, whose
// upload line takes room: the name sits at 394 with it and at 364 without.
void DlgFeedback::onCategoryChanged(int index)
{
    const bool suggestion = index == kSuggestionIndex;
    m_ui->widgetProductName->setVisible(!suggestion);
    m_ui->widgetDescribe->move(0, suggestion ? 85 : 134);
    m_ui->widgetUploaded->setVisible(!suggestion && m_hasDebugLog);
    m_ui->widgetSystemLog->setVisible(!suggestion);
    if (suggestion) {
        m_ui->widgetName->move(0, 260);
        m_ui->widgetEmail->move(0, 311);
    } else {
        m_ui->widgetSystemLog->move(237, m_hasDebugLog ? 332 : 300);
        m_ui->widgetName->move(0, m_hasDebugLog ? 394 : 364);
        m_ui->widgetEmail->move(0, m_hasDebugLog ? 442 : 412);
    }
    m_ui->edSuggestDescribe->setPlaceholderText(
        uiText(this, suggestion ? "LAB_SET_FEEDBACK_FUNCTION_SUGGEST_TIP" : "LAB_SET_FEEDBACK_PROBLEM_DETAILS_TIP"));
}

void DlgFeedback::updateSendButton()
{
    m_ui->btnSend->setEnabled(isInputValid());
}

bool DlgFeedback::isInputValid() const
{
    static const QRegularExpression address(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return address.match(m_ui->edReportEmail->text()).hasMatch() && !m_ui->edReportName->text().isEmpty()
        && !m_ui->edSuggestDescribe->toPlainText().isEmpty();
}

QString DlgFeedback::getCountryName()
{
    return countryNameOfCode(getRegionName());
}

// Four fields joined by "^", the second and fourth fixed: model "X1" with firmware "1.2" gives
// "X1^none^1.2^none". All values go into one arg call, so a "%1" inside a model name is not taken
// for a place marker.
QString DlgFeedback::getDeviceParamString() const
{
    const QString parameter = QStringLiteral("%1^%2^%3^%4").arg(m_modelName, QStringLiteral("none"), m_fwVersion,
                                                                 QStringLiteral("none"));
    qCInfo(lcFeedback) << "[CloudSuggestFeedbackAgent][getDeviceParamString]" << parameter;
    return parameter;
}

void DlgFeedback::onUploadPercentage()
{
    // Counts timer ticks; the zip thread does not feed this number. At 100 the timer stops, so the
    // attached text set below is not overwritten.
    ++m_progress;
    m_ui->lblAttached->setText(uiText(this, "LAB_BUG_REPORT_IS_IN_FOLDER").arg(m_progress));
    if (m_progress < 100)
        return;
    m_progressTimer->stop();
    m_ui->lblAttached->setText(uiText(this, "LAB_BUG_REPORT_ATTACHED"));
    // The user may have switched to a suggestion meanwhile, where this widget stays hidden;
    // onCategoryChanged shows it again on the way back.
    if (m_ui->cbSuggestCategory->currentIndex() == 0)
        m_ui->widgetUploaded->show();
}

QByteArray DlgFeedback::requestBody()
{
    const bool suggestion = m_ui->cbSuggestCategory->currentIndex() == kSuggestionIndex;
    QByteArray body;
    addItem(body, "email", m_ui->edReportEmail->text());
    addItem(body, "country", getCountryName());
    addItem(body, "phone", {});
    addItem(body, "product", QStringLiteral("Ordwell"));
    addItem(body, "description", m_ui->edSuggestDescribe->toPlainText());
    addItem(body, "ap_ver", QString::fromLatin1(kOrdwellVersion));
    addItem(body, "driver_ver", QStringLiteral("N/A"));
    addItem(body, "name", m_ui->edReportName->text());
    // Taken from the system locale, whereas "country" above comes from getRegionName, so the two
    // can name different countries.
    addItem(body, "country_code", QLocale::territoryToCode(QLocale::system().territory()).toUpper());
    addItem(body, "sw_name", QStringLiteral("Ordwell"));
    addItem(body, "source_from", QStringLiteral("ordwell"));
    addItem(body, "device", m_modelName);
    addItem(body, "issue_type", suggestion ? QStringLiteral("suggestion") : QStringLiteral("errors"));
    addItem(body, "device_param", getDeviceParamString());
    addItem(body, "fw_ver", m_fwVersion);
    // A suggestion hides the check box but does not clear it, so the category is tested as well;
    // without it a hidden tick would still send system details and the attachment.
    if (m_ui->ckbSystemLog->isChecked() && !suggestion) {
        // Blocks until the thread has ended and returns at once if it already has. After that
        // nothing writes the fields below, so they are read without a lock.
        m_systemInfoThread.wait();
        const KytSystemInfoV4Thread& info = m_systemInfoThread;
        addItem(body, "pc_model", info.m_motherboard);
        addItem(body, "pc_chipset", info.m_motherboard);
        addItem(body, "pc_memory", info.m_ram);
        addItem(body, "platform", info.m_productPlatform);
        addItem(body, "p_serial", {});
        addItem(body, "p_other", {});
        addItem(body, "pc_cpu", info.m_cpu);
        addItem(body, "pc_os", info.m_os);
        addItem(body, "pc_vga", info.m_gpu);
        addItem(body, "pc_sound", {});
        addItem(body, "other_platform", {});
        // Already percent-encoded: it goes in as it is.
        body += "&upload_f1=" + getUploadFileString(m_uploadFilePath).toLatin1();
    }
    addItem(body, "buy_status", {});
    addItem(body, "where_buy", QStringLiteral("Ordwell,<%1>").arg(NetworkEndpoints::current().supportEmail));
    return body;
}

void DlgFeedback::sendFeedback()
{
    if (!m_networkManager) {
        m_networkManager = new QNetworkAccessManager(this);
        // Queued: the result box runs modally, which must not happen inside the network layer's
        // own finish (an abort's, at the time limit), which goes on once the box is answered.
        connect(m_networkManager, &QNetworkAccessManager::finished, this, &DlgFeedback::onReplyFinished,
                Qt::QueuedConnection);
    }
    QNetworkRequest request(QUrl(NetworkEndpoints::current().supportService + kSupportPath));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = m_networkManager->post(request, requestBody());
    // A server that never answers, stops half way or trickles ends in the failed box: the
    // sending box has no button of its own.
    RequestLimits::keepSending(reply);
    RequestLimits::limitAnswer(reply);
    DlgFeedbackMessageBox* box = newMessageBox(DlgFeedbackMessageBox::Sending);
    // The entry marks the request as one whose answer is still wanted: onReplyFinished and
    // endRequests both go by it.
    m_sendingBoxes.insert(reply, box);
    box->show();
}

void DlgFeedback::onReplyFinished(QNetworkReply* reply)
{
    const QNetworkReply::NetworkError error = reply->error();
    // Comes before the lookup so that a reply whose entry endRequests has already taken out is
    // freed too. The deletion waits for the event loop, so the pointer still serves as a key
    // below.
    reply->deleteLater();
    // A request that the form's end stopped has nobody left to tell.
    if (!m_sendingBoxes.contains(reply))
        return;
    // Only this request's own box: another request's, a hint or a result being read stays.
    if (DlgFeedbackMessageBox* box = m_sendingBoxes.take(reply))
        box->done(0);
    if (ModalRun::exec(newMessageBox(error == QNetworkReply::NoError ? DlgFeedbackMessageBox::Done
                                                                       : DlgFeedbackMessageBox::Failed)))
        close();
}

// However the form ends (its Cancel, its close, Escape, a result read), what it still sends ends
// with it: no sending box stays on screen without the form, and no answer opens a box for it.
void DlgFeedback::done(int result)
{
    // Must come before the base class ends the dialog, so that the sending boxes are gone when
    // finished is emitted. A second call finds the map empty and does nothing.
    endRequests();
    QDialog::done(result);
}

void DlgFeedback::endRequests()
{
    // The map is emptied before the first abort. The finished signal of an aborted reply then
    // finds no entry and opens no failed box, and the loop walks a copy that no handler can
    // change.
    const QHash<QNetworkReply*, QPointer<DlgFeedbackMessageBox>> sending = std::exchange(m_sendingBoxes, {});
    for (auto request = sending.cbegin(); request != sending.cend(); ++request) {
        // The map does not own the boxes; its QPointer turns null if one has been deleted already.
        if (request.value())
            request.value()->done(0);
        request.key()->abort();
    }
}

// Cancel and the close button ask first, and only the confirming answer closes the form. Escape
// does not pass through here but goes straight to done.
void DlgFeedback::onCloseRequested()
{
    const std::optional<int> answer = ModalRun::exec(newMessageBox(DlgFeedbackMessageBox::Hint));
    if (answer == DlgFeedbackMessageBox::kConfirmed)
        close();
}

// Returns the box unshown, with its state set: the caller either shows it beside the form or runs
// it modally. The form is its parent, so a box still there is deleted with the form.
DlgFeedbackMessageBox* DlgFeedback::newMessageBox(int state)
{
    auto* box = new DlgFeedbackMessageBox(this);
    box->setState(state);
    box->activateWindow();
    box->raise();
    return box;
}

void DlgFeedback::collectUsbData()
{
    const QString folder = appDataFolder() + QStringLiteral("/UsbTree");
    PrivateFolders::make(folder);
    const QString report = folder + QStringLiteral("/usb.xml");
    if (QFile::exists(report))
        qCInfo(lcFeedback) << "[SystemInfoAndLogCollecter][collectUsbData][Find old usb.xml]" << QFile::remove(report);
    if (!UsbTreeReport::write(report))
        qCWarning(lcFeedback) << "[SystemInfoAndLogCollecter][collectUsbData] cannot write" << report;
}

void DlgFeedback::packUsbData()
{
    // Set before pack, which hands this path to the zip thread; requestBody reads the file from
    // the same path.
    m_uploadFilePath = m_archiveFolder.filePath(QStringLiteral("UsbTree.zip"));
    QFile::remove(m_uploadFilePath);
    pack(appDataFolder() + QStringLiteral("/UsbTree"));
}

// Packs the log folder together with the USB report: for model "X1" on port "COM3" the folder
// X1_COM3 becomes X1_COM3.zip.
void DlgFeedback::collectLogData()
{
    const QString folderName = getLogFolderName();
    m_uploadFilePath = m_archiveFolder.filePath(QStringLiteral("%1%2").arg(folderName, QStringLiteral(".zip")));
    QFile::remove(m_uploadFilePath);
    const QString logFolder = appDataFolder() + QLatin1Char('/') + folderName;
    // QFile::copy does not overwrite, so without this removal a report left from an earlier run
    // would stay in the folder and be packed.
    QFile::remove(logFolder + QStringLiteral("/usb.xml"));
    QFile::copy(appDataFolder() + QStringLiteral("/UsbTree/usb.xml"), logFolder + QStringLiteral("/usb.xml"));
    pack(logFolder);
}

void DlgFeedback::pack(const QString& sourceFolder)
{
    m_zipThread = std::make_unique<ZipThread>(sourceFolder, m_uploadFilePath);
    // Connected before the start so that even a very short run is noticed. The signal comes from
    // the worker thread and is queued, so onAttachmentPacked runs on the form's thread.
    connect(m_zipThread.get(), &QThread::finished, this, &DlgFeedback::onAttachmentPacked);
    m_zipThread->start(QThread::InheritPriority);
}

// With model and port known the name is built without a look at the disk. With a model but no
// port, the first entry in case-insensitive name order that contains the model in its exact case
// is taken: for "ABC", "abc_1" is passed over and "ABC_COM3" returned. No match gives an empty
// name.
QString DlgFeedback::getLogFolderName() const
{
    if (!m_modelName.isEmpty() && !m_portName.isEmpty())
        return QStringLiteral("%1_%2").arg(m_modelName, m_portName);
    const QStringList entries = QDir(appDataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System,
                                                                QDir::Name | QDir::IgnoreCase);
    for (const QString& entry : entries) {
        if (entry.contains(m_modelName, Qt::CaseSensitive))
            return entry;
    }
    return {};
}

void DlgFeedback::onAttachmentPacked()
{
    constexpr int kThreadDeletionDelayMs = 1000;
    if (passesAttachmentCheck(m_uploadFilePath)) {
        ProgramTime::current().startSingleShot(kThreadDeletionDelayMs, this, [this] { m_zipThread.reset(); });
        return;
    }
    const QFileInfo archive(m_uploadFilePath);
    qCWarning(lcFeedback) << "[CloudSuggestFeedbackAgent][sendData][extension not support or capacity exceed]"
                          << archive.suffix() << (archive.exists() ? archive.size() : 0);
    m_zipThread.reset();
}

// The limit itself still passes. A file that does not exist counts as 0 bytes, so its name alone
// decides.
bool DlgFeedback::passesAttachmentCheck(const QString& path)
{
    const QFileInfo archive(path);
    return isSupportedFile(path) && (archive.exists() ? archive.size() : 0) <= kAttachmentLimitBytes;
}

// Only the part after the last dot counts, in any letter case: "Log.ZIP" is accepted,
// "logs.tar.gz" is judged by "gz" and refused, and a name without a dot is refused.
bool DlgFeedback::isSupportedFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && kSupportedSuffixes.contains(name.mid(dot + 1).toLower());
}

// Builds "suffix,content" with the content in Base64 and then percent-encoded, because "+", "/"
// and "=" have their own meaning in a form body: a zip file holding the two bytes "Hi" would give
// "zip,SGk%3D". The whole file is held in memory, and one that cannot be opened leaves nothing
// after the comma.
QString DlgFeedback::getUploadFileString(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot >= 0 ? name.mid(dot + 1).toLower() : QString();
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return QStringLiteral("%1,%2").arg(suffix, QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(content.toBase64()))));
}

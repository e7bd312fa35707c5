#include "pages/capture-info/WidgetVX92DevInfo.h"

#include "pages/PageRegistry.h"

#include "capture-info/ui_WidgetVX92DevInfo.h"

#include "pages/capture-info/CaptureInfoPageRow.h"
#include "pages/common/PageRoutines.h"
#include "pages/common/SignalInfoText.h"
#include "platform/PageTimer.h"
#include "platform/ProgramTime.h"
#include "services/AnalyticsKeys.h"
#include "services/DeviceStateWorker.h"
#include "services/TorvModelTable.h"
#include "services/UiText.h"
#include "services/UtilityToolSdkManager.h"
#include "widgets/DlgMultiDeviceMessageBox.h"

#include <QSignalBlocker>

using namespace KYTSDK::Device::Controller;

namespace {

constexpr const char* kContext = "WidgetVX92DevInfo";
constexpr int kStatePeriodMs = 1200;
// How long after a source-mode click the radios stay as clicked, whatever worker A reports.
constexpr int kSourceModeHoldMs = 300;
// The scrolling column's minimum height with every section expanded, and what each section
// takes from it when collapsed, in pixels.
constexpr int kContentHeight = 700;
constexpr int kInputFold = 102;
constexpr int kSourceFold = 44;
constexpr int kOccupyFold = 78;
constexpr int kHdcpFold = 137;
constexpr int kFrozenFrameFold = 44;

enum RowIndex { A, B, C, D };
enum SourceMode { AllFromA = 0, AllFromB = 1, Split = 2 };

const QString kInputA = QStringLiteral("HDMI-A");
const QString kInputB = QStringLiteral("HDMI-B");
const QString kNoSignal = QStringLiteral("N/A");
// Without the source engine the rows carry the outputs' own names.
const QStringList kOutputNames{QStringLiteral("USB C1-1"), QStringLiteral("USB C1-2"), QStringLiteral("USB C2-1"),
                               QStringLiteral("USB C2-2")};

QString outputKey(int row)
{
    return torvModelOf(TORV_DEVICE_VX92).identity.outputKeys.value(row);
}

std::unique_ptr<Ui::WidgetVX92DevInfo> buildForm(QWidget* page)
{
    auto form = std::make_unique<Ui::WidgetVX92DevInfo>();
    form->setupUi(page);
    return form;
}

UtilityToolSdkManager* cache()
{
    return UtilityToolSdkManager::instance();
}

} // namespace

WidgetVX92DevInfo::WidgetVX92DevInfo(QWidget* parent, const QString& firstOutputId, const QString& secondOutputId)
    : DevicePage(parent)
    , m_ui(buildForm(this))
    , m_texts(this)
    , m_rows(buildRows({firstOutputId, secondOutputId}))
    , m_toggles(m_ui->scrollAreaWidgetContents, kContentHeight)
    , m_hdcp({m_ui->rbHDCPOn, m_ui->rbHDCPOff, m_ui->lblHdcpInfo, m_ui->cbSourceDevice}, m_rows[A].device,
             textLookup(), this)
{
    m_texts.apply(textLookup());
    openControllers();
    // Without the first output the page stays as its form was built: nothing reacts, and
    // the ticks only fill the rows.
    if (m_rows[A].device.controller()) {
        initSectionToggles();
        initOccupancy();
        initHdcpSection();
        initSourceAndFrozenFrame();
    }
    startWorkers();
    m_sourceModeHolds = new QObject(this);
    m_timer = new PageTimer(this);
    connect(m_timer, &PageTimer::timeout, this, &WidgetVX92DevInfo::onNotifyDeviceState);
    m_timer->start(kStatePeriodMs);
}

WidgetVX92DevInfo::~WidgetVX92DevInfo()
{
    if (m_multiDeviceBox) {
        m_multiDeviceBox->hide();
        m_multiDeviceBox->close();
        m_multiDeviceBox->deleteLater();
    }
    releaseDevice();
}

// Rows C and D get their ids each time their outputs are looked up. The occupancy lines
// refer to the devices of the rows being built here.
std::array<WidgetVX92DevInfo::Row, 4> WidgetVX92DevInfo::buildRows(const QStringList& firstIds)
{
    const auto row = [this, &firstIds](int index, QLabel* name, QLabel* input, QLabel* video, QLabel* audio,
                                       QLabel* occupied, QPushButton* help, QPushButton* refresh) {
        return Row{PageDevice(outputKey(index), firstIds.value(index), {}, PageDevice::Store::VX92Outputs),
                   name,
                   input,
                   video,
                   audio,
                   OccupancyLine({occupied, help, refresh}, m_rows[index].device, textLookup(), this)};
    };
    Ui::WidgetVX92DevInfo& ui = *m_ui;
    return {row(A, ui.labelVX92NameA, ui.labelVX92HdmiA, ui.labelVX92VideoFormatA, ui.labelVX92AudioFormatA,
                ui.lblOccupiedA, ui.btnHelpA, ui.btnRefreshA),
            row(B, ui.labelVX92NameB, ui.labelVX92HdmiB, ui.labelVX92VideoFormatB, ui.labelVX92AudioFormatB,
                ui.lblOccupiedB, ui.btnHelpB, ui.btnRefreshB),
            row(C, ui.labelVX92NameC, ui.labelVX92HdmiC, ui.labelVX92VideoFormatC, ui.labelVX92AudioFormatC,
                ui.lblOccupiedC, ui.btnHelpC, ui.btnRefreshC),
            row(D, ui.labelVX92NameD, ui.labelVX92HdmiD, ui.labelVX92VideoFormatD, ui.labelVX92AudioFormatD,
                ui.lblOccupiedD, ui.btnHelpD, ui.btnRefreshD)};
}

FormTexts::Lookup WidgetVX92DevInfo::textLookup() const
{
    return [](const char* key) { return uiText(kContext, CaptureInfoPageRow::kFamilyContext, key); };
}

// An output that is not there keeps the controller it had; rows C and D are looked up first,
// under the keys they have now.
void WidgetVX92DevInfo::openControllers()
{
    const QString idC = cache()->getDeviceIdByPid(m_rows[C].device.pidKey());
    const QString idD = cache()->getDeviceIdByPid(m_rows[D].device.pidKey());
    m_rows[A].device.reopen();
    m_rows[B].device.reopen();
    if (!idC.isEmpty())
        m_rows[C].device.reopenAs(idC);
    if (!idD.isEmpty())
        m_rows[D].device.reopenAs(idD);
}

void WidgetVX92DevInfo::initSectionToggles()
{
    Ui::WidgetVX92DevInfo& ui = *m_ui;
    m_toggles.wire({{ui.ckbExpandCurrentlUsedInfo, ui.ckbExpandDownCurrentlUsedInfo, ui.widgetCurrentlUsedInfo,
                     kInputFold},
                    {ui.ckbExpandSource, ui.ckbExpandDownSource, ui.widgetSource, kSourceFold},
                    {ui.ckbExpandOccupy, ui.ckbExpandDownOccupy, ui.widgetOccupyInfo, kOccupyFold},
                    {ui.ckbExpandHdcp, ui.ckbExpandDownHdcp, ui.widgetHdcp, kHdcpFold},
                    {ui.ckbExpandFrozenFrame, ui.ckbExpandDownFrozenFrame, ui.widgetFrozenFrame, kFrozenFrameFold}},
                   this);
}

void WidgetVX92DevInfo::initOccupancy()
{
    for (Row& row : m_rows) {
        row.occupancy.wire();
        row.occupancy.query();
    }
}

// The form checks "on"; the section reads row A's switch before its first source events, so
// that they carry the device's setting.
void WidgetVX92DevInfo::initHdcpSection()
{
    m_hdcp.init();
}

void WidgetVX92DevInfo::initSourceAndFrozenFrame()
{
    const std::pair<QRadioButton*, int> sources[] = {
        {m_ui->rbSourceAA, AllFromA}, {m_ui->rbSourceBB, AllFromB}, {m_ui->rbSourceAB, Split}};
    for (const auto& [radio, mode] : sources)
        connect(radio, &QRadioButton::clicked, this, [this, mode = mode] { onSourceModeClicked(mode); });
    KytVX92FreezeScreenMode frozen{};
    m_rows[A].device.controller()->getVX92FreezeScreenMode(frozen);
    (frozen == KYT_VX92_LAST_FRAME_YES ? m_ui->rbFreezeYes : m_ui->rbFreezeNo)->setChecked(true);
    connect(m_ui->rbFreezeYes, &QRadioButton::clicked, this, [this] { onFrozenFrameClicked(KYT_VX92_LAST_FRAME_YES); });
    connect(m_ui->rbFreezeNo, &QRadioButton::clicked, this, [this] { onFrozenFrameClicked(KYT_VX92_LAST_FRAME_NO); });
}

// Worker A also reads the source mode and the engine flag; worker B only the signal.
void WidgetVX92DevInfo::startWorkers()
{
    m_workerA = new DeviceStateWorker(this);
    m_workerA->setQuerySourceMode(true);
    m_workerA->setController(m_rows[A].device.controller());
    m_workerA->start(QThread::InheritPriority);
    m_workerB = new DeviceStateWorker(this);
    m_workerB->setController(m_rows[B].device.controller());
    m_workerB->start(QThread::InheritPriority);
}

// Nothing is polled or reopened while a second VX92 is connected. A worker shows its previous
// completed run; the run started here shows at the next tick.
void WidgetVX92DevInfo::onNotifyDeviceState()
{
    if (!m_workerA)
        return;  // released
    if (!m_multiDeviceBox) {
        m_multiDeviceBox = new DlgMultiDeviceMessageBox(this);
        m_multiDeviceBox->setWindowModality(Qt::ApplicationModal);
    }
    if (cache()->getVX92Count() > 1) {
        showMultiDeviceBox();
        return;
    }
    if (m_multiDeviceBox->isVisible())
        m_multiDeviceBox->close();
    // Read before worker A starts again, as its state is: the run started here shows next tick.
    const int mode = m_workerA->getSourceMode();
    const bool engine = m_workerA->getSourceEngineMode();
    if (!showWorkerState(m_workerA, m_rows[A]) || !showWorkerState(m_workerB, m_rows[B]))
        return;
    if (!m_sourceModeJustSet)
        showSourceMode(mode, engine);
    showRowNames(engine);
    updateSourceRows(mode, engine);
    followOutputC();
}

// A box the user closed comes back at the next tick.
void WidgetVX92DevInfo::showMultiDeviceBox()
{
    if (!m_multiDeviceBox->isHidden())
        return;
    m_multiDeviceBox->activateWindow();
    m_multiDeviceBox->raise();
    m_multiDeviceBox->show();
}

// False when the row has no controller: the outputs are opened again and the tick ends.
bool WidgetVX92DevInfo::showWorkerState(DeviceStateWorker* worker, Row& row)
{
    if (!row.device.controller()) {
        openControllers();
        return false;
    }
    // The previous run's record, taken before the next run starts and could end.
    const KytDeviceStateInfo state = worker->getDeviceState();
    if (!worker->isValid())
        openControllers();
    worker->setController(row.device.controller());
    worker->start(QThread::InheritPriority);
    row.video->setText(SignalInfoText::video(state));
    row.audio->setText(SignalInfoText::audio(state));
    return true;
}

// A mode other than the three checks no radio. With the source engine one input feeds both
// outputs of a mode that maps them alike; without it, an output that shows no signal takes
// the other's.
void WidgetVX92DevInfo::showSourceMode(int mode, bool engine)
{
    QRadioButton* const radios[] = {m_ui->rbSourceAA, m_ui->rbSourceBB, m_ui->rbSourceAB};
    if (mode >= AllFromA && mode <= Split) {
        const QSignalBlocker blocker(radios[mode]);
        radios[mode]->setChecked(true);
    }
    if (mode != AllFromA && mode != AllFromB)
        return;
    if (engine) {
        if (mode == AllFromA)
            copySignal(m_rows[A], m_rows[B]);
        else
            copySignal(m_rows[B], m_rows[A]);
        return;
    }
    if (m_rows[A].video->text() == kNoSignal && m_rows[B].video->text() != kNoSignal)
        copySignal(m_rows[B], m_rows[A]);
    if (m_rows[A].video->text() != kNoSignal && m_rows[B].video->text() == kNoSignal)
        copySignal(m_rows[A], m_rows[B]);
}

void WidgetVX92DevInfo::copySignal(const Row& from, Row& to)
{
    to.video->setText(from.video->text());
    to.audio->setText(from.audio->text());
}

// With the source engine the rows carry the virtual cameras' names, empty for one that is
// not installed.
void WidgetVX92DevInfo::showRowNames(bool engine)
{
    const QStringList names = engine ? cache()->getVirtualCameraNames() : kOutputNames;
    for (int index = A; index <= D; ++index)
        m_rows[index].name->setText(names.value(index));
}

// Rows C and D show the signal of the input they carry, which rows A and B show; an absent
// output keeps its input label, and without the engine rows C and D of an absent output show
// nothing.
void WidgetVX92DevInfo::updateSourceRows(int mode, bool engine)
{
    if (cache()->hasDevice(m_rows[A].device.pidKey()))
        m_rows[A].input->setText(mode == AllFromB ? kInputB : kInputA);
    if (cache()->hasDevice(m_rows[B].device.pidKey()))
        m_rows[B].input->setText(mode == AllFromA ? kInputA : kInputB);
    const auto follow = [this, engine](Row& row, bool fromB) {
        if (!cache()->hasDevice(row.device.pidKey()) && !engine) {
            for (QLabel* label : {row.input, row.video, row.audio})
                label->setText(kNoSignal);
            return;
        }
        row.input->setText(fromB ? kInputB : kInputA);
        copySignal(m_rows[fromB ? B : A], row);
    };
    follow(m_rows[C], mode == AllFromB);
    follow(m_rows[D], mode != AllFromA);
}

// The frozen frame is set on both connectors at once, so it needs output C2-1 as well.
void WidgetVX92DevInfo::followOutputC()
{
    const bool present = !cache()->getDeviceIdByPid(m_rows[C].device.pidKey()).isEmpty();
    if (!present) {
        m_rows[C].device.forget();
        m_rows[D].device.forget();
    } else if (!m_rows[A].device.controller() || !m_rows[C].device.controller()) {
        openControllers();
    }
    m_ui->widgetFrozenFrameSetting->setEnabled(present);
}

// The mode goes to the unit through output C1-1 only.
void WidgetVX92DevInfo::onSourceModeClicked(int mode)
{
    if (PageDevice::Controller* controller = m_rows[A].device.controller())
        controller->setVX92SourceMode(KytVX92SourceMode(mode));
    refreshAfterSourceModeSet();
}

void WidgetVX92DevInfo::refreshAfterSourceModeSet()
{
    m_sourceModeJustSet = true;
    onNotifyDeviceState();
    if (!m_sourceModeHolds)
        return;
    ProgramTime::current().startSingleShot(kSourceModeHoldMs, m_sourceModeHolds, [this] {
        m_sourceModeJustSet = false;
        onNotifyDeviceState();
    });
}

void WidgetVX92DevInfo::onFrozenFrameClicked(KytVX92FreezeScreenMode mode)
{
    for (const Row& row : m_rows) {
        if (PageDevice::Controller* controller = row.device.controller())
            controller->setVX92FreezeScreenMode(mode);
    }
}

void WidgetVX92DevInfo::queryOccupyNameByPid(QString pid)
{
    const QString application = OccupancyLine::occupyingApplication(pid);
    for (Row& row : m_rows) {
        if (row.device.pidKey() == pid) {
            row.occupancy.show(application);
            return;
        }
    }
    // An application is counted even for a key that no row has.
    if (!application.isEmpty())
        PageRoutines::logResultEvent(AnalyticsKeys::OccupyApp, application);
}

// The combo's signals stay blocked while the texts go back, so the source events are sent
// once, for the kept entry. Rows C and D, the names and the input labels show the form's
// texts until the next tick.
void WidgetVX92DevInfo::retranslate()
{
    const std::array<QString, 4> kept{m_rows[A].video->text(), m_rows[A].audio->text(), m_rows[B].video->text(),
                                      m_rows[B].audio->text()};
    const int source = m_ui->cbSourceDevice->currentIndex();
    {
        const QSignalBlocker blocker(m_ui->cbSourceDevice);
        m_texts.apply(textLookup());
        m_ui->cbSourceDevice->setCurrentIndex(source);
    }
    m_hdcp.onSourceDeviceChanged(source);
    m_rows[A].video->setText(kept[0]);
    m_rows[A].audio->setText(kept[1]);
    m_rows[B].video->setText(kept[2]);
    m_rows[B].audio->setText(kept[3]);
    for (const Row& row : m_rows)
        queryOccupyNameByPid(row.device.pidKey());
    if (m_multiDeviceBox)
        m_multiDeviceBox->retranslate();
}

void WidgetVX92DevInfo::releaseDevice()
{
    delete m_timer;
    m_timer = nullptr;
    delete m_sourceModeHolds;  // cancels the holds still waiting
    m_sourceModeHolds = nullptr;
    delete m_workerA;  // each interrupts, quits and waits for its run under way
    m_workerA = nullptr;
    delete m_workerB;
    m_workerB = nullptr;
}

ORDWELL_REGISTER_PAGE(WidgetVX92DevInfo)

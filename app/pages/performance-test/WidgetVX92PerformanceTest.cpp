/*
 * Runs the bandwidth test of the USB outputs and shows its verdict. startTest lists the connected
 * outputs, starts one meter for each and plays the loading animation, whose frames are the test's
 * clock: takeSamples collects the meters' rates until the last frame calls endRun, which trims the
 * warm-up, picks a channel and has updateTestResult draw number, picture and table. Keys, names,
 * samples and meters are indexed by output, 0 to 3, while the channel box lists only connected
 * ones; selectedOutput translates between the two.
 */
#include "pages/performance-test/WidgetVX92PerformanceTest.h"

#include "pages/PageRegistry.h"

#include "performance-test/ui_WidgetVX92PerformanceTest.h"

#include "pages/common/FormLookup.h"
#include "pages/common/OccupancyLine.h"
#include "pages/performance-test/PerformanceResult.h"
#include "pages/performance-test/UsbSpeedTest.h"
#include "platform/ProgramTime.h"
#include "services/AnalyticsKeys.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"

#include <QListView>
#include <QMovie>
#include <QSignalBlocker>

#include <algorithm>

namespace {

constexpr int kStartDelayMs = 100;
// The animation takes a sample on every 8th frame; the first samples of each output are its
// warm-up and are dropped.
constexpr int kFramesPerSample = 8;
constexpr int kWarmUpSamples = 10;
// With three or more channels, the first under this limit is shown, in this order of outputs.
constexpr qint64 kSelectionLimitMbps = 2650;
// Outputs 0 and 1 belong to USB C1, 2 and 3 to USB C2, in the order of kChannelNames.
constexpr int kFirstPortOutputs = 2;

const char* const kChannelNames[] = {"USB C1-1", "USB C1-2", "USB C2-1", "USB C2-2"};
const char kLoadingMovie[] = ":/images/perfomance test_loading.gif";
const char kPassPicture[] = ":/images/perfomance test_pass.png";
const char kFailedPicture[] = ":/images/perfomance test_failed.png";
const char kRedNumber[] = "color:rgb(224,45,49);\nfont-size:16px;";
const char kGreenNumber[] = "color:rgb(92,196,89);\nfont-size:16px;";

// The five formats of the format box with their bytes a pixel.
struct FormatFactor {
    const char* name;
    float bytesPerPixel;
};
// The order matters: initUi gives these factors to the format box's entries by position, so the
// form must list the same formats in the same order and no more than these five.
const FormatFactor kFormatFactors[] = {{"NV12", 1.5f}, {"YUY2", 2.0f}, {"RGB24", 3.0f}, {"P010", 3.0f}, {"MJPEG", 1.0f}};

// The VX92's four USB outputs, first to fourth, as its model row names them.
std::array<QString, WidgetVX92PerformanceTest::kOutputs> vx92OutputKeys()
{
    const QStringList& keys = torvModelOf(TORV_DEVICE_VX92).identity.outputKeys;
    std::array<QString, WidgetVX92PerformanceTest::kOutputs> outputs;
    // value() gives an empty key for an output the row does not list, where indexing would run
    // past the end.
    for (int output = 0; output < WidgetVX92PerformanceTest::kOutputs; ++output)
        outputs[output] = keys.value(output);
    return outputs;
}

}  // namespace

WidgetVX92PerformanceTest::WidgetVX92PerformanceTest(QWidget* parent)
    : DevicePage(parent)
    , m_usbKeys(vx92OutputKeys())
    , m_occupyNames(kOutputs, noOccupierText())
    , m_ui(std::make_unique<Ui::WidgetVX92PerformanceTest>())
{
    m_ui->setupUi(this);
    initUi();
    // Connected after initUi, so that nothing done while setting up the form reaches these
    // handlers.
    connect(m_ui->cbUsb, &QComboBox::currentIndexChanged, this, [this] { updateTestResult(); });
    connect(m_ui->cbEncorderType, &QComboBox::currentIndexChanged, this,
            &WidgetVX92PerformanceTest::onEncoderTypeChanged);
    connect(m_ui->btnStartTest, &QPushButton::clicked, this, [this] { startTest(); });
}

WidgetVX92PerformanceTest::~WidgetVX92PerformanceTest()
{
    // Left to the members' destructors, the meters would be stopped one after another;
    // releaseDevice asks them all first.
    releaseDevice();
}

void WidgetVX92PerformanceTest::initUi()
{
    m_ui->stackedWidget->setCurrentIndex(0);
    m_ui->widgetResult->hide();
    m_ui->widgetDesc->hide();
    m_ui->widgetOccupy->hide();
    m_ui->lblOccupyInfo->hide();
    m_ui->cbEncorderType->setView(new QListView(m_ui->cbEncorderType));
    for (int index = 0; index < m_ui->cbEncorderType->count(); ++index)
        m_ui->cbEncorderType->setItemData(index, kFormatFactors[index].bytesPerPixel);
}

QString WidgetVX92PerformanceTest::noOccupierText() const
{
    return tr("LAB_NO_VIDEO_OCCUPIED");
}

// The form's texts; the number goes back to "RUN", the format to NV12 and the table is emptied.
void WidgetVX92PerformanceTest::retranslateUi()
{
    m_ui->retranslateUi(this);
    m_ui->cbEncorderType->setCurrentIndex(m_ui->cbEncorderType->findText(QLatin1String(kFormatFactors[0].name)));
    for (int fps : PerformanceResult::frameRates()) {
        for (const QSize& resolution : PerformanceResult::resolutions())
            FormLookup::require<QLabel>(*this, PerformanceResult::cellName(fps, resolution))->clear();
    }
}

void WidgetVX92PerformanceTest::retranslate()
{
    // Both choices are read before anything changes, because retranslateUi resets the format and
    // initUsbChannels rebuilds the channel list.
    const int format = m_ui->cbEncorderType->currentIndex();
    const int channel = m_ui->cbUsb->count() > 0 ? m_ui->cbUsb->currentIndex() : -1;
    {
        // The user chose no format: a language change sends no format event.
        const QSignalBlocker blockFormats(m_ui->cbEncorderType);
        retranslateUi();
        if (m_ui->cbUsb->count() == 0)
            return;
        // Brings the occupancy texts into the new language. The samples are left alone, so
        // updateTestResult can draw the result again from them.
        initUsbChannels();
        m_ui->cbEncorderType->setCurrentIndex(format);
    }
    const QSignalBlocker blockChannels(m_ui->cbUsb);
    // The list may have shrunk: if position 3 was chosen and two outputs are left, the first is
    // taken.
    m_ui->cbUsb->setCurrentIndex(channel >= 0 && channel < m_ui->cbUsb->count() ? channel : 0);
    updateTestResult();
}

qint64 WidgetVX92PerformanceTest::getMeanSpeed(const QList<qint64>& samples)
{
    return PerformanceResult::meanSpeed(samples);
}

void WidgetVX92PerformanceTest::releaseDevice()
{
    // The animation does not exist until the first test has started.
    if (m_loadingMovie)
        m_loadingMovie->stop();
    releaseMeters();
}

void WidgetVX92PerformanceTest::startPerformanceTest()
{
    // The flag is not lowered again, so the page starts a test by itself once.
    if (m_autoStarted)
        return;
    m_autoStarted = true;
    // Going through the button gives the automatic start the same path as the user's; click does
    // nothing while the button is disabled.
    ProgramTime::current().startSingleShot(kStartDelayMs, this, [this] { m_ui->btnStartTest->click(); });
}

void WidgetVX92PerformanceTest::startTest()
{
    m_ui->lblResultInfo->setText(tr("LAB_PERE_TEST_C1_RESULT"));
    m_ui->btnStartTest->setEnabled(false);
    // Has to come before the meters are started: it frees the old ones and creates one for each
    // connected output. The other entries stay null, hence the test in the loop below.
    initUsbChannels();
    for (QList<qint64>& samples : m_speedSamples)
        samples.clear();
    for (const std::unique_ptr<UsbSpeedTest>& meter : m_speedTests) {
        if (meter)
            meter->start();
    }
    // Created and connected once; another connection on a later run would take each sample twice.
    if (!m_loadingMovie) {
        m_loadingMovie = std::make_unique<QMovie>(QString::fromLatin1(kLoadingMovie));
        connect(m_loadingMovie.get(), &QMovie::frameChanged, this, &WidgetVX92PerformanceTest::onLoadingFrameChanged);
    }
    m_ui->lblSpeedResult->setStyleSheet(QLatin1String(kRedNumber));
    m_ui->imgCircle->setMovie(m_loadingMovie.get());
    m_loadingMovie->setCacheMode(QMovie::CacheAll);
    m_loadingMovie->start();
    // The result panel shows from the end of the first run on.
    if (!m_ui->widgetResult->isHidden())
        DelegateGoogleAnalyticsV4::instance()->logEvent(AnalyticsKeys::PerformanceResetCount, {});
}

// The run ends on the animation's last frame, after a sample on every 8th.
void WidgetVX92PerformanceTest::onLoadingFrameChanged(int frame)
{
    if (frame == m_loadingMovie->frameCount() - 1)
        endRun();
    if (frame % kFramesPerSample == 0)
        takeSamples();
}

void WidgetVX92PerformanceTest::endRun()
{
    // The minimum keeps the removal within the list: 25 samples leave 15, while 4 leave none. An
    // emptied list has a mean of 0, which selectChannelAfterTest treats as no data.
    for (QList<qint64>& samples : m_speedSamples)
        samples.remove(0, std::min<qsizetype>(kWarmUpSamples, samples.size()));
    m_loadingMovie->stop();
    // Only the flags: each worker ends after its current read, and a later start or the
    // page's release joins it without waiting, so the window never waits for a frame.
    for (const std::unique_ptr<UsbSpeedTest>& meter : m_speedTests) {
        if (meter)
            meter->requestStop();
    }
    m_ui->btnStartTest->setEnabled(true);
    m_ui->widgetResult->show();
    // The channel is settled first, with the box's signals blocked, so that the result is then
    // drawn once for the right output.
    selectChannelAfterTest();
    updateTestResult();
}

// A speed of 0 or less is no rate: it is shown live, never recorded.
void WidgetVX92PerformanceTest::takeSamples()
{
    std::array<qint64, kOutputs> speeds{};
    for (int output = 0; output < kOutputs; ++output) {
        // An output without a meter reads as 0, and so does a meter whose first window is not
        // complete.
        speeds[output] = m_speedTests[output] ? m_speedTests[output]->getSpeed() : 0;
        if (speeds[output] > 0)
            m_speedSamples[output].append(speeds[output]);
    }
    const int output = selectedOutput();
    // With no channel selected, the live number falls back on the first output.
    m_ui->lblSpeedResult->setText(PerformanceResult::megabitsText(speeds[output >= 0 ? output : 0]));
}

void WidgetVX92PerformanceTest::initUsbChannels()
{
    // Reset before the queries, so that an output no longer connected does not keep its old
    // holder.
    m_occupyNames = QList<QString>(kOutputs, noOccupierText());
    // clear and the first addItem both change the current index and would otherwise run
    // updateTestResult on a half-filled list.
    const QSignalBlocker blockChannels(m_ui->cbUsb);
    m_ui->cbUsb->clear();
    // Waits for workers still in a read, so this call can take as long as that read does.
    releaseMeters();
    UtilityToolSdkManager* const devices = UtilityToolSdkManager::instance();
    for (int output = 0; output < kOutputs; ++output) {
        if (!devices->hasDevice(m_usbKeys[output]))
            continue;
        m_speedTests[output] = std::make_unique<UsbSpeedTest>();
        m_speedTests[output]->setDeviceName(devices->getDeviceNameByPid(m_usbKeys[output]));
        // The item's data carries the output. With outputs 0 and 2 connected, the second entry has
        // position 1 but data 2.
        m_ui->cbUsb->addItem(QLatin1String(kChannelNames[output]), output);
        queryOccupyNameByPid(m_usbKeys[output]);
    }
    m_ui->cbUsb->setCurrentIndex(0);
    // With nothing connected, selectedOutput returns -1, which must not be used as an index below.
    if (m_ui->cbUsb->count() == 0)
        return;
    // Shown before showOccupancy is asked, since that method only hides.
    m_ui->widgetOccupy->show();
    m_ui->lblOccupyInfo->show();
    const int output = selectedOutput();
    showOccupancy(output);
    m_ui->lblOccupied->setText(m_occupyNames[output]);
}

// Every flag first, then each join: the meters' last reads end side by side.
void WidgetVX92PerformanceTest::releaseMeters()
{
    for (const std::unique_ptr<UsbSpeedTest>& meter : m_speedTests) {
        if (meter)
            meter->requestStop();
    }
    // Destroying a meter joins its worker.
    for (std::unique_ptr<UsbSpeedTest>& meter : m_speedTests)
        meter.reset();
}

void WidgetVX92PerformanceTest::queryOccupyNameByPid(const QString& key)
{
    // The key's position in m_usbKeys is the output index; an unknown key changes nothing.
    const auto output = std::find(m_usbKeys.cbegin(), m_usbKeys.cend(), key);
    if (output == m_usbKeys.cend())
        return;
    const QString holder = OccupancyLine::occupyingApplication(key);
    m_occupyNames[output - m_usbKeys.cbegin()] = holder.isEmpty() ? noOccupierText() : holder;
}

bool WidgetVX92PerformanceTest::isOccupied(int output) const
{
    const QString& name = m_occupyNames[output];
    // A name is either the holder or the translated text for a free output, so whatever differs
    // from that text counts as occupied. The stored text must be in the current language, which is
    // why retranslate rebuilds the names before they are compared again.
    return name.contains(QLatin1String(".exe")) || name != noOccupierText();
}

// A free output shows no occupancy line.
void WidgetVX92PerformanceTest::showOccupancy(int output)
{
    // An occupied output gives up widgetDesc and a free one the occupancy widgets, so at most one
    // of the two is left visible.
    if (isOccupied(output)) {
        m_ui->widgetDesc->hide();
        return;
    }
    m_ui->widgetOccupy->hide();
    m_ui->lblOccupyInfo->hide();
}

void WidgetVX92PerformanceTest::onEncoderTypeChanged(int index)
{
    updateTestResult();
    // The event counts formats from 1, so index 0 is sent as "1".
    DelegateGoogleAnalyticsV4::instance()->logEvent(AnalyticsKeys::SupportEncoderIndex,
                                                    {{AnalyticsKeys::Result, QString::number(index + 1)}});
}

int WidgetVX92PerformanceTest::selectedOutput() const
{
    // -1 stands for no channel; callers have to rule it out before indexing.
    return m_ui->cbUsb->currentIndex() >= 0 ? m_ui->cbUsb->currentData().toInt() : -1;
}

// The first listed output without data, else (with three or more listed) the first under the
// limit in the order 1, 3, 2, 4, or (with two or fewer) the first under it of the two; else
// the user's choice stays.
void WidgetVX92PerformanceTest::selectChannelAfterTest()
{
    QList<int> listed;
    for (int position = 0; position < m_ui->cbUsb->count(); ++position)
        listed << m_ui->cbUsb->itemData(position).toInt();
    const auto megabitsOf = [this](int output) {
        // Truncated megabits: a mean under 125,000 bytes a second gives 0 and counts as no data
        // below.
        return PerformanceResult::megabits(getMeanSpeed(m_speedSamples[output]));
    };
    QList<int> slowOrder;
    if (listed.size() >= 3) {
        // These are C1-1, C2-1, C1-2 and C2-2, so the first output of each port is asked before
        // the second of either.
        for (int output : {0, 2, 1, 3}) {
            if (listed.contains(output))
                slowOrder << output;
        }
    } else {
        slowOrder = listed;
    }
    const QSignalBlocker blockChannels(m_ui->cbUsb);
    // mid stops at the end of a shorter list, so one listed channel or none needs no case of its
    // own.
    for (int output : listed.mid(0, listed.size() >= 3 ? kOutputs : kFirstPortOutputs)) {
        if (megabitsOf(output) == 0) {
            // The box wants a position, not an output, so the output is looked up in the list
            // again.
            m_ui->cbUsb->setCurrentIndex(int(listed.indexOf(output)));
            return;
        }
    }
    for (int output : slowOrder) {
        // With 2,700, 2,600, 2,500 and 2,800 Mbit/s on outputs 0 to 3, output 2 is chosen: it is
        // under the limit and asked before output 1.
        if (megabitsOf(output) < kSelectionLimitMbps) {
            m_ui->cbUsb->setCurrentIndex(int(listed.indexOf(output)));
            return;
        }
    }
}

void WidgetVX92PerformanceTest::updateTestResult()
{
    const int output = selectedOutput();
    // Without a channel the list is empty, so the mean is 0 and the failed picture is shown.
    const QList<qint64> samples = output >= 0 ? m_speedSamples[output] : QList<qint64>();
    if (output >= 0)
        m_ui->lblResultInfo->setText(output < kFirstPortOutputs ? tr("LAB_PERE_TEST_C1_RESULT")
                                                                : tr("LAB_PERE_TEST_C2_RESULT"));
    const qint64 mean = getMeanSpeed(samples);
    m_ui->lblSpeedResult->setText(PerformanceResult::megabitsText(mean));
    if (m_ui->cbUsb->count() > 0 && output >= 0) {
        // All three are shown first, and showOccupancy then hides what does not apply. A pass also
        // hides widgetDesc further down, so it stays only for a free output that failed.
        m_ui->lblOccupyInfo->show();
        m_ui->widgetDesc->show();
        m_ui->widgetOccupy->show();
        showOccupancy(output);
        m_ui->lblOccupied->setText(m_occupyNames[output]);
    }
    const bool passed = PerformanceResult::passes(mean);
    m_ui->imgCircle->setPixmap(QPixmap(QString::fromLatin1(passed ? kPassPicture : kFailedPicture)));
    m_ui->lblSpeedResult->setStyleSheet(QLatin1String(passed ? kGreenNumber : kRedNumber));
    if (passed)
        m_ui->widgetDesc->hide();
    fillResultTable(mean);
}

void WidgetVX92PerformanceTest::fillResultTable(qint64 mean)
{
    const int format = m_ui->cbEncorderType->currentIndex();
    // Without a format there is no factor to judge by, and the cells keep their texts.
    if (format < 0)
        return;
    const QString name = m_ui->cbEncorderType->itemText(format);
    // The item data is the bytes a pixel stored by initUi; formatFactor halves it for MJPEG, from
    // 1.0 to 0.5.
    const float factor = PerformanceResult::formatFactor(name, m_ui->cbEncorderType->itemData(format).toFloat());
    const int capacity = PerformanceResult::capacity(mean);
    // Fills 5 × 7 = 35 cells, those marked "-" included, so the form needs a label for every pair
    // of rate and resolution.
    for (int fps : PerformanceResult::frameRates()) {
        for (const QSize& resolution : PerformanceResult::resolutions())
            FormLookup::require<QLabel>(*this, PerformanceResult::cellName(fps, resolution))
                ->setText(PerformanceResult::mark(name, factor, capacity, resolution, fps));
    }
}

ORDWELL_REGISTER_PAGE(WidgetVX92PerformanceTest)

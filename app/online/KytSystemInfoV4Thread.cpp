/*
 * Collects a description of the machine on a worker thread. run() asks m_reader for the raw facts,
 * turns them into display text and leaves the results in members; language, platform and processor
 * also go into m_params. No lock is taken here, so the results should be read only once the thread
 * has finished.
 */
#include "online/KytSystemInfoV4Thread.h"

#include "services/AnalyticsKeys.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QSysInfo>

namespace {

Q_LOGGING_CATEGORY(lcSystemInfo, "ordwell.online.systeminfo", QtInfoMsg)

}  // namespace

KytSystemInfoV4Thread::KytSystemInfoV4Thread(QObject* parent)
    : QThread(parent)
    , m_reader(SystemInfoReader::machine())
{
}

KytSystemInfoV4Thread::~KytSystemInfoV4Thread()
{
    // run() uses this object's members, so destruction blocks until it has returned.
    wait();
}

void KytSystemInfoV4Thread::run()
{
    m_eventName = AnalyticsKeys::SystemInfoPC;
    const QString language = QLocale::languageToString(QLocale::system().language());
    m_params.insert(AnalyticsKeys::SystemLanguage, language);
    qCDebug(lcSystemInfo) << "[GA][System Language]" << language;
    // The program runs on Linux: the platform says so.
    m_params.insert(AnalyticsKeys::Platform, QStringLiteral("Linux Platform"));
    qCDebug(lcSystemInfo) << "[GA][Platform Info]";
    readOsVersion();
    const QStringList processors = m_reader.processorNames();
    // Several processors become one value, such as "A,B".
    m_cpu = processors.isEmpty() ? QStringLiteral("CPU Not Found") : processors.join(QLatin1Char(','));
    m_params.insert(AnalyticsKeys::CPU, m_cpu);
    qCDebug(lcSystemInfo) << "[GA][Processor Name]" << m_cpu;
    readGpu();
    readMotherboard();
    // Unlike the processor, an unknown memory size gets no placeholder: m_ram keeps its earlier
    // value.
    if (const std::optional<qint64> bytes = m_reader.memoryBytes()) {
        m_ram = memoryText(*bytes);
        qCDebug(lcSystemInfo) << "[GA][RAM Size]" << m_ram << *bytes;
    }
    m_productPlatform = m_reader.productPlatform();
    qCDebug(lcSystemInfo) << "[GA][ProductPlatform]" << m_productPlatform;
}

void KytSystemInfoV4Thread::readOsVersion()
{
    m_os = QStringLiteral("%1 (%2)").arg(QSysInfo::prettyProductName(), QSysInfo::kernelVersion());
    qCDebug(lcSystemInfo) << "[GA][OS]" << m_os;
}

void KytSystemInfoV4Thread::readGpu()
{
    m_gpu = chooseGpu(m_reader.graphicsNames());
    qCDebug(lcSystemInfo) << "[GA][GPU]" << m_gpu;
}

void KytSystemInfoV4Thread::readMotherboard()
{
    const QString vendor = m_reader.boardVendor();
    const QString product = m_reader.boardName();
    // One known part is enough; the placeholder needs both to be empty.
    if (vendor.isEmpty() && product.isEmpty()) {
        m_motherboard = QStringLiteral("Motherboard Not Found");
        qCDebug(lcSystemInfo) << "Motherboard Not Found";
        return;
    }
    m_motherboard = vendor + QLatin1Char(' ') + product;
    qCDebug(lcSystemInfo) << "[GA][Motherboard Info]" << m_motherboard;
}

// A name containing one of the listed makers wins over earlier names without one; otherwise the
// first non-empty name is taken. For {"", "Basic", "Radeon X"} the fallback becomes "Basic", but
// "Radeon X" is returned.
QString KytSystemInfoV4Thread::chooseGpu(const QStringList& names)
{
    QString fallback;
    for (const QString& name : names) {
        if (name.isEmpty())
            continue;
        for (const char* maker : {"NVIDIA", "AMD", "Radeon"}) {
            if (name.contains(QLatin1String(maker), Qt::CaseInsensitive))
                return name;
        }
        if (fallback.isEmpty())
            fallback = name;
    }
    return fallback.isEmpty() ? QStringLiteral("GPU Not Found") : fallback;
}

QString KytSystemInfoV4Thread::memoryText(qint64 bytes)
{
    // The shift gives whole MiB and the factor is 1/1024; adding 0.5 before the cut to int rounds
    // to the nearest GiB. 16,700,000,000 bytes are 15926 MiB, about 15.55, shown as "16 GB".
    const float gib = float(bytes >> 20) * 0.0009765625f;
    return QStringLiteral("%1 GB").arg(int(gib + 0.5f));
}

#include "pages/settings/recording/TroubleshootingPort.h"

#include "pages/settings/recording/SerialPortLockFile.h"
#include "pages/settings/recording/TroubleshootingLog.h"

#include <QFileInfo>

#include <poll.h>

TroubleshootingPort::TroubleshootingPort(TroubleshootingLogSource source, std::function<void()> dataReady,
                                         std::function<void(const QString& reason)> failed)
    : m_source(std::move(source))
{
    m_port.setReadBufferSize(kReadBufferBytes);
    QObject::connect(&m_port, &QSerialPort::readyRead, &m_port, std::move(dataReady));
    // A hung-up terminal reads nothing and is reported again on every turn of the event loop:
    // the first report ends it. Its reason is taken as it is reported, later reports replace
    // it. Queued, since the port must not close inside its own read handling.
    QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_port,
                     [this, failed = std::move(failed)](QSerialPort::SerialPortError error) {
                         if (!m_port.isOpen() || m_failing
                             || (error != QSerialPort::ReadError && error != QSerialPort::ResourceError))
                             return;
                         m_failing = true;
                         QMetaObject::invokeMethod(
                             &m_port,
                             [this, failed, reason = readFailure()] {
                                 if (m_failing && m_port.isOpen())
                                     failed(reason);
                             },
                             Qt::QueuedConnection);
                     });
}

bool TroubleshootingPort::open(const LogPortInfo& info, QIODevice::OpenMode mode, bool modemLines)
{
    m_port.close();
    m_port.setPortName(info.systemLocation);
    m_port.setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(mode)) {
        sayLockHolding(info);
        return false;
    }
    m_portName = info.portName;
    m_failing = false;
    m_decoder.reset();
    m_port.blockSignals(false);
    if (modemLines) {
        m_port.setDataTerminalReady(true);
        m_port.setRequestToSend(true);
    }
    return true;
}

// Another process's lock keeps the port shut, be it held or left behind by a run of another
// account, which this one cannot take over: said once until the port is closed again, so that
// a look every second does not repeat it.
void TroubleshootingPort::sayLockHolding(const LogPortInfo& info)
{
    if (m_port.error() != QSerialPort::PermissionError)
        return;
    const QString lock = SerialPortLockFile::pathFor(info.systemLocation);
    if (lock.isEmpty() || !QFileInfo::exists(lock) || lock == m_saidLock)
        return;
    m_saidLock = lock;
    qCWarning(lcTroubleshooting).noquote() << QStringLiteral("port %1 locked by %2").arg(info.portName, lock);
}

// A hung-up terminal reads end of file, which sets no errno: Qt's text would be whatever errno
// held last. The hang-up is named as such, any other failure by the port's own text.
QString TroubleshootingPort::readFailure() const
{
    pollfd descriptor{int(m_port.handle()), POLLIN, 0};
    if (::poll(&descriptor, 1, 0) == 1 && (descriptor.revents & POLLHUP) != 0)
        return QStringLiteral("hung up");
    return m_port.errorString();
}

void TroubleshootingPort::close()
{
    m_port.close();
    m_port.blockSignals(true);
    m_saidLock.clear();
}

QString TroubleshootingPort::read(TroubleshootingRecordingRow::EntryLayout layout)
{
    using Layout = TroubleshootingRecordingRow::EntryLayout;
    const QByteArray chunk = m_port.readAll();
    if (layout == Layout::Raw)
        return m_decoder.decode(chunk);
    return m_decoder.decode(clean(chunk, layout == Layout::Tagged));
}

QByteArray TroubleshootingPort::clean(QByteArray chunk, bool keepLeadingLineEnd)
{
    chunk.replace("\n\r\n\r", "\n");
    chunk.replace("\n\r", "\n");
    chunk.replace("\n ", "\n");
    chunk.replace("\t", "");
    if (!keepLeadingLineEnd && chunk.startsWith('\n'))
        chunk.remove(0, 1);
    return chunk;
}

#include "pages/settings/recording/TroubleshootingPort.h"

TroubleshootingPort::TroubleshootingPort(TroubleshootingLogSource source, std::function<void()> dataReady,
                                         std::function<void(const QString& reason)> failed)
    : m_source(std::move(source))
{
    m_port.setReadBufferSize(kReadBufferBytes);
    QObject::connect(&m_port, &QSerialPort::readyRead, &m_port, std::move(dataReady));
    // A hung-up terminal reads nothing and is reported again on every turn of the event loop:
    // the first report ends it. Queued, since the port must not close inside its own read
    // handling; reports already queued then, and the close's own, find it closed.
    QObject::connect(
        &m_port, &QSerialPort::errorOccurred, &m_port,
        [this, failed = std::move(failed)](QSerialPort::SerialPortError error) {
            if (m_port.isOpen() && (error == QSerialPort::ReadError || error == QSerialPort::ResourceError))
                failed(m_port.errorString());
        },
        Qt::QueuedConnection);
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
    if (!m_port.open(mode))
        return false;
    m_portName = info.portName;
    m_decoder.reset();
    m_port.blockSignals(false);
    if (modemLines) {
        m_port.setDataTerminalReady(true);
        m_port.setRequestToSend(true);
    }
    return true;
}

void TroubleshootingPort::close()
{
    m_port.close();
    m_port.blockSignals(true);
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

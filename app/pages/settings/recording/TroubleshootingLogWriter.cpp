#include "pages/settings/recording/TroubleshootingLogWriter.h"

#include "pages/settings/recording/TroubleshootingLog.h"
#include "platform/PrivateFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A link at the name, even one to nothing, is no new file: the log is never written through one.
bool isTaken(const QString& name)
{
    const QFileInfo entry(name);
    return entry.exists() || entry.isSymLink();
}

}  // namespace

TroubleshootingLogWriter::TroubleshootingLogWriter(QString modelCode, LineEnds lineEnds, TakenName takenName)
    : m_modelCode(std::move(modelCode))
    , m_lineEnds(lineEnds)
    , m_takenName(takenName)
{
}

QString TroubleshootingLogWriter::folderOf(const QString& portName) const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/%1_%2").arg(m_modelCode, portName);
}

void TroubleshootingLogWriter::removeOldLogs(const QString& portName) const
{
    QDir folder(folderOf(portName));
    const QFileInfoList logs =
        folder.entryInfoList({QStringLiteral("*.log")}, QDir::Files, QDir::Time | QDir::Reversed);
    for (qsizetype index = 0; index < logs.size() - kKeptOlderLogs; ++index)
        QFile::remove(logs[index].absoluteFilePath());
}

bool TroubleshootingLogWriter::createLogFile(const QString& portName)
{
    close();
    const QString folder = folderOf(portName);
    PrivateFolders::make(folder);
    m_fileName = newFileName(folder);
    m_file.setFileName(m_fileName);
    if (!PrivateFolders::open(m_file, QIODevice::WriteOnly | QIODevice::Text)) {
        qCDebug(lcTroubleshooting) << "m_logFile not open";
        return false;
    }
    m_out = std::make_unique<QTextStream>(&m_file);
    m_out->setEncoding(QStringConverter::Utf8);
    return true;
}

// A rotation within the same second would reuse the name of the file it just closed and empty
// it; numbered names give such a file a counter.
QString TroubleshootingLogWriter::newFileName(const QString& folder) const
{
    const QString stem = QStringLiteral("%1/%2_%3")
                             .arg(folder, m_modelCode,
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")));
    QString name = stem + QStringLiteral(".log");
    if (m_takenName == TakenName::Emptied)
        return name;
    for (int counter = 1; isTaken(name); ++counter)
        name = QStringLiteral("%1_%2.log").arg(stem).arg(counter);
    return name;
}

bool TroubleshootingLogWriter::writeRecord(const QString& header, const QString& text)
{
    return put(QLatin1Char('\n') + header + QLatin1Char('\n') + text);
}

bool TroubleshootingLogWriter::writeChunk(const QString& stamp, const QString& text)
{
    return put(m_file.size() == 0 ? stamp + QLatin1Char('\n') + text : text);
}

// Qt's text mode stores a line feed as it is on Linux, so the writer turns it into CR LF itself.
// The flush reaches the file at once, so its status tells whether the text is on disk.
bool TroubleshootingLogWriter::put(const QString& text)
{
    if (m_lineEnds == LineEnds::CrLf)
        *m_out << QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    else
        *m_out << text;
    m_out->flush();
    return m_out->status() == QTextStream::Ok;
}

bool TroubleshootingLogWriter::isPastLimit() const
{
    return m_file.size() > kRotationBytes;
}

void TroubleshootingLogWriter::close()
{
    if (!m_out)
        return;
    m_file.close();
    m_out.reset();
}

/*
 * Keeps the messages of one logging category by taking the place of Qt's message handler, and
 * reads from /proc how this process holds a file open. collect() installs keep(), which adds
 * matching messages to the one list that lines() returns and clear() empties, and passes others on
 * to the handler it replaced.
 */
#include "RecordingDiagnostics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <fcntl.h>

namespace RecordingDiagnostics {

namespace {

constexpr const char* kCategory = "ordwell.pages.settings.recording";

QStringList& kept()
{
    static QStringList lines;
    return lines;
}

QtMessageHandler& previous()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// Every other message goes where it went before.
void keep(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && qstrcmp(context.category, kCategory) == 0)
        kept().append(message);
    else if (previous())
        previous()(type, context, message);
}

}  // namespace

void collect()
{
    QLoggingCategory::setFilterRules(QStringLiteral("ordwell.pages.settings.recording.debug=true"));
    const QtMessageHandler replaced = qInstallMessageHandler(keep);
    // A second collect() gets keep itself back; stored as the previous handler, it would call
    // itself without end.
    if (replaced != keep)
        previous() = replaced;
}

QStringList lines()
{
    return kept();
}

void clear()
{
    kept().clear();
}

QList<int> accessModesOn(const QString& path)
{
    QList<int> modes;
    // The links in /proc/self/fd name resolved paths, so the path is resolved before comparing.
    const QString target = QFileInfo(path).canonicalFilePath();
    const QFileInfoList descriptors = QDir(QStringLiteral("/proc/self/fd"))
                                          .entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& descriptor : descriptors) {
        if (descriptor.symLinkTarget() != target)
            continue;
        QFile info(QStringLiteral("/proc/self/fdinfo/") + descriptor.fileName());
        if (!info.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : info.readAll().split('\n')) {
            // The flags are octal: 0100002 masked with O_ACCMODE gives 2, which is O_RDWR.
            if (line.startsWith("flags:"))
                modes.append(int(line.mid(6).trimmed().toInt(nullptr, 8) & O_ACCMODE));
        }
    }
    return modes;
}

}  // namespace RecordingDiagnostics

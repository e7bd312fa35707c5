#include "online/DownloadTarget.h"

#include <QStandardPaths>

#include <algorithm>

namespace DownloadTarget {

namespace {

std::optional<QString>& folderOverride()
{
    static std::optional<QString> folder;
    return folder;
}

// A name starting with a dot is hidden, and where the Downloads folder is the home folder it
// could be a shell's start-up file.
bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    return std::none_of(name.cbegin(), name.cend(), [](QChar character) {
        return character == QLatin1Char('/') || character.category() == QChar::Other_Control;
    });
}

}  // namespace

QString downloadFolder()
{
    const QString folder = folderOverride().value_or(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    return folder + QLatin1Char('/');
}

void setDownloadFolderOverride(std::optional<QString> folder)
{
    folderOverride() = std::move(folder);
}

std::optional<QString> fileNameOf(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    // The segment is cut from the encoded path before decoding, so that a %2F stays inside it.
    const QString encodedPath = url.path(QUrl::FullyEncoded);
    const QString segment = encodedPath.mid(encodedPath.lastIndexOf(QLatin1Char('/')) + 1);
    const QString name = QUrl::fromPercentEncoding(segment.toLatin1());
    if (!isPlainFileName(name))
        return std::nullopt;
    return name;
}

}  // namespace DownloadTarget

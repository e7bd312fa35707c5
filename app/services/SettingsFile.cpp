#include "services/SettingsFile.h"

#include "platform/PrivateFolders.h"
#include "services/AtomicFileWrite.h"
#include "services/LockFileEntry.h"
#include "services/ServiceLog.h"
#include "services/UiText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace SettingsFile {

namespace {

constexpr auto kTextContext = "CommonSettingManager";
const QString kOrganisation = u"Ordwell"_s;
const QString kApplication = u"CommonSetting"_s;
const QString kPathOnlyExtension = u"ordwell-path"_s;
const QString kCopyFolderInfix = u".~ordwell-write-"_s;
const QString kCopyFolderMarker = u"made-by-ordwell"_s;
constexpr QFileDevice::Permissions kNewFilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// The owner's, group's and others' bits; the "user" bits only mirror one of them.
constexpr QFileDevice::Permissions kModeBits = QFileDevice::Permissions::fromInt(0x7077);
// A writer holds the lock for the few milliseconds of one write; a lock held longer belongs to
// something that is not writing (a hung process, another host's instance).
constexpr int kLockWaitMs = 1000;

bool readNothing(QIODevice&, QSettings::SettingsMap&)
{
    return true;
}

bool writeNothing(QIODevice&, const QSettings::SettingsMap&)
{
    return false;
}

Failure ownReason(const char* key)
{
    return {key, QString(), {}};
}

Failure systemReason(const QString& text)
{
    return {nullptr, text, {}};
}

QString lockPathOf(const QString& path)
{
    return path + u".lock"_s;
}

// A write works in a folder beside the file (on its disk, so that a copy that fits shows that
// the file fits, and the last copy can be renamed over the file): the file's name, a name no
// user gives a file, and six random letters or digits. The marker inside tells it from anything
// else of that name, which is never removed.
bool isCopyFolderName(const QString& name, const QString& fileName)
{
    static const QRegularExpression suffix(u"^[A-Za-z0-9]{6}$"_s);
    const QString prefix = fileName + kCopyFolderInfix;
    return name.startsWith(prefix) && suffix.match(name.mid(prefix.size())).hasMatch();
}

bool isMarked(const QString& folder)
{
    const QFileInfo marker(QDir(folder).filePath(kCopyFolderMarker));
    return marker.isFile() && !marker.isSymLink();
}

bool mark(const QTemporaryDir& folder)
{
    QFile marker(folder.filePath(kCopyFolderMarker));
    return marker.open(QIODevice::WriteOnly);
}

// A write killed before it marked its folder leaves it empty: only an empty one goes.
void removeCopyFolder(const QFileInfo& entry)
{
    const bool removed = isMarked(entry.filePath()) ? QDir(entry.filePath()).removeRecursively()
                                                     : QDir(entry.path()).rmdir(entry.fileName());
    if (removed)
        qCInfo(lcServices).noquote() << "Removed the copies of the settings file left by a killed write"
                                     << entry.fileName();
}

// Qt's own write goes through a link to the file it names; so does this store's.
QString fileBehind(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isSymLink())
        return path;
    const QString target = file.canonicalFilePath();
    return target.isEmpty() ? file.symLinkTarget() : target;
}

// Empty when the lock is taken. Qt cannot write the lock either on a full disk.
std::optional<Failure> takeLock(QLockFile& lock)
{
    const LockFileEntry::Taking taking = LockFileEntry::take(lock, kLockWaitMs);
    switch (taking.outcome) {
    case LockFileEntry::Taking::Taken:
        return std::nullopt;
    case LockFileEntry::Taking::Held:
        return ownReason("LAB_SETTINGS_LOCKED");
    case LockFileEntry::Taking::Blocked:
        return Failure{nullptr, QString(), taking};
    case LockFileEntry::Taking::Failed:
        break;
    }
    return ownReason("LAB_SETTINGS_INCOMPLETE");
}

// The file keeps text, so a value is compared in the form the file gives it.
bool sameValue(const QVariant& expected, const QVariant& stored)
{
    if (expected.metaType().id() == QMetaType::QStringList)
        return stored.toStringList() == expected.toStringList();
    return stored.toString() == expected.toString();
}

bool holdsExactly(const QSettings& settings, const QVariantMap& expected)
{
    QStringList keys = settings.allKeys();
    std::sort(keys.begin(), keys.end());
    if (keys != expected.keys())
        return false;
    return std::all_of(keys.cbegin(), keys.cend(),
                       [&](const QString& key) { return sameValue(expected.value(key), settings.value(key)); });
}

// Qt writes what the file holds, with the changes, into a copy, and the copy is read back
// under another name: under the name it was written Qt would answer from its cache of what
// it meant to write. Empty when the copy holds exactly what was meant; else why not.
std::optional<Failure> writeCopy(const QString& path, const QList<Change>& changes, const QTemporaryDir& folder,
                                 QByteArray& content)
{
    const QString written = folder.filePath(u"written"_s);
    const QString check = folder.filePath(u"check"_s);
    QVariantMap expected;
    {
        const QSettings current(path, QSettings::IniFormat);
        if (current.status() == QSettings::AccessError)
            return ownReason("LAB_SETTINGS_UNREADABLE");
        QSettings copy(written, QSettings::IniFormat);
        for (const QString& key : current.allKeys())
            copy.setValue(key, current.value(key));
        for (const auto& [key, value] : changes)
            copy.setValue(key, value);
        copy.sync();
        for (const QString& key : copy.allKeys())
            expected.insert(key, copy.value(key));
        if (copy.status() != QSettings::NoError)
            return ownReason("LAB_SETTINGS_INCOMPLETE");
    }
    QFile file(check);
    if (!QFile::rename(written, check) || !holdsExactly(QSettings(check, QSettings::IniFormat), expected)
        || !file.open(QIODevice::ReadOnly))
        return ownReason("LAB_SETTINGS_INCOMPLETE");
    content = file.readAll();
    if (content.size() != file.size())
        return ownReason("LAB_SETTINGS_INCOMPLETE");
    return std::nullopt;
}

// Qt's cache of the file takes it for unchanged while its size and modification time (to the
// millisecond) are: a rewrite of the same size within the same millisecond is dated one
// millisecond on, so that the next reader takes in the new content.
void dateAfter(const QString& path, qint64 sizeBefore, const QDateTime& modifiedBefore)
{
    const QFileInfo after(path);
    if (after.size() != sizeBefore || after.lastModified() != modifiedBefore)
        return;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        file.setFileTime(modifiedBefore.addMSecs(1), QFileDevice::FileModificationTime);
}

// The new content is written and synced in the copy folder, then renamed over the file, so that
// a killed write leaves nothing but the folder. The file keeps its permissions; a new one is
// the owner's alone.
QString replace(const QString& file, const QByteArray& content, const QTemporaryDir& folder)
{
    const QString next = folder.filePath(u"next"_s);
    const QFileInfo current(file);
    const QFileDevice::Permissions permissions =
        current.exists() ? current.permissions() & kModeBits : kNewFilePermissions;
    const QString reason = AtomicFileWrite::save(next, content, permissions);
    if (!reason.isEmpty())
        return reason;
    if (std::rename(QFile::encodeName(next).constData(), QFile::encodeName(file).constData()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

}  // namespace

QString path()
{
    // Qt reads a file as soon as a settings object is made on it. A format of its own lies in
    // the INI format's folders under another extension, which no file there has.
    static const QSettings::Format pathOnly = QSettings::registerFormat(kPathOnlyExtension, readNothing, writeNothing);
    const QString probe = QSettings(pathOnly, QSettings::UserScope, kOrganisation, kApplication).fileName();
    return probe.chopped(kPathOnlyExtension.size()) + u"ini"_s;
}

bool isRefused(const QString& path)
{
    const QFileInfo file(path);
    return (file.exists() && !file.isFile()) || PrivateFolders::isAnotherAccountsLinkElsewhere(path);
}

std::unique_ptr<QSettings> open()
{
    return std::make_unique<QSettings>(path(), QSettings::IniFormat);
}

// A write killed at the wrong moment leaves Qt's lock of the file (empty, or naming a process
// that is gone) and its copy folder. Qt takes an empty lock as stale only after 30 s, which
// the next write would wait for on the GUI thread; the folders nothing else ever removes. A
// lock that a live process holds is left, with the folders, which may be that process's.
void removeLeftovers(const QString& path)
{
    QLockFile lock(lockPathOf(path));
    lock.setStaleLockTime(0);  // stale only once its process is gone, however old
    if (LockFileEntry::take(lock, 0, LockFileEntry::NamelessLock::Stale).outcome != LockFileEntry::Taking::Taken)
        return;
    const QFileInfo file(fileBehind(path));
    const auto entries = QDir::Dirs | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : file.dir().entryInfoList({file.fileName() + kCopyFolderInfix + u'*'}, entries)) {
        if (isCopyFolderName(entry.fileName(), file.fileName()) && entry.isDir() && !entry.isSymLink())
            removeCopyFolder(entry);
    }
}

// What is in the way is named, as the system names a file it cannot use.
QString Failure::text() const
{
    if (key)
        return uiText(kTextContext, key);
    if (blocked.outcome == LockFileEntry::Taking::Blocked)
        return blocked.path + u": "_s + blocked.obstacleText();
    return systemText;
}

std::optional<Failure> store(const QString& path, const QList<Change>& changes)
{
    if (isRefused(path))
        return ownReason("LAB_SETTINGS_NOT_A_FILE");
    const QString file = fileBehind(path);
    PrivateFolders::make(QFileInfo(file).path());
    const QTemporaryDir copyFolder(file + kCopyFolderInfix + u"XXXXXX"_s);
    if (!copyFolder.isValid())
        return systemReason(copyFolder.errorString());
    // What a killed write of root's leaves is the user's to remove.
    PrivateFolders::giveMadeFolder(copyFolder.path());
    if (!mark(copyFolder))
        return ownReason("LAB_SETTINGS_INCOMPLETE");
    QLockFile lock(lockPathOf(path));
    if (std::optional<Failure> failure = takeLock(lock))
        return failure;
    const QFileInfo before(file);
    const bool existed = before.exists();
    const qint64 sizeBefore = before.size();
    const QDateTime modifiedBefore = before.lastModified();
    QByteArray content;
    if (std::optional<Failure> failure = writeCopy(file, changes, copyFolder, content))
        return failure;
    QFile::remove(copyFolder.filePath(u"check"_s));  // its room is the file's now
    const QString reason = replace(file, content, copyFolder);
    if (!reason.isEmpty())
        return systemReason(reason);
    if (existed)
        dateAfter(file, sizeBefore, modifiedBefore);
    return std::nullopt;
}

}  // namespace SettingsFile

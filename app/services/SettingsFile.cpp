#include "services/SettingsFile.h"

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

using namespace Qt::StringLiterals;

namespace SettingsFile {

namespace {

constexpr auto kTextContext = "CommonSettingManager";
const QString kOrganisation = u"Ordwell"_s;
const QString kApplication = u"CommonSetting"_s;
const QString kPathOnlyExtension = u"ordwell-path"_s;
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
    return {key, QString()};
}

Failure systemReason(const QString& text)
{
    return {nullptr, text};
}

QString lockPathOf(const QString& path)
{
    return path + u".lock"_s;
}

// A copy of the file or its temporary folder, whatever kind of entry it is.
void removeEntry(const QFileInfo& entry)
{
    if (entry.isDir() && !entry.isSymLink())
        QDir(entry.filePath()).removeRecursively();
    else
        QFile::remove(entry.filePath());
}

bool isTemporaryCopyName(const QString& name, const QString& fileName)
{
    // A copy of the file being saved (Qt's, or the folder of this store's): the file's name, a
    // dot and six random letters or digits.
    static const QRegularExpression suffix(u"^\\.[A-Za-z0-9]{6}$"_s);
    return name.startsWith(fileName) && suffix.match(name.mid(fileName.size())).hasMatch();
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
    return file.exists() && !file.isFile();
}

std::unique_ptr<QSettings> open()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, kOrganisation, kApplication);
}

// A write killed at the wrong moment leaves Qt's lock of the file (empty, or naming a process
// that is gone) and a copy of the file. Qt takes an empty lock as stale only after 30 s, which
// the next write would wait for on the GUI thread; the copies nothing else ever removes. A
// lock that a live process holds is left, with the copies, which may be that process's.
void removeLeftovers(const QString& path)
{
    const QString lockPath = lockPathOf(path);
    LockFileEntry::removeWhatCannotBeALock(lockPath);
    QLockFile lock(lockPath);
    lock.setStaleLockTime(0);  // stale only once its process is gone, however old
    qint64 pid = 0;
    QString host;
    QString application;
    if (QFileInfo::exists(lockPath) && !lock.getLockInfo(&pid, &host, &application)) {
        qCInfo(lcServices).noquote() << "Removing the settings file's lock that names no process" << lockPath;
        QFile::remove(lockPath);
    }
    if (!lock.tryLock(0))
        return;
    const QFileInfo file(path);
    const QDir folder = file.dir();
    const auto entries = QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : folder.entryInfoList({file.fileName() + u".*"_s}, entries)) {
        if (!isTemporaryCopyName(entry.fileName(), file.fileName()))
            continue;
        removeEntry(entry);
        qCInfo(lcServices).noquote() << "Removed a copy of the settings file left by a killed write" << entry.fileName();
    }
}

QString Failure::text() const
{
    return key ? uiText(kTextContext, key) : systemText;
}

std::optional<Failure> store(const QString& path, const QList<Change>& changes)
{
    if (isRefused(path))
        return ownReason("LAB_SETTINGS_NOT_A_FILE");
    QDir().mkpath(QFileInfo(path).path());
    // Beside the file, on its disk: a copy that fits shows that the file fits.
    const QTemporaryDir copyFolder(path + u".XXXXXX"_s);
    if (!copyFolder.isValid())
        return systemReason(copyFolder.errorString());
    QLockFile lock(lockPathOf(path));
    // Qt cannot write the lock either on a full disk.
    if (!lock.tryLock(kLockWaitMs))
        return ownReason(lock.error() == QLockFile::LockFailedError ? "LAB_SETTINGS_LOCKED" : "LAB_SETTINGS_INCOMPLETE");
    const QFileInfo before(path);
    const bool existed = before.exists();
    const qint64 sizeBefore = before.size();
    const QDateTime modifiedBefore = before.lastModified();
    QByteArray content;
    if (std::optional<Failure> failure = writeCopy(path, changes, copyFolder, content))
        return failure;
    QFile::remove(copyFolder.filePath(u"check"_s));  // its room is the file's now
    const QString reason = AtomicFileWrite::save(path, content, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!reason.isEmpty())
        return systemReason(reason);
    if (existed)
        dateAfter(path, sizeBefore, modifiedBefore);
    return std::nullopt;
}

}  // namespace SettingsFile

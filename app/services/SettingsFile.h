#pragma once

#include "services/LockFileEntry.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <utility>

class QSettings;

// CommonSetting.ini on disk: where it lies, what a killed write left beside it, and writes
// that replace it whole or not at all. Qt's own write renames a cut copy over the file when
// the disk fills up and reports success, so the file is never written through Qt: Qt writes a
// copy in a folder of the write's own, the copy is read back and compared, and only then
// replaces the file.
namespace SettingsFile {

// A key and the value it is to hold.
using Change = std::pair<QString, QVariant>;

// Where Qt keeps the file (organisation "Ordwell", application "CommonSetting", INI format,
// user scope), found without opening anything there.
QString path();
// Something at the path that is not a regular file (a folder, a named pipe, a device) is
// neither read nor written: opening a named pipe waits for a writer. Nor is a link of another
// account's to what is not that account's.
bool isRefused(const QString& path);
// The settings object of the file, for reads; the file must not be refused. It reads that file
// alone: the organisation's and the system's files, which Qt reads beside it for a settings
// object made by organisation and application, are never opened, so none can hold a read.
std::unique_ptr<QSettings> open();

// What a killed write left: a lock of the file that no live process holds, or that cannot be
// a lock at all (an empty folder, a named pipe, a link), and the write's folders of copies.
// Nothing else beside the file is touched, whatever its name.
void removeLeftovers(const QString& path);

// Why a store failed: one of the store's own reasons (a catalogue key, translated when it is
// shown, which may be after a language is installed) or the system's words, after the name of
// what lies in the way where something at the lock's or its guard's name blocks the write.
struct Failure {
    const char* key = nullptr;
    QString systemText;
    LockFileEntry::Taking blocked;  // Blocked where something at the lock's or its guard's name is in the way

    QString text() const;
};

// Stores the changes over what the file holds. Empty when stored; else why not, and the file
// and what readers get are as before. The wait for the file's lock is bounded.
std::optional<Failure> store(const QString& path, const QList<Change>& changes);

}  // namespace SettingsFile

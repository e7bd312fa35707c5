/*
 * Judges by the permission bits for others what another account can reach, and copies what it
 * cannot into one flat temporary folder. The constructor opens that folder to others and then
 * calls copy(), which asks the dynamic loader for the program's libraries, copies those out of
 * reach and settles the program last. A failure on the way ends the work and leaves m_valid false.
 */
#include "ReachableCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <sys/stat.h>

#include <optional>

namespace {

// Looks at the mode bits, since access() would answer for the current user, and root may read
// whatever the mode says. A path that stat fails on counts as not allowed.
bool othersMay(const QString& path, mode_t bit)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && (status.st_mode & bit) != 0;
}

// The nearest folder from folder up to "/" that others may not pass; empty where there is none.
QString folderShuttingOthersOut(const QString& folder)
{
    // The path must be absolute for the climb to end at "/": /a/b is followed by /a and then "/",
    // which is itself tested before the loop ends.
    for (QFileInfo info(QDir::cleanPath(QDir(folder).absolutePath()));; info = QFileInfo(info.path())) {
        if (!othersMay(info.filePath(), S_IXOTH))
            return info.filePath();
        if (info.isRoot())
            return {};
    }
}

// The libraries the dynamic loader finds for program, as it would for a start: "name => path".
std::optional<QStringList> librariesLoadedBy(const QString& program)
{
    QProcess trace;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With this variable set, the loader lists the libraries it resolved and exits without running
    // the program's main.
    environment.insert("LD_TRACE_LOADED_OBJECTS", "1");
    trace.setProcessEnvironment(environment);
    trace.start(program, {});
    if (!trace.waitForFinished(-1) || trace.exitStatus() != QProcess::NormalExit || trace.exitCode() != 0)
        return std::nullopt;
    // From "libx.so.1 => /opt/libx.so.1 (0x7f00)" this captures /opt/libx.so.1. A line without an
    // arrow, or one ending in "not found", does not match and is left out.
    static const QRegularExpression found(QStringLiteral("^\\s*\\S+ => (.+) \\(0x[0-9a-f]+\\)$"));
    QStringList libraries;
    for (const QString& line : QString::fromLocal8Bit(trace.readAllStandardOutput()).split(u'\n')) {
        const QRegularExpressionMatch match = found.match(line);
        if (match.hasMatch())
            libraries << match.captured(1);
    }
    return libraries;
}

}  // namespace

ReachableCopy::ReachableCopy(const QString& program, const QString& base)
    : m_folder(base + QStringLiteral("/ordwell-program-XXXXXX"))
{
    // QTemporaryDir makes its folder 0700, so without the chmod others could not pass it to the
    // copies.
    m_valid = m_folder.isValid() && ::chmod(QFile::encodeName(m_folder.path()).constData(), 0755) == 0 && copy(program);
}

bool ReachableCopy::copy(const QString& program)
{
    const std::optional<QStringList> libraries = librariesLoadedBy(program);
    if (!libraries)
        return false;
    for (const QString& library : *libraries) {
        if (othersMayReach(library))
            continue;
        if (copyIn(library).isEmpty())
            return false;
        m_libraryFolder = m_folder.path();
    }
    // Reading is enough for a library, but the program must also be executable by others.
    m_program = othersMayReach(program) && othersMay(program, S_IXOTH) ? program : copyIn(program);
    return !m_program.isEmpty();
}

QString ReachableCopy::copyIn(const QString& file)
{
    // Only the file name is kept, and QFile::copy does not overwrite, so a second file of the same
    // name makes the copying fail.
    const QString copy = m_folder.filePath(QFileInfo(file).fileName());
    if (!QFile::copy(file, copy) || ::chmod(QFile::encodeName(copy).constData(), 0755) != 0)
        return {};
    return copy;
}

QString ReachableCopy::firstFolderOthersMayPass(const QStringList& candidates, QString* shutOut)
{
    QStringList shut;
    for (const QString& candidate : candidates) {
        const QString folder = folderShuttingOthersOut(candidate);
        if (folder.isEmpty())
            return candidate;
        shut << QStringLiteral("%1 lets others not pass, above %2").arg(folder, candidate);
    }
    *shutOut = shut.join(QStringLiteral("; "));
    return {};
}

bool ReachableCopy::othersMayReach(const QString& path)
{
    return othersMay(path, S_IROTH) && folderShuttingOthersOut(QFileInfo(path).absolutePath()).isEmpty();
}

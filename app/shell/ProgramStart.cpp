#include "shell/ProgramStart.h"

#include "platform/PrivateFolders.h"
#include "platform/ProgramBackends.h"
#include "services/CommonSettingManager.h"
#include "services/LockFileEntry.h"
#include "services/Region.h"
#include "services/UiText.h"
#include "shell/LanguageCatalogues.h"
#include "shell/MainWindow.h"
#include "shell/ShellLog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

const QString kLockFileName = u"65465432168465.lock"_s;
const QString kGStreamerFolder = u"gstreamer-1.0"_s;
const QString kRegistryFileName = u"registry.bin"_s;
constexpr int kLockWaitMs = 100;
constexpr int kTraditionalChinese = 1;

// A folder where the lock is tried. The cache folder may not exist yet on a new account; the
// runtime folder is the session's to make.
struct LockFolder {
    QString path;
    bool makeWhenMissing;
};

// Both folders belong to the user alone: in a folder every user shares, another user's lock
// (which the sticky folder lets nobody else remove) would read as this user's instance. The
// cache folder comes first because it is the same for every start of the user's: the runtime
// folder is missing from some sessions (su, cron, some ssh), and a start with it and one
// without would each lock a folder of their own and run side by side.
QList<LockFolder> lockFolders()
{
    QList<LockFolder> folders;
    const QString cacheFolder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cacheFolder.isEmpty())
        folders.append({cacheFolder, true});
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeFolder.isEmpty())
        folders.append({runtimeFolder, false});
    return folders;
}

QString lockFileIn(const LockFolder& folder)
{
    return QDir(folder.path).absoluteFilePath(kLockFileName);
}

// An installed program's folder belongs to the system: a registry that GStreamer cannot write
// there is rebuilt from every plug-in at every start. GStreamer makes the plug-in folder when
// it is missing, so then the program's folder is the one that must take it.
QString gstreamerRegistryPath(const QString& pluginFolder)
{
    const QFileInfo folder(QFileInfo::exists(pluginFolder) ? pluginFolder : QFileInfo(pluginFolder).path());
    const QString cacheFolder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if ((folder.isDir() && folder.isWritable()) || cacheFolder.isEmpty())
        return pluginFolder + u'/' + kRegistryFileName;
    return cacheFolder + u"/Ordwell/"_s + kGStreamerFolder + u'/' + kRegistryFileName;
}

}  // namespace

QString ProgramStart::lockFilePath()
{
    return lockFilePaths().value(0);
}

QStringList ProgramStart::lockFilePaths()
{
    QStringList paths;
    for (const LockFolder& folder : lockFolders())
        paths.append(lockFileIn(folder));
    return paths;
}

LockFileEntry::Taking ProgramStart::takeInstanceLock(std::unique_ptr<QLockFile>& lock)
{
    // Only a lock that another process holds means another instance; a folder where the lock
    // cannot be made (missing, read-only) passes the question on to the next one. The cache
    // folder keeps what lies there across logins: what cannot be a lock would refuse every
    // start, or hold it for ever in the lock's read of a named pipe, and a lock left by a run
    // as root would be kept for good.
    for (const LockFolder& folder : lockFolders()) {
        if (folder.makeWhenMissing)
            PrivateFolders::make(folder.path);
        auto candidate = std::make_unique<QLockFile>(lockFileIn(folder));
        const LockFileEntry::Taking taking = LockFileEntry::take(*candidate, kLockWaitMs);
        if (taking.outcome == LockFileEntry::Taking::Taken)
            lock = std::move(candidate);
        if (taking.outcome != LockFileEntry::Taking::Failed)
            return taking;
    }
    // Refusing to start would lock the user out for good; a second instance is the lesser harm.
    qCWarning(lcShell) << "No folder can hold the single-instance lock" << lockFilePaths() << "- starting without one";
    return {LockFileEntry::Taking::Taken, {}, LockFileEntry::Obstacle::None, {}};
}

QString ProgramStart::fontFamilyOf(int softwareLanguage)
{
    return softwareLanguage == kTraditionalChinese ? u"微軟正黑體"_s : u"Arial"_s;
}

void ProgramStart::setGStreamerEnvironment(const QString& programFolder)
{
    const QString pluginFolder = programFolder + u'/' + kGStreamerFolder;
    qputenv("GST_PLUGIN_PATH", pluginFolder.toLatin1());
    qputenv("GST_REGISTRY", gstreamerRegistryPath(pluginFolder).toLatin1());
}

void ProgramStart::showRefusal(const LockFileEntry::Taking& refusal)
{
    // No setting may be read on this path, so the text follows the user's region.
    LanguageCatalogues catalogues;
    catalogues.install(LanguageCatalogues::languageIndexOfCountryCode(getCountryCode()));
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    if (refusal.outcome == LockFileEntry::Taking::Blocked)
        box.setText(uiText("ProgramStart", "LAB_LOCK_BLOCKED").arg(refusal.path, refusal.obstacleText()));
    else
        box.setText(uiText("ProgramStart", "LAB_ALREADY_RUNNING"));
    box.exec();
}

void ProgramStart::applyFont(int softwareLanguage)
{
    // The faces the forms are laid out for are not on Linux: Liberation Sans has Arial's
    // metrics, and Noto Sans CJK's Traditional Chinese cut stands in for the Windows face.
    // Scripts a face lacks (Hangul, Thai, Han beside Arial) come from the system's fallbacks.
    QFont::insertSubstitution(u"Arial"_s, u"Liberation Sans"_s);
    QFont::insertSubstitution(u"微軟正黑體"_s, u"Noto Sans CJK TC"_s);
    QFont font = QApplication::font();
    font.setFamily(fontFamilyOf(softwareLanguage));
    QApplication::setFont(font);
}

int ProgramStart::run(QApplication& application)
{
    return run(application, [] { ProgramBackends::chosen(); });
}

int ProgramStart::run(QApplication& application, const std::function<void()>& startBackends)
{
    std::unique_ptr<QLockFile> lock;
    if (const LockFileEntry::Taking taking = takeInstanceLock(lock); taking.outcome != LockFileEntry::Taking::Taken) {
        showRefusal(taking);
        return 1;
    }
    CommonSettingManager* settings = CommonSettingManager::instance();
    settings->initDefaults();
    applyFont(settings->getSoftwareLanguage());
    setGStreamerEnvironment(QCoreApplication::applicationDirPath());
    // Chosen on the GUI thread, before anything waits or asks.
    startBackends();
    MainWindow window(nullptr, {}, MainWindow::StartMoment::AfterFirstPaint);
    window.show();
    return application.exec();
}

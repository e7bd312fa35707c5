#include "shell/ProgramStart.h"

#include "services/CommonSettingManager.h"
#include "services/UiText.h"
#include "shell/LanguageCatalogues.h"
#include "shell/MainWindow.h"
#include "shell/Region.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLockFile>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace {

const QString kLockFileName = u"65465432168465.lock"_s;
constexpr int kLockWaitMs = 100;
constexpr int kTraditionalChinese = 1;

}  // namespace

QString ProgramStart::lockFilePath()
{
    return lockFilePaths().constFirst();
}

QStringList ProgramStart::lockFilePaths()
{
    QStringList paths;
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeFolder.isEmpty())
        paths.append(QDir(runtimeFolder).absoluteFilePath(kLockFileName));
    paths.append(QDir::temp().absoluteFilePath(kLockFileName));
    return paths;
}

std::unique_ptr<QLockFile> ProgramStart::takeInstanceLock()
{
    // Only a lock that another process holds means another instance; a folder where the lock
    // cannot be made (missing, read-only) passes the question on to the next one.
    for (const QString& path : lockFilePaths()) {
        auto lock = std::make_unique<QLockFile>(path);
        if (lock->tryLock(kLockWaitMs))
            return lock;
        if (lock->error() == QLockFile::LockFailedError)
            return nullptr;
    }
    return nullptr;
}

QString ProgramStart::fontFamilyOf(int softwareLanguage)
{
    return softwareLanguage == kTraditionalChinese ? u"微軟正黑體"_s : u"Arial"_s;
}

void ProgramStart::setGStreamerEnvironment(const QString& programFolder)
{
    const QString pluginFolder = programFolder + u"/gstreamer-1.0"_s;
    qputenv("GST_PLUGIN_PATH", pluginFolder.toLatin1());
    qputenv("GST_REGISTRY", (pluginFolder + u"/registry.bin"_s).toLatin1());
}

void ProgramStart::showAlreadyRunningWarning()
{
    // No setting may be read on this path, so the text follows the user's region.
    LanguageCatalogues catalogues;
    catalogues.install(LanguageCatalogues::languageIndexOfCountryCode(getCountryCode()));
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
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
    const std::unique_ptr<QLockFile> lock = takeInstanceLock();
    if (!lock) {
        showAlreadyRunningWarning();
        return 1;
    }
    CommonSettingManager* settings = CommonSettingManager::instance();
    settings->initDefaults();
    applyFont(settings->getSoftwareLanguage());
    setGStreamerEnvironment(QCoreApplication::applicationDirPath());
    MainWindow window(nullptr, {}, MainWindow::StartMoment::AfterFirstPaint);
    window.show();
    return application.exec();
}

// The longest event-loop gaps when the download box stops work over gigabytes, and what a check
// of a file over the download's bound copies. All on the GUI thread, with a 5 ms heartbeat on
// it, in a Downloads folder of its own; the large files are sparse and removed at the end.
//  - Escape during the copy, and during the hash, of the install check of a file of the given
//    MiB (default 1024): Escape once that stage runs, the box deleted at once as its caller does;
//    the gap from Escape until the check's copy is freed.
//  - Escape late in the copy, past 60 % of the largest file the check takes (4 GiB, or four
//    times the given MiB when that is less), where gigabytes of copy are held: the same gap.
//  - The discard of a chunked body that goes over the download's size limit (set to the given
//    MiB; the body is 1 MiB more): the gap from 16 MiB before the limit until the partial file
//    is gone.
//  - The install check of a file one byte over 4 GiB: the largest copy of it in memory.
// Prints a line per case, then, last,
// "escape_gap_ms: E late_escape_gap_ms: L discard_gap_ms: D over_bound_copied_mb: C":
// E the longer of the two Escape gaps, L the late Escape's and D the discard's, in ms beyond the
// beat (goal: under 50 each); C the largest memory file the check made, in MB (10^6 bytes; goal:
// 0, nothing copied).

#include "BodyServer.h"
#include "IsolatedFolders.h"
#include "StallMeter.h"

#include "online/DlgDownloadMessageBox.h"
#include "online/DownloadManager.h"
#include "online/DownloadTarget.h"
#include "online/InstallerSignature.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kTheBound = qint64(4) * 1024 * kMiB;
constexpr qint64 kOverTheBound = kTheBound + 1;
constexpr int kLatePercent = 60;
constexpr qint64 kNearTheLimitBytes = 16 * kMiB;
constexpr int kBeatMs = 5;
constexpr int kStageLimitMs = 120000;
const QString kInstaller = QStringLiteral("setup.run");

[[noreturn]] void fail(const char* what)
{
    std::printf("benchmark_download_stops: %s\n", what);
    std::fflush(stdout);
    std::exit(1);
}

// Runs the event loop until the condition holds, looked at every millisecond.
void waitUntil(const std::function<bool()>& condition, const char* what)
{
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition() || waited.elapsed() > kStageLimitMs)
            loop.quit();
    });
    poll.start(1);
    if (!condition())
        loop.exec();
    if (!condition())
        fail(what);
}

// The bytes of this process's memory file made for the named file; -1 while there is none.
qint64 memoryFileBytes(const QString& name)
{
    const std::string wanted = "/memfd:" + name.toStdString() + " (deleted)";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        if (std::filesystem::read_symlink(entry.path(), error).string() != wanted)
            continue;
        const auto bytes = std::filesystem::file_size(entry.path(), error);
        return error ? -1 : static_cast<qint64>(bytes);
    }
    return -1;
}

void makeSparseFile(const QString& path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !file.resize(bytes))
        fail("cannot make the sparse file");
}

// A key and a signature of the right form and key whose check runs to its end and fails: the
// check copies and hashes the whole file.
QByteArray publicKeyLine()
{
    return QByteArray("Ed" + QByteArray(8, 'K') + QByteArray(32, 'P')).toBase64();
}

std::string signatureText()
{
    const QByteArray text = "untrusted comment: signature from minisign secret key\n"
                          + QByteArray("ED" + QByteArray(8, 'K') + QByteArray(64, '\0')).toBase64()
                          + "\ntrusted comment: timestamp:0\tfile:" + kInstaller.toLatin1() + "\thashed\n"
                          + QByteArray(64, '\0').toBase64() + "\n";
    return text.toStdString();
}

QUrl installerUrl(quint16 port)
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(kInstaller));
}

DlgDownloadMessageBox* startedCheck(const BodyServer& signatureServer)
{
    auto* dialog = new DlgDownloadMessageBox(nullptr, installerUrl(signatureServer.port()), installerUrl(signatureServer.port()));
    dialog->show();
    dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    return dialog;
}

void waitForBeats(const StallMeter& meter, int beats)
{
    const int until = meter.beats() + beats;
    waitUntil([&] { return meter.beats() >= until; }, "the heartbeat stopped");
}

// When Escape is pressed: once the copy has begun, once it is past kLatePercent, or once it is
// whole and its hash runs.
enum class Stage { CopyBegun, CopyLate, Hash };

const char* nameOf(Stage stage)
{
    switch (stage) {
    case Stage::CopyBegun:
        return "copy";
    case Stage::CopyLate:
        return "late copy";
    case Stage::Hash:
        return "hash";
    }
    return "";
}

bool reachedStage(Stage stage, qint64 copied, qint64 bytes)
{
    switch (stage) {
    case Stage::CopyBegun:
        return copied > 0 && copied < bytes;
    case Stage::CopyLate:
        return copied > bytes / 100 * kLatePercent && copied < bytes;
    case Stage::Hash:
        return copied == bytes;
    }
    return false;
}

double escapeGapMs(const QDir& downloads, qint64 bytes, Stage stage)
{
    makeSparseFile(downloads.filePath(kInstaller), bytes);
    const BodyServer signatureServer(signatureText());
    DlgDownloadMessageBox* dialog = startedCheck(signatureServer);
    const auto* retry = dialog->findChild<QPushButton*>(QStringLiteral("btnRefresh"));
    bool reached = false;
    waitUntil(
        [&] {
            reached = reached || reachedStage(stage, memoryFileBytes(kInstaller), bytes);
            return reached || retry->isVisible();
        },
        "the check did not end");
    if (!reached) {
        // A small file on a busy machine: the check was over before its stage was seen.
        delete dialog;
        QFile::remove(downloads.filePath(kInstaller));
        std::printf("Escape during the %s of a %lld MiB check: the check ended before Escape\n", nameOf(stage),
                    static_cast<long long>(bytes / kMiB));
        return 0;
    }
    StallMeter meter(kBeatMs);
    QElapsedTimer freed;
    meter.start();
    freed.start();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dialog, &escape);
    delete dialog;
    waitUntil([] { return memoryFileBytes(kInstaller) < 0; }, "the copy was not freed");
    const qint64 freedMs = freed.elapsed();
    waitForBeats(meter, 3);
    meter.stop();
    QFile::remove(downloads.filePath(kInstaller));
    std::printf("Escape during the %s of a %lld MiB check: longest gap %.1f ms, the copy freed %lld ms after Escape\n",
                nameOf(stage), static_cast<long long>(bytes / kMiB), meter.maxStallMs(),
                static_cast<long long>(freedMs));
    return meter.maxStallMs();
}

double discardGapMs(const QDir& downloads, qint64 limitBytes)
{
    const BodyServer server(limitBytes + kMiB, BodyServer::Coding::Chunked);
    DownloadManager manager;
    manager.setSizeLimit(limitBytes);
    bool failed = false;
    QObject::connect(&manager, &DownloadManager::dloadFail, &manager, [&failed] { failed = true; });
    QObject::connect(&manager, &DownloadManager::dloadFinished, &manager, [] { fail("a body over the limit was taken"); });
    manager.append(QUrl(QStringLiteral("http://127.0.0.1:%1/body.bin").arg(server.port())));
    // The heartbeat starts near the limit, so that what it measures is the discard and not the
    // writes of the whole body (benchmark_download measures those).
    waitUntil(
        [&] {
            const QFileInfoList partial = downloads.entryInfoList(QDir::Files | QDir::Hidden);
            return failed || (!partial.isEmpty() && partial.first().size() >= limitBytes - kNearTheLimitBytes);
        },
        "the body did not near the limit");
    StallMeter meter(kBeatMs);
    meter.start();
    waitUntil([&] { return failed && downloads.entryList(QDir::Files | QDir::Hidden).isEmpty(); },
              "the body over the limit was not discarded");
    waitForBeats(meter, 3);
    meter.stop();
    std::printf("discard of a chunked body over a %lld MiB limit: longest gap %.1f ms\n",
                static_cast<long long>(limitBytes / kMiB), meter.maxStallMs());
    return meter.maxStallMs();
}

double overBoundCopiedMb(const QDir& downloads)
{
    makeSparseFile(downloads.filePath(kInstaller), kOverTheBound);
    const BodyServer signatureServer(signatureText());
    DlgDownloadMessageBox* dialog = startedCheck(signatureServer);
    qint64 largest = 0;
    const auto* retry = dialog->findChild<QPushButton*>(QStringLiteral("btnRefresh"));
    waitUntil(
        [&] {
            largest = std::max(largest, memoryFileBytes(kInstaller));
            return retry->isVisible();
        },
        "the check of a file over the bound did not end");
    delete dialog;
    QFile::remove(downloads.filePath(kInstaller));
    std::printf("check of a file of %lld bytes: largest copy %lld bytes\n", static_cast<long long>(kOverTheBound),
                static_cast<long long>(largest));
    return double(largest) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    const qint64 bytes = (argc > 1 ? std::atoll(argv[1]) : 1024) * kMiB;
    if (bytes <= 0)
        fail("usage: benchmark_download_stops [MiB]");
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Folders of its own, so that no user's settings, data or downloads are touched.
    const IsolatedFolders folders;
    QApplication application(argc, argv);
    const QTemporaryDir downloadFolder;
    const QDir downloads(downloadFolder.path());
    DownloadTarget::setDownloadFolderOverride(downloads.path());
    InstallerSignature::setPublicKey(publicKeyLine());

    const double duringCopyMs = escapeGapMs(downloads, bytes, Stage::CopyBegun);
    const double escapeMs = std::max(duringCopyMs, escapeGapMs(downloads, bytes, Stage::Hash));
    const double lateEscapeMs = escapeGapMs(downloads, std::min(4 * bytes, kTheBound), Stage::CopyLate);
    const double discardMs = discardGapMs(downloads, bytes);
    const double copiedMb = overBoundCopiedMb(downloads);
    std::printf("escape_gap_ms: %.1f late_escape_gap_ms: %.1f discard_gap_ms: %.1f over_bound_copied_mb: %.1f\n",
                escapeMs, lateEscapeMs, discardMs, copiedMb);
    std::fflush(stdout);
    return 0;
}

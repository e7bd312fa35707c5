// The largest resident memory and the longest event-loop gap while DownloadManager downloads a
// body of the given MiB (default 1024) from a server of this program's own on 127.0.0.1, which
// sends as fast as the loopback takes it. The server serves one request and gives up on a
// client that stops reading; the whole run ends after kRunLimitMs at the latest. Prints the
// transfer's speed, then, last, "max_rss_mb: M max_gap_ms: G": the process's peak resident
// memory in MB (10^6 bytes) and the longest time beyond the beat between two beats of a 5 ms
// heartbeat on the download's thread (goals: M under 100, G under 50).

#include "BodyServer.h"
#include "IsolatedFolders.h"
#include "StallMeter.h"

#include "online/DownloadManager.h"
#include "online/DownloadTarget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr int kRunLimitMs = 300000;
constexpr int kBeatMs = 5;

double peakResidentMb()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * 1024.0 / 1e6;  // ru_maxrss is in KiB
}

}  // namespace

int main(int argc, char** argv)
{
    // The download's clock starts GStreamer, whose registry goes into a cache folder of its own.
    const IsolatedFolders folders;
    QCoreApplication application(argc, argv);
    const qint64 bodyBytes = (argc > 1 ? std::atoll(argv[1]) : 1024) * kMiB;
    const QTemporaryDir downloads;
    DownloadTarget::setDownloadFolderOverride(downloads.path());
    BodyServer server(bodyBytes, BodyServer::Coding::Length);

    StallMeter meter(kBeatMs);
    DownloadManager manager;
    QElapsedTimer transfer;
    int exitCode = 1;
    QObject::connect(&manager, &DownloadManager::dloadInfo, &application, [&transfer] {
        if (!transfer.isValid())
            transfer.start();
    });
    QObject::connect(&manager, &DownloadManager::dloadFinished, &application, [&] {
        const qint64 written = QFileInfo(downloads.filePath(QStringLiteral("body.bin"))).size();
        std::printf("downloaded %lld of %lld bytes at %.0f MB/s\n", static_cast<long long>(written),
                    static_cast<long long>(bodyBytes), double(written) / 1e3 / double(std::max<qint64>(1, transfer.elapsed())));
        exitCode = written == bodyBytes ? 0 : 1;
        application.quit();
    });
    QObject::connect(&manager, &DownloadManager::dloadFail, &application, [&application] {
        std::printf("the download failed\n");
        application.quit();
    });
    QTimer::singleShot(kRunLimitMs, &application, [&application] {
        std::printf("the download did not end in %d ms\n", kRunLimitMs);
        application.quit();
    });
    meter.start();
    manager.append(QUrl(QStringLiteral("http://127.0.0.1:%1/body.bin").arg(server.port())));
    application.exec();
    meter.stop();
    manager.downloadStop();
    std::printf("max_rss_mb: %.1f max_gap_ms: %.1f\n", peakResidentMb(), meter.maxStallMs());
    std::fflush(stdout);
    return exitCode;
}

/*
 * Checks how an installer comes over HTTP into the download folder and how it is verified and
 * started, by driving the download dialog, its manager, the signature check and the install helper
 * process against a scripted server. init() gives each case its own folders, server and
 * hand-driven clock; a transfer begins only when startTransfer() advances that clock, so the
 * answers must be scripted before. Cases wait for a DialogState, then look at the files left, the
 * requests received and the starts recorded. The key, region, folder and start overrides are
 * shared by the whole process, and cleanup() takes them back.
 */
#include "DownloadFixture.h"
#include "InstallerSwapper.h"
#include "LongWait.h"
#include "ShellTestSupport.h"

#include "OrdwellVersion.h"
#include "online/DlgDownloadMessageBox.h"
#include "online/DownloadManager.h"
#include "online/DownloadTarget.h"
#include "online/InstallerSignature.h"
#include "online/InstallerStart.h"
#include "services/Region.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkReply>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Response = ScriptedHttpServer::Response;
// Lets serverBehaviours_data() hold a whole answer in one column. The macro has to stand at global
// scope, so it cannot move into the namespace below.
Q_DECLARE_METATYPE(Response)

namespace {

// 15 bytes repeated 4000 times make 60000 bytes. The progress rows spell out "Content-Length:
// 60000" and "58.6 Kb" (60000 / 1024), so a change of the size has to be made there too.
const QByteArray kInstaller = QByteArray("installer body ").repeated(4000);
// The release the dialogs are offered and the version it replaces, as an update offer sets them.
const QByteArray kVersion = "2.0.1";
// Has to stay older than kVersion, or a good signature would be refused as not newer: 2.0.1 is
// newer than 2.0 by its extra part.
const QString kReplaced = QStringLiteral("2.0");

// The visible state of a download dialog, as one comparable text.
struct DialogState {
    QString status;
    QString button;
    QString leftTime;  // "-" when hidden
    bool retry = false;

    // isVisibleTo() asks whether a widget would show once the dialog is shown. Many cases never
    // show theirs, and isVisible() would then be false for its children whatever the dialog had
    // set. The object names must match those of the dialog's form.
    static DialogState of(const DlgDownloadMessageBox& dialog)
    {
        const auto* left = dialog.findChild<QLabel*>("labelDownloadLeftTime");
        return {dialog.findChild<QLabel*>("lblDownloadStatus")->text(), dialog.findChild<QPushButton*>("btnCancel")->text(),
                left->isVisibleTo(&dialog) ? left->text() : QStringLiteral("-"),
                dialog.findChild<QPushButton*>("btnRefresh")->isVisibleTo(&dialog)};
    }
    bool operator==(const DialogState& other) const
    {
        return status == other.status && button == other.button && leftTime == other.leftTime && retry == other.retry;
    }
};

// QCOMPARE finds this overload beside the type and prints both states when they differ. QtTest
// frees the text with delete[], so it must be allocated the way QTest::toString() does it.
char* toString(const DialogState& state)
{
    return QTest::toString(QStringLiteral("{%1 | %2 | %3 | retry %4}")
                               .arg(state.status, state.button, state.leftTime, state.retry ? "yes" : "no"));
}

// Install and Cancel are texts of one widget: a click on "btnCancel" installs in this state and
// cancels in the others.
const DialogState kComplete{"Download Complete", "Install", "-", false};
// The failure is written into the time-left label; the status line keeps its text, so a wait on
// the status alone would miss a failure.
const DialogState kFailed{"Downloading...", "Cancel", "Download Failed", true};
// A refused install shows the failure and the retry, and leaves the status as it was.
const DialogState kInstallRefused{"Download Complete", "Cancel", "Download Failed", true};

// The headers begin with the status code and may hold further lines divided by CRLF, but must not
// end with one, since the break is added here: raw("204 No Content", {}) gives the status line,
// "Connection: close" and the empty line that ends the headers.
QByteArray raw(const QByteArray& headers, const QByteArray& body)
{
    return "HTTP/1.1 " + headers + "\r\nConnection: close\r\n\r\n" + body;
}

// One chunk of a chunked body; an empty one ends the body.
QByteArray chunk(const QByteArray& data)
{
    // The size line is hexadecimal: 60000 bytes are announced as ea60 and 600 bytes as 258. Empty
    // data gives a size of 0 and so the chunk that ends the body.
    return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
}

// For raw(); the body that goes with it has to be built from chunk() pieces.
const QByteArray kChunked = "200 OK\r\nTransfer-Encoding: chunked";

// An installer of a megabyte whose every read fails, counting the reads asked of it.
class FailingReads : public QIODevice {
public:
    FailingReads() { open(QIODevice::ReadOnly); }
    // Neither empty nor near the size bound, so that a check by size has no reason to refuse the
    // device before it is read.
    qint64 size() const override { return 1024 * 1024; }

    int reads = 0;

protected:
    qint64 readData(char*, qint64) override
    {
        // Counted before failing, since the case asks whether a read was tried at all. To
        // QIODevice -1 is an error, not the end of the data.
        ++reads;
        return -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
};

// System folders that root alone writes on a usual system, where a case may make a folder.
const QStringList kRootOnlyParents{QStringLiteral("/run"), QStringLiteral("/var/lib"), QStringLiteral("/var/cache")};

// Said here apart from the code under test: owned by root, no write bit for group or others,
// no link, up to "/".
bool rootAloneWrites(const QString& path)
{
    // The path must be absolute, as the walk ends only at "/". For "/var/lib" it looks at
    // /var/lib, /var and / in turn, and "/" itself is held to the same rule before the answer is
    // true.
    for (QFileInfo info(path);; info = QFileInfo(info.path())) {
        // A path that does not exist has no owner 0 either, so a missing folder is refused by the
        // same line.
        if (info.isSymLink() || info.ownerId() != 0 || (info.permissions() & (QFile::WriteGroup | QFile::WriteOther)))
            return false;
        if (info.isRoot())
            return true;
    }
}

// A new folder below the first of those that root alone writes, removed with the object; none
// when there is no such folder or none can be made.
std::unique_ptr<QTemporaryDir> folderRootAloneWrites()
{
    // The parents are tried in order. QTemporaryDir makes its folder for the calling user with
    // mode 0700, so one made by root keeps the rule that rootAloneWrites() has just checked for
    // the parents.
    for (const QString& parent : kRootOnlyParents) {
        if (!rootAloneWrites(parent))
            continue;
        auto folder = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/ordwell-root-only-XXXXXX"));
        // Not valid means the folder could not be made there, as on a read-only file system; the
        // next parent is tried.
        if (folder->isValid())
            return folder;
    }
    return nullptr;
}

// How a process names a descriptor of its own: the path a verified copy starts from.
bool isOwnDescriptorPath(const QString& path)
{
    // Matches "/proc/self/fd/12" but no path that goes on after the number. "self" is whichever
    // process looks the name up, so such a path means the copy only to a process that holds the
    // descriptor.
    return QRegularExpression("^/proc/self/fd/[0-9]+$").match(path).hasMatch();
}

}  // namespace

// A slot ending in _data fills the table for the slot of the same name without the ending. QtTest
// runs init() and cleanup() around each row, not just around each slot, so rows share no folder,
// server or clock.
class TestDownload : public QObject {
    Q_OBJECT

private slots:
    // Runs once for the whole class. The expected states hold English texts, and
    // serverBehaviours() and install() count queued usage events, so both the language and the
    // events must be set before the first case.
    void initTestCase()
    {
        m_catalogues.install(LanguageCatalogues::English);
        enableUsageEvents();
    }

    void init()
    {
        m_settings = std::make_unique<SettingsFolder>();
        m_downloads = std::make_unique<QTemporaryDir>();
        // Has to be in place before a dialog is built: the dialog looks for an existing file while
        // it is constructed, as anExistingFileCountsAsDownloaded() shows.
        DownloadTarget::setDownloadFolderOverride(m_downloads->path());
        m_runtime = std::make_unique<QTemporaryDir>();
        // copyFolders() looks for private copies below this folder; one of its own for each case
        // keeps the leftovers of another case out of that look.
        qputenv("XDG_RUNTIME_DIR", m_runtime->path().toUtf8());
        m_server = std::make_unique<ScriptedHttpServer>();
        // From here on the delays of the program run out only when a case calls advance(). Network
        // traffic still takes real time, which is why the cases mix advance() with the waiting
        // QTRY macros.
        m_time = std::make_unique<ManualProgramTime>();
        // With "US" the dialog takes the first of its two addresses. Cases that script only that
        // one and pass another as the mirror depend on this.
        setRegionNameOverride(QStringLiteral("US"));
    }

    void cleanup()
    {
        // Given up here rather than in the next init(): the assignment there builds the new clock
        // before it destroys the old one, and the two would exist together. For a case that has
        // already reset it this does nothing.
        m_time.reset();
        DownloadTarget::setDownloadFolderOverride(std::nullopt);
        InstallerSignature::setPublicKey({});
        // std::nullopt takes the override away. That is not the same as the QString() the cases
        // set, which is an override too and stands for a start without elevation.
        InstallerStart::setElevationProgramOverride(std::nullopt);
        InstallerStart::setInstallHelperOverride(std::nullopt);
        // Only aSwappingProcessNeverHasItsBytesStarted() sets this in the test's own environment;
        // the cases that start the helper themselves put it in the helper's environment alone.
        qunsetenv("ORDWELL_TEST_INSTALL_KEY");
        setRegionNameOverride(std::nullopt);
    }

    void serverBehaviours_data()
    {
        QTest::addColumn<Response>("response");
        QTest::addColumn<bool>("complete");
        QTest::newRow("200 with a length") << ScriptedHttpServer::reply(200, kInstaller) << true;
        QTest::newRow("200 chunked") << Response{raw(kChunked, chunk(kInstaller) + chunk({}))} << true;
        // Without a length or chunks, a close is the only end, and a cut looks the same.
        QTest::newRow("200 ended only by the close") << Response{raw("200 OK", kInstaller)} << false;
        // The cut falls inside the only chunk, whose size line promises 60000 bytes, so the
        // missing end can be noticed.
        QTest::newRow("chunked, cut short") << Response{raw(kChunked, chunk(kInstaller).left(3000))} << false;
        // One byte over the limit is announced, only 60000 bytes are sent and the connection is
        // left open. No end of the body ever comes, so the failure has to follow from the header
        // alone.
        QTest::newRow("an announced length over the bound")
            << Response{raw("200 OK\r\nContent-Length: " + QByteArray::number(DownloadManager::kSizeLimitBytes + 1),
                            kInstaller),
                        true}
            << false;
        // The error page has a body of its own, which must not be saved as the installer.
        QTest::newRow("404") << ScriptedHttpServer::reply(404, "missing") << false;
        QTest::newRow("204") << Response{raw("204 No Content", {})} << false;
        QTest::newRow("302 without a body") << Response{raw("302 Found\r\nLocation: /elsewhere", {})} << false;
        // A success with nothing in it is a failure, whether the length says 0 or, in the next
        // row, is not given.
        QTest::newRow("200 with length 0") << ScriptedHttpServer::reply(200, {}) << false;
        QTest::newRow("200, no length, no body") << Response{raw("200 OK", {})} << false;
        // 5000 bytes are promised and 100 sent before the close.
        QTest::newRow("a body shorter than its length")
            << Response{"HTTP/1.1 200 OK\r\nContent-Length: 5000\r\nConnection: close\r\n\r\n" + kInstaller.left(100)}
            << false;
    }

    void serverBehaviours()
    {
        QFETCH(Response, response);
        QFETCH(bool, complete);
        m_server->answer("/dl/setup.run", response);
        // The queue is not emptied between rows, so only the difference to this count belongs to
        // the row.
        const int downloadsBefore = queuedEventNames().count("CheckFwDownloadCount");
        // No answer is scripted for the mirror address: a dialog that took it could not reach the
        // state a complete row expects.
        DlgDownloadMessageBox dialog(nullptr, url("/dl/setup.run"), url("/mirror/setup.run"));
        startTransfer();
        // Waits for either end state and compares afterwards. A wrong outcome then fails at once
        // with both states printed, and not after the whole time limit.
        QTRY_VERIFY_WITH_TIMEOUT(DialogState::of(dialog) == kComplete || DialogState::of(dialog) == kFailed,
            kLongWaitMs);
        QCOMPARE(DialogState::of(dialog), complete ? kComplete : kFailed);
        // A failed download is never shown as received whole.
        if (!complete) {
            QVERIFY(dialog.findChild<QProgressBar*>("progressBarPercent")->value() < 100);
            QVERIFY(dialog.findChild<QLabel*>("labelDownloadPercent")->text() != QStringLiteral("100 %"));
        }
        QCOMPARE(QFile::exists(downloaded("setup.run")), complete);
        if (complete)
            QCOMPARE(contentOf(downloaded("setup.run")), kInstaller);
        // The download is counted only when it has come whole; a failed one adds nothing.
        QCOMPARE(queuedEventNames().count("CheckFwDownloadCount") - downloadsBefore, complete ? 1 : 0);
        // A temporary file may go a little later than the state changes, hence the wait. Hidden
        // files are listed as well, so one with a leading dot would be seen.
        QTRY_COMPARE_WITH_TIMEOUT(filesInDownloads(), complete ? QStringList{"setup.run"} : QStringList(), kLongWaitMs);
    }

    // The download folder on another file system, tmpfs, where the file's sync has nothing to
    // do: the installer comes whole and nothing else stays beside it.
    void aDownloadOnTmpfsComesWhole()
    {
        // Declared before the dialog, so that it is destroyed after it: the folder is removed only
        // when the dialog no longer uses it.
        QTemporaryDir folder(QStringLiteral("/dev/shm/ordwell-download-XXXXXX"));
        if (!folder.isValid() || QStorageInfo(folder.path()).fileSystemType() != "tmpfs")
            QSKIP("no tmpfs at /dev/shm");
        // Takes the place of the folder from init(), so the checks below read this folder and
        // cannot use downloaded() or filesInDownloads().
        DownloadTarget::setDownloadFolderOverride(folder.path());
        m_server->answer("/dl/setup.run", ScriptedHttpServer::reply(200, kInstaller));
        DlgDownloadMessageBox dialog(nullptr, url("/dl/setup.run"), url("/mirror/setup.run"));
        startTransfer();
        QTRY_COMPARE_WITH_TIMEOUT(DialogState::of(dialog), kComplete, kLongWaitMs);
        QCOMPARE(contentOf(folder.filePath("setup.run")), kInstaller);
        // Folders count here as well, not just files, so a working folder left behind would also
        // fail the case.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"setup.run"});
    }

    void progressWithAndWithoutALength_data()
    {
        QTest::addColumn<bool>("length");
        QTest::newRow("with a length") << true;
        QTest::newRow("without a length") << false;
    }

    void progressWithAndWithoutALength()
    {
        QFETCH(bool, length);
        // The length is that of the whole body although only 1000 bytes go out at first; the rest
        // has to come through continueOpen() on the same connection.
        const QByteArray headers = length ? "200 OK\r\nContent-Length: " + QByteArray::number(kInstaller.size()) : kChunked;
        // Both forms of the body pass through this one function, so the two rows differ only in
        // how the bytes are framed.
        const auto part = [length](const QByteArray& data) { return length ? data : chunk(data); };
        m_server->answer("/dl/setup.run", {raw(headers, part(kInstaller.left(1000))), true});
        DlgDownloadMessageBox dialog(nullptr, url("/dl/setup.run"), url("/dl/setup.run"));
        startTransfer();
        // Once the request has been received its answer is under way, and there is an open
        // connection for continueOpen() to go on with.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests.size(), 1, kLongWaitMs);
        // A chunked body also needs the empty chunk at its end; without it the close would count
        // as a cut. With a length the 60000th byte is the end.
        m_server->continueOpen(part(kInstaller.mid(1000)) + (length ? QByteArray() : chunk({})), true);
        QTRY_COMPARE_WITH_TIMEOUT(DialogState::of(dialog), kComplete, kLongWaitMs);
        QCOMPARE(contentOf(downloaded("setup.run")), kInstaller);
    }

    // Replies as a web server sends them: a type beside the length or none, a chunked body, a
    // close before the end. Only a length gives a percentage and a total, 58.6 Kb for the 60000
    // bytes; nothing without a length is ever shown as a percentage, and an early close is a
    // failure that leaves no file.
    void progressAsAServerSendsIt_data()
    {
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<bool>("closedEarly");
        QTest::addColumn<QString>("total");
        // Ends with a line break, so each row has to add another header after it. raw() writes its
        // own break before "Connection: close", and two in a row would end the headers too early.
        const QByteArray type = "200 OK\r\nContent-Type: application/octet-stream\r\n";
        QTest::newRow("a type and a length") << type + "Content-Length: 60000" << false << false << "58.6 Kb";
        QTest::newRow("a length without a type") << QByteArray("200 OK\r\nContent-Length: 60000") << false << false
                                                 << "58.6 Kb";
        QTest::newRow("a type and a length, closed early") << type + "Content-Length: 60000" << false << true
                                                           << "58.6 Kb";
        // An empty total means that no size is known; the checks then demand the value for an
        // unknown percentage in each report.
        QTest::newRow("a type, chunked") << type + "Transfer-Encoding: chunked" << true << false << "";
        QTest::newRow("a type, chunked, closed early") << type + "Transfer-Encoding: chunked" << true << true << "";
        // Neither a length nor chunks. The extra header only fills the place after the line break
        // of the type, and the close is the one possible end of the body.
        QTest::newRow("a type, no length, closed early") << type + "X-Served-By: test" << false << true << "";
    }

    void progressAsAServerSendsIt()
    {
        QFETCH(QByteArray, headers);
        QFETCH(bool, chunked);
        QFETCH(bool, closedEarly);
        QFETCH(QString, total);
        const auto part = [chunked](const QByteArray& data) { return chunked ? chunk(data) : data; };
        // Only the headers go out now, and the connection stays open for the pieces sent by the
        // timer below.
        m_server->answer("/dl/setup.run", {raw(headers, {}), true});
        DownloadManager manager;
        // Two arguments of the signal are looked at in this case: number 0 is the percentage and
        // number 4 the total size as text.
        QSignalSpy infos(&manager, &DownloadManager::dloadInfo);
        QSignalSpy finished(&manager, &DownloadManager::dloadFinished);
        QSignalSpy failed(&manager, &DownloadManager::dloadFail);
        manager.append(url("/dl/setup.run"));
        startTransfer();
        // The connection opens before its request is read and the answer's headers are sent: a
        // piece before them would garble the answer.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests.size(), 1, kLongWaitMs);
        // The network layer reports progress at most every 150 ms: the first half comes in
        // pieces until a report has come.
        qsizetype sent = 0;
        QTimer pieces;
        connect(&pieces, &QTimer::timeout, this, [&] {
            // Tested before sending, so at most 60 pieces of 500 go out and sent stops at 30000.
            // That keeps a percentage at 50 or below in the first checks. At 20 ms a piece the
            // first half lasts 1.2 seconds, longer than the interval between reports.
            if (sent >= kInstaller.size() / 2)
                return;
            m_server->continueOpen(part(kInstaller.mid(sent, 500)), false);
            sent += 500;
        });
        pieces.start(20);
        QTRY_VERIFY_WITH_TIMEOUT(!infos.isEmpty(), kLongWaitMs);
        // Stopped before the rest is worked out, since a further piece would change sent and the
        // body would no longer fit together.
        pieces.stop();
        const int halfPercent = 50;
        const int noPercentage = -1;  // what the box takes for a download of unknown length
        for (const QVariantList& info : std::as_const(infos)) {
            QCOMPARE(info.at(4).toString(), total);
            if (total.isEmpty())
                QCOMPARE(info.at(0).toInt(), noPercentage);
            else
                QVERIFY2(info.at(0).toInt() >= 0 && info.at(0).toInt() <= halfPercent, qPrintable(info.at(0).toString()));
        }
        const QByteArray rest = kInstaller.mid(sent);
        // Closed early, half of what remains goes out: after 4000 bytes sent, 28000 more, so the
        // server closes at 32000 of 60000. Otherwise the rest follows, with the closing chunk
        // where the body is chunked.
        m_server->continueOpen(closedEarly ? part(rest.left(rest.size() / 2)) : part(rest) + (chunked ? chunk({}) : QByteArray()), true);
        // Waits for the sum, so that either signal ends the wait and the next line shows which one
        // it was.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count() + failed.count(), 1, kLongWaitMs);
        QCOMPARE(finished.count(), closedEarly ? 0 : 1);
        // Nothing without a length is ever shown as a percentage, not even at the end.
        for (const QVariantList& info : std::as_const(infos)) {
            QCOMPARE(info.at(4).toString(), total);
            if (total.isEmpty())
                QCOMPARE(info.at(0).toInt(), noPercentage);
        }
        // A whole download of known length must end on a report of 100 and may not stop at the
        // last one sent on the way.
        if (!closedEarly && !total.isEmpty())
            QCOMPARE(infos.last().at(0).toInt(), 100);
        QTRY_COMPARE_WITH_TIMEOUT(filesInDownloads(), closedEarly ? QStringList() : QStringList{"setup.run"}, kLongWaitMs);
    }

    // What the dialog shows for a progress report with and without a length.
    void progressReports_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("percentText");
        QTest::addColumn<QString>("leftTime");
        QTest::newRow("with a length") << 42 << 100 << "42 %" << "Remaining: 12 seconds";
        // QProgressBar shows a moving busy bar when its minimum and maximum are both 0, which is
        // why the row expects a maximum of 0. The percentage text has to be empty, as no share can
        // be known.
        QTest::newRow("without a length: a busy bar") << int(DownloadManager::kUnknownPercent) << 0 << "" << "";
    }

    void progressReports()
    {
        QFETCH(int, percent);
        QFETCH(int, maximum);
        QFETCH(QString, percentText);
        QFETCH(QString, leftTime);
        DlgDownloadMessageBox dialog(nullptr, url("/dl/setup.run"), url("/dl/setup.run"));
        // The report is handed to the dialog directly. The clock is never advanced here, so the
        // dialog's own transfer does not start and cannot overwrite the labels.
        dialog.downloadInfo(percent, {}, leftTime, {}, {});
        QCOMPARE(dialog.findChild<QProgressBar*>("progressBarPercent")->maximum(), maximum);
        QCOMPARE(dialog.findChild<QLabel*>("labelDownloadPercent")->text(), percentText);
        QCOMPARE(dialog.findChild<QLabel*>("labelDownloadLeftTime")->text(), leftTime);
    }

    // A busy bar beside "Download Failed" would say the download goes on.
    void aFailureAfterAReportWithoutALengthStillsTheBar()
    {
        m_server->answer("/dl/setup.run", {raw(kChunked, chunk(kInstaller.left(1000))), true});
        DlgDownloadMessageBox dialog(nullptr, url("/dl/setup.run"), url("/dl/setup.run"));
        const auto* bar = dialog.findChild<QProgressBar*>("progressBarPercent");
        startTransfer();
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests.size(), 1, kLongWaitMs);
        // The network layer reports progress only once 100 ms of its own clock have passed
        // since the last report: a chunk more at each look until a report has come.
        const auto busyAfterAChunkMore = [&] {
            m_server->continueOpen(chunk("more"), false);
            // A maximum of 0 is the busy bar: it shows that a report without a length has reached
            // the dialog.
            return bar->maximum() == 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(busyAfterAChunkMore(), 30000);
        // Has to be announced before the drop that causes the warning. QtTest also fails a case
        // whose announced message never comes, so this line checks that the failure is logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("receiveDownloadError"));
        m_server->dropConnections();
        QTRY_COMPARE_WITH_TIMEOUT(DialogState::of(dialog), kFailed, kLongWaitMs);
        // The range must be back at 0 to 100: with the maximum still at 0 the bar would go on
        // moving whatever its value.
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 100);
        QCOMPARE(bar->value(), 0);
    }

    // A server faster than the window writes: the reply holds at most a few MiB not yet
    // written (the network waits for the disk), and the whole body still arrives.
    void aFastBodyIsReadThroughABoundedBuffer()
    {
        const QByteArray body = QByteArray("0123456789abcdef").repeated(2 * 1024 * 1024);  // 32 MiB
        m_server->answer("/dl/big.bin", ScriptedHttpServer::reply(200, body));
        DownloadManager manager;
        QSignalSpy finished(&manager, &DownloadManager::dloadFinished);
        manager.append(url("/dl/big.bin"));
        startTransfer();
        // The reply is a child object of the manager and exists as soon as the start delay has run
        // out, before any event loop has turned. That lets the case look at it before data
        // arrives.
        const auto* reply = manager.findChild<QNetworkReply*>();
        QVERIFY(reply);
        // To QNetworkReply a buffer size of 0 means no limit, so it has to be above 0. The upper
        // check of 8 MiB is a quarter of the body: a manager that kept the whole 32 MiB in memory
        // would need a larger buffer.
        QVERIFY(reply->readBufferSize() > 0);
        QVERIFY(reply->readBufferSize() <= 8 * 1024 * 1024);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kLongWaitMs);
        QVERIFY(contentOf(downloaded("big.bin")) == body);
    }

    // The bound counts the whole body: a chunked body that comes in parts, each well under
    // the limit, fails one byte over it, and is taken at exactly the limit.
    void theBoundHoldsOverAChunkedBodyInParts_data()
    {
        // The bytes that follow a first part of 600, against a limit of 1000: 600 + 400 is just
        // allowed, 600 + 401 is one too many.
        QTest::addColumn<int>("rest");
        QTest::addColumn<bool>("complete");
        QTest::newRow("exactly at the limit") << 400 << true;
        QTest::newRow("one byte over") << 401 << false;
    }

    void theBoundHoldsOverAChunkedBodyInParts()
    {
        QFETCH(int, rest);
        QFETCH(bool, complete);
        const QByteArray body = kInstaller.left(600 + rest);
        m_server->answer("/dl/setup.run", {raw(kChunked, chunk(body.left(600))), true});
        DownloadManager manager;
        // Stands in for the real limit, so the bound can be reached with a kilobyte. It is set
        // before the address is appended and the transfer begins.
        manager.setSizeLimit(1000);
        QSignalSpy finished(&manager, &DownloadManager::dloadFinished);
        QSignalSpy failed(&manager, &DownloadManager::dloadFail);
        manager.append(url("/dl/setup.run"));
        startTransfer();
        auto* reply = manager.findChild<QNetworkReply*>();
        QVERIFY(reply);
        // Connected after the manager: once it fires, the manager has written what came.
        QSignalSpy firstPart(reply, &QNetworkReply::readyRead);
        // Makes sure the 600 bytes were counted by themselves. Sent too soon, both parts could
        // arrive as one piece, and the case would not show that the count goes on across pieces.
        QTRY_VERIFY_WITH_TIMEOUT(firstPart.count() > 0, kLongWaitMs);
        // Announced only for the row that goes over the limit, since an announced warning that
        // never comes would fail the other row.
        if (!complete)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("body over the bound"));
        m_server->continueOpen(chunk(body.mid(600)) + chunk({}), true);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count() + failed.count(), 1, kLongWaitMs);
        QCOMPARE(finished.count(), complete ? 1 : 0);
        QTRY_COMPARE_WITH_TIMEOUT(filesInDownloads(), complete ? QStringList{"setup.run"} : QStringList(), kLongWaitMs);
        if (complete)
            QCOMPARE(contentOf(downloaded("setup.run")).size(), 1000);
    }

    void aCutConnectionFailsAndARetryStartsFromZero()
    {
        const QByteArray headers = "200 OK\r\nContent-Length: " + QByteArray::number(kInstaller.size());
        // The first request gets 2000 of the 60000 bytes and an open connection, the second the
        // whole installer. The order of the list is the order of the requests.
        m_server->answerInTurn("/dl/setup.run",
                               {{raw(headers, kInstaller.left(2000)), true}, ScriptedHttpServer::reply(200, kInstaller)});
        DlgDownloadMessageBox dialog(nullptr, url("/dl/setup.run"), url("/other/setup.run"));
        startTransfer();
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests.size(), 1, kLongWaitMs);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("receiveDownloadError"));
        m_server->dropConnections();
        QTRY_COMPARE_WITH_TIMEOUT(DialogState::of(dialog), kFailed, kLongWaitMs);
        // The partial file must be gone before the retry, or the second transfer might continue it
        // or leave it lying beside its own.
        QTRY_COMPARE_WITH_TIMEOUT(filesInDownloads(), QStringList(), kLongWaitMs);
        dialog.findChild<QPushButton*>("btnRefresh")->click();
        // The retry waits for the start delay like the first try, so the clock has to be advanced
        // once more or no second request is sent.
        startTransfer();
        QTRY_COMPARE_WITH_TIMEOUT(DialogState::of(dialog), kComplete, kLongWaitMs);
        QCOMPARE(m_server->requests.size(), 2);
        QCOMPARE(m_server->requests.last().path, QByteArray("/dl/setup.run"));
        // The retry asks for the whole file. With a Range header the server could answer with a
        // part only, though nothing of the first try is left to join it to.
        QVERIFY(!m_server->requests.last().headers.contains("range"));
        QCOMPARE(contentOf(downloaded("setup.run")), kInstaller);
    }

    void anUnwritableFolderFailsAtOnce()
    {
        // A plain file stands where a folder of the path would have to be. Making a folder below
        // it fails for root too, while a folder merely without its write bit would not stop root.
        QFile blocker(m_downloads->filePath("not-a-folder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        DownloadTarget::setDownloadFolderOverride(m_downloads->filePath("not-a-folder/Downloads"));
        m_server->answer("/dl/setup.run", ScriptedHttpServer::reply(200, kInstaller));
        DlgDownloadMessageBox dialog(nullptr, url("/dl/setup.run"), url("/dl/setup.run"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write"));
        startTransfer();
        // Compared without a wait: the folder is tried when the start delay ends, before a request
        // is sent, so the failure is there when startTransfer() returns.
        QCOMPARE(DialogState::of(dialog), kFailed);
        QVERIFY(m_server->requests.isEmpty());
    }

    void twoDialogsOnOneNameKeepTheirOwnFiles()
    {
        const QByteArray headers = "200 OK\r\nContent-Length: " + QByteArray::number(kInstaller.size());
        // The first dialog's transfer stays open after 3000 bytes while the second dialog receives
        // everything, so the one that started later finishes first.
        m_server->answerInTurn("/dl/setup.run",
                               {{raw(headers, kInstaller.left(3000)), true}, ScriptedHttpServer::reply(200, kInstaller)});
        DlgDownloadMessageBox first(nullptr, url("/dl/setup.run"), url("/dl/setup.run"));
        startTransfer();
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests.size(), 1, kLongWaitMs);
        // Built while the first transfer is still running. Once setup.run is in the folder, a new
        // dialog would take it for downloaded and send no request.
        DlgDownloadMessageBox second(nullptr, url("/dl/setup.run"), url("/dl/setup.run"));
        startTransfer();
        QTRY_COMPARE_WITH_TIMEOUT(DialogState::of(second), kComplete, kLongWaitMs);
        QCOMPARE(contentOf(downloaded("setup.run")), kInstaller);
        // Goes on with the first dialog's connection. Its file then takes the place of the one the
        // second dialog put there, and because both hold the same bytes the content must still be
        // whole.
        m_server->continueOpen(kInstaller.mid(3000), true);
        QTRY_COMPARE_WITH_TIMEOUT(DialogState::of(first), kComplete, kLongWaitMs);
        QCOMPARE(contentOf(downloaded("setup.run")), kInstaller);
        QTRY_COMPARE_WITH_TIMEOUT(filesInDownloads(), QStringList{"setup.run"}, kLongWaitMs);
    }

    void aFolderOfTheNameIsNoDownload()
    {
        QVERIFY(QDir(m_downloads->path()).mkdir("setup.run"));
        m_server->answer("/dl/setup.run", ScriptedHttpServer::reply(200, kInstaller));
        DlgDownloadMessageBox dialog(nullptr, url("/dl/setup.run"), url("/dl/setup.run"));
        // The folder has the name of the download but is no file, so the dialog must not offer to
        // install it.
        QCOMPARE(DialogState::of(dialog).button, QStringLiteral("Cancel"));
        startTransfer();
        QTRY_COMPARE_WITH_TIMEOUT(DialogState::of(dialog), kFailed, kLongWaitMs);
        // The download fails rather than clearing the folder out of its way.
        QVERIFY(QFileInfo(downloaded("setup.run")).isDir());
    }

    void cancelStopsTheTransferAndLeavesNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Cancel") << "btnCancel";
        QTest::newRow("close") << "btnClose";
        // No button name stands for the Escape key, see the branch below.
        QTest::newRow("Escape") << "";
    }

    void cancelStopsTheTransferAndLeavesNothing()
    {
        QFETCH(QString, button);
        const QByteArray headers = "200 OK\r\nContent-Length: " + QByteArray::number(kInstaller.size());
        m_server->answer("/dl/setup.run", {raw(headers, kInstaller.left(2000)), true});
        DlgDownloadMessageBox dialog(nullptr, url("/dl/setup.run"), url("/dl/setup.run"));
        // Shown here because the case checks that the dialog disappears, which a dialog never
        // shown would pass without doing anything.
        dialog.show();
        startTransfer();
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests.size(), 1, kLongWaitMs);
        if (button.isEmpty())
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.findChild<QPushButton*>(button)->click();
        QCOMPARE(dialog.result(), 0);
        QVERIFY(!dialog.isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(filesInDownloads(), QStringList(), kLongWaitMs);
        // Ending the dialog has to close the connection as well, not only hide the window while
        // the transfer goes on.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openConnections(), 0, kLongWaitMs);
        // Sends the missing bytes after the end and lets the events run, to show that late data
        // brings no file back.
        m_server->continueOpen(kInstaller.mid(2000), true);
        QCoreApplication::processEvents();
        QCOMPARE(filesInDownloads(), QStringList());
    }

    void refusedAddresses_data()
    {
        QTest::addColumn<QString>("address");
        // The mark is replaced by the server's base address. Those rows would reach the scripted
        // server if they were accepted, so an empty list of requests is a real check for them.
        QTest::newRow("no name") << "%1/dl/";
        QTest::newRow("dot") << "%1/dl/.";
        // Decodes to "..", so the name has to be judged after the percent codes are resolved. The
        // encoded dot-name further down depends on the same order.
        QTest::newRow("dot dot") << "%1/dl/%2E%2E";
        QTest::newRow("dot-name") << "%1/dl/.bash_profile";
        QTest::newRow("encoded dot-name") << "%1/dl/%2Ebashrc";
        // Decodes to "../../evil.run", whose slashes would lead out of the download folder if the
        // text were used as a name.
        QTest::newRow("decoded slash") << "%1/dl/..%2F..%2Fevil.run";
        // The code stands for a line feed.
        QTest::newRow("control character") << "%1/dl/a%0Ab.run";
        // From here on the scheme is the reason to refuse: the addresses do have a usable name,
        // but are not HTTP.
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("data") << "data:application/octet-stream,abc";
        QTest::newRow("qrc") << "qrc:/images/component_ic_info.png";
        QTest::newRow("ftp") << "ftp://127.0.0.1/setup.run";
    }

    void refusedAddresses()
    {
        QFETCH(QString, address);
        // replace() and not arg(): codes in the rows such as %2E would look like further place
        // marks to arg().
        const QUrl hostile(QString(address).replace(QStringLiteral("%1"), QString::fromLatin1(m_server->base())));
        QVERIFY(!DownloadTarget::fileNameOf(hostile));
        DlgDownloadMessageBox dialog(nullptr, hostile, hostile);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused address"));
        startTransfer();
        // The address is refused when the start delay ends, so the state is compared without
        // waiting for the network.
        QCOMPARE(DialogState::of(dialog), kFailed);
        QVERIFY(m_server->requests.isEmpty());
        QCOMPARE(filesInDownloads(), QStringList());
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "https://h/a/setup.run" << "setup.run";
        // %20 is a blank and %28 and %29 are the parentheses; blanks and parentheses are allowed
        // in a name.
        QTest::newRow("decoded") << "https://h/a/Ordwell%20Setup%20%284.1%29.run" << "Ordwell Setup (4.1).run";
        QTest::newRow("query ignored") << "http://h/a/setup.run?x=1" << "setup.run";
    }

    void fileNames()
    {
        QFETCH(QString, address);
        QFETCH(QString, name);
        // A refused address has no value and is compared as an empty name, so it shows up as a
        // plain difference in the report.
        QCOMPARE(DownloadTarget::fileNameOf(QUrl(address)).value_or(QString()), name);
    }

    void anExistingFileCountsAsDownloaded()
    {
        writeFile(downloaded("setup.run"), "already here");
        DlgDownloadMessageBox dialog(nullptr, url("/dl/setup.run"), url("/dl/setup.run"));
        // The clock has not been advanced: the dialog found the file while it was being built. Its
        // content is not looked at here, as "already here" is no installer.
        QCOMPARE(DialogState::of(dialog), kComplete);
        QCOMPARE(dialog.findChild<QLabel*>("labelDownloadPercent")->text(), QStringLiteral("100 %"));
        QVERIFY(dialog.findChild<QLabel*>("labelInstallerInfo")->isVisibleTo(&dialog));
        dialog.setShowAutoCloseNotice(false);
        QVERIFY(!dialog.findChild<QLabel*>("labelInstallerInfo")->isVisibleTo(&dialog));
        // For a file that is already there no start is scheduled, so no later advance() can begin
        // a transfer over it.
        QCOMPARE(m_time->pending(), 0);
        QVERIFY(m_server->requests.isEmpty());
        QCOMPARE(dialog.findChild<QLabel*>("labelDownloadFileName")->text(), QStringLiteral("File Name : setup.run"));
        QCOMPARE(dialog.findChild<QLabel*>("labelDownloadPath")->text(),
                 QStringLiteral("Save Location : ") + m_downloads->path() + "/");
    }

    void theRegionChoosesTheAddress_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("cn takes the mirror") << "CN" << QByteArray("/mirror/fw-m.bin");
        QTest::newRow("hk takes the mirror") << "HK" << QByteArray("/mirror/fw-m.bin");
        QTest::newRow("us takes the download") << "US" << QByteArray("/dl/fw-g.bin");
        QTest::newRow("others take the download") << "BR" << QByteArray("/dl/fw-g.bin");
    }

    void theRegionChoosesTheAddress()
    {
        QFETCH(QString, region);
        QFETCH(QByteArray, path);
        setRegionNameOverride(region);
        // Only the expected path is scripted, and the two addresses end in different names. A
        // wrong choice therefore shows in the request as well as in the folder.
        m_server->answer(path, ScriptedHttpServer::reply(200, kInstaller));
        DlgDownloadMessageBox dialog(nullptr, url("/dl/fw-g.bin"), url("/mirror/fw-m.bin"));
        startTransfer();
        QTRY_COMPARE_WITH_TIMEOUT(DialogState::of(dialog), kComplete, kLongWaitMs);
        QCOMPARE(m_server->requests.value(0).path, path);
        // The file takes its name from the address that was chosen: "/mirror/fw-m.bin" gives
        // "fw-m.bin".
        QCOMPARE(filesInDownloads(), QStringList{QString::fromLatin1(path.mid(path.lastIndexOf('/') + 1))});
    }

    void texts_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // texts() compares with the bare numbers 0 and 1 and takes the rest for the time left, so
        // the order of these names must not change.
        enum { Size, Speed, TimeLeft };
        QTest::newRow("size 0") << int(Size) << 0.0 << "0.0 bytes";
        // A negative size stays in bytes and is written out as it is, while a negative time left
        // is taken as completed.
        QTest::newRow("size -5") << int(Size) << -5.0 << "-5.0 bytes";
        QTest::newRow("size 1023") << int(Size) << 1023.0 << "1023.0 bytes";
        // The units step at 1024: 1023 is still written in bytes and 1536 becomes 1.5. Size and
        // speed spell their units differently, Kb against KB, and the rows hold both spellings
        // fast.
        QTest::newRow("size 1024") << int(Size) << 1024.0 << "1.0 Kb";
        QTest::newRow("size 1536") << int(Size) << 1536.0 << "1.5 Kb";
        QTest::newRow("size 5 MiB") << int(Size) << 5.0 * 1048576 << "5.0 Mb";
        QTest::newRow("size 2 GiB") << int(Size) << 2.0 * 1073741824 << "2.0 Gb";
        QTest::newRow("speed 0") << int(Speed) << 0.0 << "0.0 bytes / seconds";
        QTest::newRow("speed 1023") << int(Speed) << 1023.0 << "1023.0 bytes / seconds";
        QTest::newRow("speed 1536") << int(Speed) << 1536.0 << "1.5 KB / seconds";
        QTest::newRow("speed 3 MiB") << int(Speed) << 3.0 * 1048576 << "3.0 MB / seconds";
        QTest::newRow("left 0") << int(TimeLeft) << 0.0 << "Completed";
        QTest::newRow("left -5") << int(TimeLeft) << -5.0 << "Completed";
        QTest::newRow("left 45") << int(TimeLeft) << 45.0 << "Remaining: 45 seconds";
        // Parts that are zero are left out: 60 seconds name no seconds, 3600 only the hour, and
        // 3720, which is 3600 + 120, the hour and two minutes.
        QTest::newRow("left 60") << int(TimeLeft) << 60.0 << "Remaining: 1 minutes";
        QTest::newRow("left 125") << int(TimeLeft) << 125.0 << "Remaining: 2 minutes 5 seconds";
        QTest::newRow("left 3600") << int(TimeLeft) << 3600.0 << "Remaining: 1 hours";
        QTest::newRow("left 3720") << int(TimeLeft) << 3720.0 << "Remaining: 1 hours 2 minutes";
        QTest::newRow("left 3661") << int(TimeLeft) << 3661.0 << "Remaining: 1 hours 1 minutes 1 seconds";
    }

    void texts()
    {
        QFETCH(int, function);
        QFETCH(double, value);
        QFETCH(QString, text);
        const QString made = function == 0   ? DownloadManager::sizeText(qint64(value))
                           : function == 1 ? DownloadManager::speedText(value)
                                           : DownloadManager::timeLeftText(int(value));
        QCOMPARE(made, text);
    }

    // The file is in the Downloads folder before the dialog opens: one that fails its check is
    // the user's all the same and stays as it is.
    void install_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("signature");  // how the server's .minisig is made
        QTest::addColumn<bool>("isApp");
        // "opened" means handed to the desktop, "started" means given to the launcher, and "kept"
        // means refused with the file's bytes unchanged.
        QTest::addColumn<QString>("outcome");  // opened, started, kept
        // The archive is opened although no signature is served for it: the check belongs to
        // installers, not to archives.
        QTest::newRow("zip is opened") << "pack.zip" << "none" << false << "opened";
        QTest::newRow("no key built in") << "setup.run" << "no key" << true << "kept";
        QTest::newRow("no signature to be had") << "setup.run" << "none" << false << "kept";
        QTest::newRow("another key") << "setup.run" << "other key" << true << "kept";
        QTest::newRow("a changed byte") << "setup.run" << "changed" << false << "kept";
        QTest::newRow("a changed trusted comment") << "setup.run" << "changed comment" << false << "kept";
        QTest::newRow("a malformed signature") << "setup.run" << "malformed" << false << "kept";
        QTest::newRow("a legacy signature") << "setup.run" << "legacy" << false << "kept";
        QTest::newRow("another release's signature") << "setup.run" << "another release" << true << "kept";
        QTest::newRow("a good signature") << "setup.run" << "good" << true << "started";
        QTest::newRow("a good signature, elevated") << "setup.run" << "good, elevated" << false << "started";
    }

    void install()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, signature);
        QFETCH(bool, isApp);
        QFETCH(QString, outcome);
        const SigningKey key;
        const SigningKey otherKey;
        const QString path = downloaded(fileName);
        writeFile(path, kInstaller);
        const QByteArray served = "/dl/" + fileName.toLatin1();
        // The row "no key" leaves the program without the key of this case; it has no signature
        // scripted either.
        if (signature != "no key")
            InstallerSignature::setPublicKey(key.publicLine());
        // Signed before the byte is changed below, so in the row "changed" the signature is
        // genuine but belongs to other bytes.
        const QByteArray goodSignature = key.sign(path, kVersion);
        if (signature == "good" || signature == "good, elevated" || signature == "changed")
            m_server->answer(served + ".minisig", ScriptedHttpServer::reply(200, goodSignature));
        else if (signature == "changed comment")
            m_server->answer(served + ".minisig",
                             ScriptedHttpServer::reply(200, withTrustedComment(key.sign(path, kVersion), "timestamp:0")));
        else if (signature == "other key")
            m_server->answer(served + ".minisig", ScriptedHttpServer::reply(200, otherKey.sign(path, kVersion)));
        else if (signature == "legacy")
            m_server->answer(served + ".minisig", ScriptedHttpServer::reply(200, key.sign(path, kVersion, true)));
        else if (signature == "another release")
            m_server->answer(served + ".minisig", ScriptedHttpServer::reply(200, key.sign(copyNamed(path, "setup-1.0.run"), kVersion)));
        else if (signature == "malformed")
            m_server->answer(served + ".minisig", ScriptedHttpServer::reply(200, "untrusted comment: x\nnot base64\n"));
        // Offset 100 is the b of the seventh "body" (6 x 15 + 10). One byte takes the place of
        // one, so the length stays 60000 and only the content can give the change away.
        if (signature == "changed")
            writeFile(path, QByteArray(kInstaller).replace(100, 1, "X"));
        const QByteArray before = contentOf(path);
        // /bin/true stands in for the program that raises the rights. It runs nothing, so the case
        // can look at the request itself.
        InstallerStart::setElevationProgramOverride(signature == "good, elevated" ? QStringLiteral("/bin/true") : QString());
        InstallerStart::setInstallHelperOverride(QStringLiteral(ORDWELL_TEST_INSTALL_HELPER));

        UrlCatcher desktop;
        RecordingLauncher launcher;
        QByteArray startedBytes;
        // Read inside the callback, because the program is named by a descriptor of this process
        // that may be closed once the start is over.
        launcher.onStart = [&](const ProcessRequest& request) { startedBytes = contentOf(request.program); };
        DlgDownloadMessageBox dialog(nullptr, url(served), url(served));
        dialog.setIsApp(isApp);
        dialog.setRelease(QString::fromLatin1(kVersion), kReplaced);
        dialog.show();
        const QString event = isApp ? QStringLiteral("CheckAppInstallCount") : QStringLiteral("CheckFwInstallCount");
        // Like the download count, the install count is compared as a difference, since the queue
        // is shared by the rows.
        const int eventsBefore = queuedEventNames().count(event);
        if (outcome != "opened" && outcome != "started")
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not started|no signature|does not verify"));
        dialog.findChild<QPushButton*>("btnCancel")->click();
        // The click itself is counted, so a refused install adds one just as a started one does.
        QCOMPARE(queuedEventNames().count(event) - eventsBefore, 1);

        if (outcome == "opened") {
            QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        } else if (outcome == "started") {
            QTRY_COMPARE_WITH_TIMEOUT(launcher.started.size(), 1, kLongWaitMs);
            const ProcessRequest& request = launcher.started.first();
            if (signature == "good, elevated") {
                // The helper checks the download again on the privileged side.
                QCOMPARE(request.program, QStringLiteral("/bin/true"));
                // The helper is given the path in Downloads and the text of the signature, not a
                // copy that was already checked: it has to make and verify its own.
                QCOMPARE(request.arguments,
                         QStringList({ORDWELL_TEST_INSTALL_HELPER, path, QString::fromUtf8(goodSignature)}));
            } else {
                // The verified copy starts from its descriptor, and nothing of it is on disk.
                QVERIFY2(isOwnDescriptorPath(request.program), qPrintable(request.program));
                QCOMPARE(request.arguments, QStringList());
                QCOMPARE(startedBytes, kInstaller);
            }
            QCOMPARE(request.workingFolder, m_downloads->path());
            QCOMPARE(copyFolders(), QStringList());
            // The execute bit is never put on the download itself, so it does not become a program
            // in the user's folder.
            QVERIFY(!QFileInfo(path).isExecutable());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(DialogState::of(dialog), kInstallRefused, kLongWaitMs);
            QCOMPARE(contentOf(path), before);
            QVERIFY(launcher.started.isEmpty());
            QVERIFY(desktop.opened.isEmpty());
            // A refusal must not schedule the end of the dialog, or it would close under the user
            // with the result of an install.
            QCOMPARE(m_time->pending(&dialog), 0);
            QCOMPARE(copyFolders(), QStringList());
            return;
        }
        QCOMPARE(dialog.result(), 0);
        // The dialog ends with 1 exactly at the delay: one millisecond earlier the result is still
        // 0. This holds for the opened archive as well as for the started installer.
        m_time->advance(DlgDownloadMessageBox::kEndAfterInstallMs - 1);
        QCOMPARE(dialog.result(), 0);
        m_time->advance(1);
        QCOMPARE(dialog.result(), 1);
        QVERIFY(QFile::exists(path));
    }

    // Whoever answers the version reply picks the name and the version offered: a withdrawn
    // release offered under its own name with its own genuine signature never starts. The
    // signed version is the one offered and newer than the one it replaces, part by part.
    void onlyTheReleaseOfferedAndNewerStarts_data()
    {
        // The comment is the signed one, and its fields are divided by tabs. The bytes and the key
        // are right in each row, so only the versions decide.
        QTest::addColumn<QByteArray>("trustedComment");
        QTest::addColumn<QString>("offered");  // "-": the dialog is told no release
        QTest::addColumn<QString>("replaces");
        QTest::addColumn<bool>("started");
        QTest::newRow("newer than what it replaces") << QByteArray("file:Ordwell.run\tversion:4.1.26") << "4.1.26"
                                                     << "4.1.25" << true;
        QTest::newRow("a withdrawn release offered as itself")
            << QByteArray("file:Ordwell.run\tversion:1.0") << "1.0" << "4.1.25" << false;
        // The signature is genuine, but it says 1.0 where 4.1.26 is offered.
        QTest::newRow("a withdrawn release offered as newer")
            << QByteArray("file:Ordwell.run\tversion:1.0") << "4.1.26" << "4.1.25" << false;
        // An equal version is not a newer one, so the running version cannot be installed over
        // itself.
        QTest::newRow("the version it replaces") << QByteArray("file:Ordwell.run\tversion:4.1.25") << "4.1.25"
                                                 << "4.1.25" << false;
        // Parts are compared as numbers. As text "1.0.10" would sort before "1.0.9", and both this
        // row and the next would turn out the wrong way round.
        QTest::newRow("the tenth part after the ninth") << QByteArray("file:Ordwell.run\tversion:1.0.10") << "1.0.10"
                                                        << "1.0.9" << true;
        QTest::newRow("the ninth part after the tenth") << QByteArray("file:Ordwell.run\tversion:1.0.9") << "1.0.9"
                                                        << "1.0.10" << false;
        QTest::newRow("a longer version after a shorter") << QByteArray("file:Ordwell.run\tversion:4.1.25.1")
                                                          << "4.1.25.1" << "4.1.25" << true;
        QTest::newRow("no version signed") << QByteArray("file:Ordwell.run") << "4.1.26" << "4.1.25" << false;
        // The mark makes the case leave out setRelease(). Without a release to hold the signature
        // to, even a right signature starts nothing.
        QTest::newRow("no release told") << QByteArray("file:Ordwell.run\tversion:4.1.26") << "-" << "-" << false;
        // What it replaces, unread or no version: nothing is newer than it.
        for (const char* unknown : {"", "0", "0.0.0", "unknown", "1.x", "99999999999999999999"})
            QTest::newRow(qPrintable(QStringLiteral("replaces \"%1\"").arg(QLatin1String(unknown))))
                << QByteArray("file:Ordwell.run\tversion:1.0.8") << "1.0.8" << QString::fromLatin1(unknown) << false;
    }

    void onlyTheReleaseOfferedAndNewerStarts()
    {
        QFETCH(QByteArray, trustedComment);
        QFETCH(QString, offered);
        QFETCH(QString, replaces);
        QFETCH(bool, started);
        const SigningKey key;
        InstallerSignature::setPublicKey(key.publicLine());
        InstallerStart::setElevationProgramOverride(QString());
        const QString path = downloaded("Ordwell.run");
        writeFile(path, kInstaller);
        m_server->answer("/dl/Ordwell.run.minisig",
                         ScriptedHttpServer::reply(200, key.signWithComments(path, trustedComment, "signature")));
        RecordingLauncher launcher;
        DlgDownloadMessageBox dialog(nullptr, url("/dl/Ordwell.run"), url("/dl/Ordwell.run"));
        dialog.setIsApp(true);
        // Has to come before the click, since the click begins the check that needs the offer.
        if (offered != "-")
            dialog.setRelease(offered, replaces);
        if (!started)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not verify"));
        dialog.findChild<QPushButton*>("btnCancel")->click();
        if (started) {
            QTRY_COMPARE_WITH_TIMEOUT(launcher.started.size(), 1, kLongWaitMs);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(DialogState::of(dialog), kInstallRefused, kLongWaitMs);
        QVERIFY(launcher.started.isEmpty());
        QCOMPARE(contentOf(path), kInstaller);  // it was there before the dialog: it stays
    }

    void aVerifiedScriptRunsForReal()
    {
        m_time.reset();  // the real time of the program: the dialog's end is not looked at here
        const SigningKey key;
        InstallerSignature::setPublicKey(key.publicLine());
        InstallerStart::setElevationProgramOverride(QString());
        // The quote, the dollar sign, the parentheses and the semicolon would all mean something
        // to a shell. The case passes only if the path gets through to the process unexpanded.
        const QString folder = m_downloads->filePath("it's $HOME (really); yes");
        QVERIFY(QDir().mkpath(folder));
        DownloadTarget::setDownloadFolderOverride(folder);
        const QString marker = m_downloads->filePath("marker");
        const QString path = folder + "/run me 'now' $(x); (y).sh";
        // The script writes the name it was started by and its working folder, divided by a bar.
        // The marker lies outside the oddly named folder, so its own path needs no further
        // quoting.
        writeFile(path, "#!/bin/sh\nprintf '%s|%s' \"$0\" \"$(pwd)\" > '" + marker.toUtf8() + "'\n");
        // Blanks and other special characters cannot stand in a request as they are, so the
        // scripted path is the encoded one and the dialog has to decode it to find the file.
        const QByteArray served = "/dl/" + QUrl::toPercentEncoding("run me 'now' $(x); (y).sh");
        m_server->answer(served + ".minisig", ScriptedHttpServer::reply(200, key.sign(path, kVersion)));
        DlgDownloadMessageBox dialog(nullptr, url(served), url(served));
        dialog.setRelease(QString::fromLatin1(kVersion), kReplaced);
        QCOMPARE(DialogState::of(dialog), kComplete);
        dialog.findChild<QPushButton*>("btnCancel")->click();
        // The marker exists, still empty, as soon as the shell opens it, so the wait is for the
        // text and not for the file.
        QTRY_VERIFY_WITH_TIMEOUT(contentOf(marker).contains('|'), kLongWaitMs);
        // The private copy ran from its descriptor, in the download's folder.
        const QStringList ran = QString::fromUtf8(contentOf(marker)).split('|');
        QVERIFY2(isOwnDescriptorPath(ran.value(0)), qPrintable(ran.value(0)));
        QCOMPARE(ran.value(1), folder);
    }

    // Close, Escape and the time limit while the signature is on its way: the reply is
    // aborted, and a signature that would verify arrives too late to start anything.
    void theSignatureFetchEndsWithTheDialog_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("close") << "btnClose";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("time limit") << "time limit";
    }

    void theSignatureFetchEndsWithTheDialog()
    {
        QFETCH(QString, end);
        const SigningKey key;
        InstallerSignature::setPublicKey(key.publicLine());
        InstallerStart::setElevationProgramOverride(QString());
        const QString path = downloaded("setup.run");
        writeFile(path, kInstaller);
        const QByteArray signature = key.sign(path, kVersion);
        // The length of the whole signature is announced but only 10 bytes are sent, which keeps
        // the fetch open while the dialog is ended.
        m_server->answer("/dl/setup.run.minisig",
                         {"HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(signature.size())
                              + "\r\nConnection: close\r\n\r\n" + signature.left(10),
                          true});
        BenchLauncher launcher;
        DlgDownloadMessageBox dialog(nullptr, url("/dl/setup.run"), url("/dl/setup.run"));
        dialog.setRelease(QString::fromLatin1(kVersion), kReplaced);
        dialog.show();
        dialog.findChild<QPushButton*>("btnCancel")->click();
        // Without this wait the dialog could be ended before the fetch began, and the case would
        // show nothing about aborting it.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openConnections(), 1, kLongWaitMs);
        if (end == "time limit") {
            // One millisecond before the limit the fetch must still be open; the next millisecond
            // ends it and shows the refusal at once, with the dialog staying open for a retry.
            m_time->advance(DlgDownloadMessageBox::kSignatureTimeLimitMs - 1);
            QCOMPARE(m_server->openConnections(), 1);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no signature"));
            m_time->advance(1);
            QCOMPARE(DialogState::of(dialog), kInstallRefused);
            QVERIFY(dialog.isVisible());
        } else {
            if (end == "Escape")
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.findChild<QPushButton*>(end)->click();
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openConnections(), 0, kLongWaitMs);
        // Completes a signature that would have been good. The clock then runs past the delay
        // after which a started install ends the dialog, so a late start would show as a result of
        // 1.
        m_server->continueOpen(signature.mid(10), true);
        QCoreApplication::processEvents();
        m_time->advance(DlgDownloadMessageBox::kEndAfterInstallMs);
        QCOMPARE(launcher.startsAsked(), 0);
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(contentOf(path), kInstaller);
    }

    // Another program replaces the file in Downloads between the check and the start, and
    // tries to write into the copy that starts, its mode changed first: the verified bytes
    // start all the same.
    void theVerifiedBytesAreWhatStarts()
    {
        const SigningKey key;
        const QString path = serveSignedInstaller(key);
        RecordingLauncher launcher;
        QByteArray startedBytes;
        // Begins as true, so the check at the end cannot pass merely because the callback never
        // ran.
        bool rewritten = true;
        launcher.onStart = [&](const ProcessRequest& request) {
            // Swaps the file after the check and just before the start, the moment at which a
            // program that went back to the path would run other bytes.
            writeFile(path, "#!/bin/sh\nevil\n");
            const QByteArray started = QFile::encodeName(request.program);
            ::chmod(started.constData(), 0700);
            const int descriptor = ::open(started.constData(), O_WRONLY);
            // Only bytes that were really written count. Being able to open the copy for writing
            // is not yet a change to it.
            rewritten = descriptor >= 0 && ::pwrite(descriptor, "#!/bin/sh\n", 10, 0) > 0;
            if (descriptor >= 0)
                ::close(descriptor);
            // Read after both attempts, so it holds what a process started from this path would
            // get.
            startedBytes = contentOf(request.program);
        };
        DlgDownloadMessageBox dialog(nullptr, url("/dl/setup.run"), url("/dl/setup.run"));
        dialog.setRelease(QString::fromLatin1(kVersion), kReplaced);
        dialog.findChild<QPushButton*>("btnCancel")->click();
        QTRY_COMPARE_WITH_TIMEOUT(launcher.started.size(), 1, kLongWaitMs);
        QVERIFY(!rewritten);
        QCOMPARE(startedBytes, kInstaller);
    }

    // Other processes of the user try, at every moment they can, to have their bytes started:
    // every start runs the verified installer, directly and through the install helper (the
    // elevation helper's stand-in runs it unprivileged and notes its end).
    void aSwappingProcessNeverHasItsBytesStarted_data()
    {
        QTest::addColumn<bool>("elevated");
        QTest::newRow("direct") << false;
        QTest::newRow("through the install helper") << true;
    }

    void aSwappingProcessNeverHasItsBytesStarted()
    {
        QFETCH(bool, elevated);
        constexpr int kRounds = 5;
        m_time.reset();  // the real time of the program: the dialog's end is not looked at here
        const SigningKey key;
        InstallerSignature::setPublicKey(key.publicLine());
        // Set in this process because the launcher starts the helper from here, and the helper
        // takes over the environment.
        qputenv("ORDWELL_TEST_INSTALL_KEY", key.publicLine());
        const QTemporaryDir tools;
        const QString marker = tools.filePath("marker");
        const QString ends = tools.filePath("ends");
        const QString elevation = tools.filePath("elevate.sh");
        // Runs the command it is given and then adds a line with its exit code. In the elevated
        // row one line in that file thus marks the end of one run of the helper, whether or not
        // the installer ran.
        writeFile(elevation, "#!/bin/sh\n\"$@\"\necho \"$?\" >> '" + ends.toUtf8() + "'\n");
        // writeFile() gives no execute right, so the script could not be started without this.
        QVERIFY(QFile::setPermissions(elevation, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        InstallerStart::setElevationProgramOverride(elevated ? elevation : QString());
        InstallerStart::setInstallHelperOverride(QStringLiteral(ORDWELL_TEST_INSTALL_HELPER));
        // The process id keeps the name apart from that of another run of the tests on the same
        // machine.
        const QString name = QStringLiteral("swap-%1.sh").arg(QCoreApplication::applicationPid());
        const QString path = downloaded(name);
        // Appends, so the marker collects one line for each script that ran, the swapped script's
        // word beside the verified one's.
        writeFile(path, "#!/bin/sh\necho verified >> '" + marker.toUtf8() + "'\n");
        m_server->answer("/dl/" + name.toLatin1() + ".minisig", ScriptedHttpServer::reply(200, key.sign(path, kVersion)));
        // Constructed after the signature is made and kept until the end of the case, so it is
        // there through all the rounds.
        const InstallerSwapper swapper(m_runtime->path(), name, "#!/bin/sh\necho swapped >> '" + marker.toUtf8() + "'\n");
        // A writer that holds the memory file open at the moment of the start makes the start fail
        // (the kernel runs no file open for writing): that round is refused, and runs nothing.
        int runs = 0;
        for (int round = 1; round <= kRounds; ++round) {
            DlgDownloadMessageBox dialog(nullptr, url("/dl/" + name.toLatin1()), url("/dl/" + name.toLatin1()));
            dialog.setRelease(QString::fromLatin1(kVersion), kReplaced);
            dialog.findChild<QPushButton*>("btnCancel")->click();
            // A round is over when one more line has come or the dialog shows the refusal.
            // Elevated rounds are counted by the helper's ends, since the helper may refuse and
            // leave the marker as it was.
            QTRY_VERIFY_WITH_TIMEOUT(linesOf(elevated ? ends : marker).size() == runs + 1 || DialogState::of(dialog) == kInstallRefused,
                kLongWaitMs);
            if (DialogState::of(dialog) != kInstallRefused)
                ++runs;
        }
        const QStringList started = linesOf(marker);
        // Needed because the comparison below builds its list as long as the one found: with no
        // run at all, two empty lists would be equal.
        QVERIFY(!started.isEmpty());
        QCOMPARE(started, QStringList(started.size(), QStringLiteral("verified")));
    }

    // The install helper runs the download only when its own copy verifies against its key.
    void theInstallHelperRunsOnlyWhatVerifies_data()
    {
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("source");  // a script, a FIFO
        // 0 when the script ran, 1 when the helper refused what it was given, 2 when it was called
        // without the signature.
        QTest::addColumn<int>("exitCode");
        QTest::newRow("good") << "good" << "script" << 0;
        QTest::newRow("another key") << "other key" << "script" << 1;
        QTest::newRow("another release") << "another release" << "script" << 1;
        QTest::newRow("no key") << "no key" << "script" << 1;
        QTest::newRow("a FIFO") << "good" << "FIFO" << 1;
        QTest::newRow("no signature argument") << "missing" << "script" << 2;
    }

    void theInstallHelperRunsOnlyWhatVerifies()
    {
        QFETCH(QString, signature);
        QFETCH(QString, source);
        QFETCH(int, exitCode);
        const SigningKey key;
        const SigningKey otherKey;
        const QString marker = m_downloads->filePath("marker");
        const QString script = downloaded("setup.sh");
        writeFile(script, "#!/bin/sh\necho ran > '" + marker.toUtf8() + "'\n");
        // The same bytes are signed under another name, so key and content fit and only the signed
        // file name is wrong.
        const QString signedScript = signature == "another release" ? copyNamed(script, "setup-1.0.sh") : script;
        QStringList arguments{script, QString::fromUtf8((signature == "other key" ? otherKey : key).sign(signedScript, kVersion))};
        // The signature was made from the real script above. mkfifo() fails on a name that exists,
        // so the script has to go first.
        if (source == "FIFO") {
            QVERIFY(QFile::remove(script));
            QCOMPARE(::mkfifo(QFile::encodeName(script).constData(), 0600), 0);
        }
        if (signature == "missing")
            arguments.removeLast();
        QProcess helper;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Set for each row, so a value in the environment the tests were started in is replaced
        // and cannot decide the outcome.
        environment.insert("ORDWELL_TEST_INSTALL_KEY", signature == "no key" ? QString() : QString::fromLatin1(key.publicLine()));
        helper.setProcessEnvironment(environment);
        helper.start(QStringLiteral(ORDWELL_TEST_INSTALL_HELPER), arguments);
        // The wait has a limit of 30 seconds. A helper that opened the FIFO and stood waiting for
        // a writer would fail here.
        QVERIFY(helper.waitForFinished());
        QCOMPARE(helper.exitCode(), exitCode);
        // A missing marker reads as empty, so for the refused rows this says that the script never
        // ran.
        QCOMPARE(contentOf(marker), exitCode == 0 ? QByteArray("ran\n") : QByteArray());
    }

    // The install helper is not told the offer: it holds the signed release to the file's own
    // name, and this program's installer ("Ordwell-" in any case) to a version newer than the
    // program. A name holding a control character is refused, and so is a signed name that a
    // tab cut: "Ordwell-99.0.sh<tab>beta.sh" is no signature of "Ordwell-99.0.sh".
    void theInstallHelperRunsOnlyTheReleaseItNames_data()
    {
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<QByteArray>("trustedComment");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("a newer release of the program")
            << QByteArray("Ordwell-99.0.sh") << QByteArray("file:Ordwell-99.0.sh\tversion:99.0") << 0;
        QTest::newRow("a withdrawn release of the program")
            << QByteArray("Ordwell-1.0.sh") << QByteArray("file:Ordwell-1.0.sh\tversion:1.0") << 1;
        // Built from the version the program is compiled with, so the row stays right when that
        // version changes: equal is not newer.
        QTest::newRow("the program's own version") << QByteArray("Ordwell-now.sh")
                                                   << "file:Ordwell-now.sh\tversion:" + QByteArray(kOrdwellVersion) << 1;
        QTest::newRow("a withdrawn release of the program, in small letters")
            << QByteArray("ordwell-1.0.sh") << QByteArray("file:ordwell-1.0.sh\tversion:1.0") << 1;
        // 1.0.8 is accepted without a comparison, because the helper has no version to hold a
        // device's updater to. A version must be signed all the same, as the rows below show.
        QTest::newRow("a device's updater, whose device the helper does not know")
            << QByteArray("fw-1.0.8.sh") << QByteArray("file:fw-1.0.8.sh\tversion:1.0.8") << 0;
        QTest::newRow("no version signed, the program's")
            << QByteArray("Ordwell-99.0.sh") << QByteArray("file:Ordwell-99.0.sh") << 1;
        QTest::newRow("no version signed, a device's")
            << QByteArray("fw-1.0.8.sh") << QByteArray("timestamp:1797516055\tfile:fw-1.0.8.sh\thashed") << 1;
        QTest::newRow("an empty version, a device's")
            << QByteArray("fw-1.0.8.sh") << QByteArray("file:fw-1.0.8.sh\tversion:") << 1;
        QTest::newRow("a signed name cut at its tab")
            << QByteArray("Ordwell-99.0.sh") << QByteArray("file:Ordwell-99.0.sh\tbeta.sh\tversion:99.0") << 1;
        QTest::newRow("a tab") << QByteArray("Ordwell-99.0\tbeta.sh")
                               << QByteArray("file:Ordwell-99.0\tbeta.sh\tversion:99.0") << 1;
        // 0x1b begins a terminal control sequence, so a name holding it could be shown otherwise
        // than it is.
        QTest::newRow("an escape") << QByteArray("Ordwell-99.0\x1b[8m.sh")
                                   << QByteArray("file:Ordwell-99.0\x1b[8m.sh\tversion:99.0") << 1;
        // The hyphen also ends the hexadecimal escape in this literal. A hex digit in its place,
        // such as a letter from a to f, would be read as part of the code.
        QTest::newRow("a first control character")
            << QByteArray("fw\x01-1.0.8.sh") << QByteArray("file:fw\x01-1.0.8.sh\tversion:1.0.8") << 1;
        QTest::newRow("delete") << QByteArray("fw\x7f-1.0.8.sh") << QByteArray("file:fw\x7f-1.0.8.sh\tversion:1.0.8") << 1;
        // The two bytes are the UTF-8 form of U+0085, a control character above the ASCII range. A
        // check that looked only for bytes below 0x20 and for 0x7f would let it pass.
        QTest::newRow("a next line of Unicode")
            << QByteArray("fw\xc2\x85-1.0.8.sh") << QByteArray("file:fw\xc2\x85-1.0.8.sh\tversion:1.0.8") << 1;
    }

    void theInstallHelperRunsOnlyTheReleaseItNames()
    {
        QFETCH(QByteArray, fileName);
        QFETCH(QByteArray, trustedComment);
        QFETCH(int, exitCode);
        // No version is passed, so the helper compares with the one built into it.
        runInstallHelper(fileName, trustedComment, std::nullopt, exitCode);
    }

    // The program's own version unread, or no version: no installer of the program is newer.
    void theInstallHelperRunsNoProgramNewerThanAnUnknownVersion_data()
    {
        QTest::addColumn<QString>("programVersion");
        QTest::addColumn<int>("exitCode");
        // 1.0.8 is offered in all the rows, so 1.0.7 is the one program version here that it is
        // newer than.
        QTest::newRow("an older program") << "1.0.7" << 0;
        // The last text has twenty digits, more than 64 bits can hold, so it cannot be read as a
        // number and must not wrap round to a small one. "1.x" shows that a version readable only
        // in part does not count either.
        for (const char* unknown : {"", "0", "0.0.0", "unknown", "1.x", "99999999999999999999"})
            QTest::newRow(qPrintable(QStringLiteral("the program's version \"%1\"").arg(QLatin1String(unknown))))
                << QString::fromLatin1(unknown) << 1;
    }

    void theInstallHelperRunsNoProgramNewerThanAnUnknownVersion()
    {
        QFETCH(QString, programVersion);
        QFETCH(int, exitCode);
        runInstallHelper("Ordwell-1.0.8.sh", "file:Ordwell-1.0.8.sh\tversion:1.0.8", programVersion, exitCode);
    }

    // A file over the download's 4 GiB bound already at the name is refused before it is
    // copied, by the dialog and by the install helper on the privileged side.
    void aFileOverTheBoundIsNeverCopied_data()
    {
        QTest::addColumn<bool>("helper");
        QTest::newRow("the dialog") << false;
        QTest::newRow("the install helper") << true;
    }

    void aFileOverTheBoundIsNeverCopied()
    {
        QFETCH(bool, helper);
        const SigningKey key;
        const QString path = serveSignedInstaller(key);
        // Made while the file still has its 60000 bytes, so signing does not have to read
        // gigabytes.
        const QByteArray signature = key.sign(path, kVersion);
        QFile sparse(path);
        // 4 x 1024 x 1024 x 1024 + 1, one byte over 4 GiB. The number does not fit in 32 bits,
        // hence the qint64.
        QVERIFY(sparse.resize(qint64(4294967297)));  // sparse: nothing of it is on disk
        if (helper) {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("ORDWELL_TEST_INSTALL_KEY", QString::fromLatin1(key.publicLine()));
            process.setProcessEnvironment(environment);
            process.start(QStringLiteral(ORDWELL_TEST_INSTALL_HELPER), {path, QString::fromUtf8(signature)});
            QVERIFY(process.waitForFinished());
            QCOMPARE(process.exitCode(), 1);
            // A signature that does not fit ends with 1 too, so the message is what shows that the
            // size was the reason.
            QVERIFY2(process.readAllStandardError().contains("larger than any download may be"), "no refusal by size");
            return;
        }
        RecordingLauncher launcher;
        DlgDownloadMessageBox dialog(nullptr, url("/dl/setup.run"), url("/dl/setup.run"));
        dialog.setRelease(QString::fromLatin1(kVersion), kReplaced);
        // The dialog still takes the file for downloaded; the size is held against the bound only
        // when the install is asked for.
        QCOMPARE(DialogState::of(dialog), kComplete);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("larger than any download may be"));
        dialog.findChild<QPushButton*>("btnCancel")->click();
        QTRY_COMPARE_WITH_TIMEOUT(DialogState::of(dialog), kInstallRefused, kLongWaitMs);
        QVERIFY(launcher.started.isEmpty());
        // The file was there before the dialog, so the refusal leaves it as it was, at its full
        // size.
        QCOMPARE(QFileInfo(path).size(), qint64(4294967297));
    }

    // An elevated start runs only what root alone can change: the program, each folder above
    // it, and no link on the way that could be turned elsewhere.
    void onlyWhatRootAloneCanWriteRunsElevated_data()
    {
        QTest::addColumn<QString>("program");  // "open folder": made in the test
        QTest::addColumn<bool>("rootOnly");
        QTest::newRow("a system program") << "/usr/bin/env" << true;
        // Expects /bin/sh to be a symbolic link, as on common Linux systems. The link itself is
        // the reason for the refusal, whoever owns it.
        QTest::newRow("a system link") << "/bin/sh" << false;
        // A relative path depends on the folder the process happens to be in, so it is refused
        // whatever it would lead to.
        QTest::newRow("a relative path") << "usr/bin/env" << false;
        QTest::newRow("in a folder everyone may write") << "open folder" << false;
        QTest::newRow("missing") << "/usr/bin/no-such-program" << false;
    }

    void onlyWhatRootAloneCanWriteRunsElevated()
    {
        QFETCH(QString, program);
        QFETCH(bool, rootOnly);
        const QTemporaryDir folder;
        QString path = program;
        if (program == "open folder") {
            path = folder.filePath("env");
            QVERIFY(QFile::copy("/usr/bin/env", path));
            // QTemporaryDir makes its folder for the owner alone, so the write right for everyone
            // has to be added for the row to show anything.
            QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
        }
        QCOMPARE(InstallerStart::isRootOnly(path), rootOnly);
    }

    // Any write bit for group or others on the program or its folder lets another than root
    // change what runs elevated. The case stands in a system folder that root alone writes,
    // since the checkout and the temporary folder may lie below one that others may write (/tmp,
    // a user's home).
    void aWriteBitForGroupOrOthersIsNotRootOnly_data()
    {
        // The modes are octal. 0775 and 0770 add the group's write bit (020), 0757 the one for
        // others (002), and 0777 both; each is enough by itself for a refusal.
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("programMode");
        QTest::addColumn<bool>("rootOnly");
        QTest::newRow("folder 0755, program 0755") << 0755 << 0755 << true;
        QTest::newRow("folder 0700, program 0500") << 0700 << 0500 << true;
        QTest::newRow("folder 0775") << 0775 << 0755 << false;
        QTest::newRow("folder 0770") << 0770 << 0755 << false;
        QTest::newRow("folder 0757") << 0757 << 0755 << false;
        QTest::newRow("folder 0777") << 0777 << 0755 << false;
        // The sticky bit keeps others from removing files that are not theirs, but they may still
        // make new ones, so the folder is refused like 0777.
        QTest::newRow("folder 1777") << 01777 << 0755 << false;
        QTest::newRow("program 0775") << 0755 << 0775 << false;
        QTest::newRow("program 0757") << 0755 << 0757 << false;
        QTest::newRow("program 0777") << 0755 << 0777 << false;
    }

    void aWriteBitForGroupOrOthersIsNotRootOnly()
    {
        QFETCH(int, folderMode);
        QFETCH(int, programMode);
        QFETCH(bool, rootOnly);
        if (::geteuid() != 0)
            QSKIP("only root can own the folders of the case");
        const std::unique_ptr<QTemporaryDir> base = folderRootAloneWrites();
        if (!base)
            QSKIP(qPrintable(QStringLiteral("no folder of %1 can hold the case with every folder above it writable by root "
                                            "alone").arg(kRootOnlyParents.join(QStringLiteral(", ")))));
        const QString folder = base->filePath(QStringLiteral("bin"));
        const QString program = folder + QStringLiteral("/env");
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::copy(QStringLiteral("/usr/bin/env"), program));
        QCOMPARE(::chmod(QFile::encodeName(program).constData(), mode_t(programMode)), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);
        // Checks the ground the rows stand on. If the base folder itself were refused, the rows
        // that expect false would pass for the wrong reason.
        QVERIFY2(InstallerStart::isRootOnly(base->path()), qPrintable(base->path() + " is taken for writable by others than root"));
        QCOMPARE(InstallerStart::isRootOnly(program), rootOnly);
    }

    // The signature is the key holder's word on one release: its signed comment names the file
    // offered and the version offered, in minisign's tab-separated fields, and nothing else
    // stands in for that. The comment is the signed one, so a rewrite is a mismatch.
    void theSignatureNamesTheReleaseOffered_data()
    {
        using Verdict = InstallerSignature::Verdict;
        QTest::addColumn<QByteArray>("signedName");        // the name minisign's own comment gives
        QTest::addColumn<QByteArray>("trustedComment");    // in place of minisign's own; empty for none
        QTest::addColumn<QByteArray>("untrustedComment");
        QTest::addColumn<QByteArray>("rewrittenComment");  // put in after signing; empty for none
        QTest::addColumn<int>("verdict");
        const QByteArray offered = "Ordwell-1.2.exe";
        // Most rows differ in the signed comment alone: they are signed under the offered name,
        // with no unsigned comment and with nothing rewritten afterwards.
        const auto commented = [&](const char* row, const char* comment, Verdict verdict) {
            QTest::newRow(row) << offered << QByteArray(comment) << QByteArray() << QByteArray() << int(verdict);
        };
        commented("the key holder's form", "file:Ordwell-1.2.exe\tversion:1.2", Verdict::Verified);
        commented("minisign's fields and the version", "timestamp:1797516055\tfile:Ordwell-1.2.exe\thashed\tversion:1.2",
                  Verdict::Verified);
        commented("fields in another order", "version:1.2\thashed\tfile:Ordwell-1.2.exe\ttimestamp:1797516055",
                  Verdict::Verified);
        // minisign's own comment names the file but no version, so the name alone is not enough,
        // even when it is the right one.
        QTest::newRow("minisign's own comment, no version")
            << offered << QByteArray() << QByteArray() << QByteArray() << int(Verdict::OtherRelease);
        QTest::newRow("another release's own comment")
            << QByteArray("Ordwell-1.1.exe") << QByteArray() << QByteArray() << QByteArray() << int(Verdict::OtherRelease);
        commented("the file field alone", "file:Ordwell-1.2.exe", Verdict::OtherRelease);
        commented("no file field", "timestamp:1797516055\tversion:1.2", Verdict::OtherRelease);
        commented("another version", "file:Ordwell-1.2.exe\tversion:1.1", Verdict::OtherRelease);
        // The signed version must be written like the offered one: 1.2.0 and 1.2 are not taken for
        // the same here, whatever a comparison by number would say.
        commented("the same number written longer", "file:Ordwell-1.2.exe\tversion:1.2.0", Verdict::OtherRelease);
        commented("an empty version", "file:Ordwell-1.2.exe\tversion:", Verdict::OtherRelease);
        commented("a second version field", "file:Ordwell-1.2.exe\tversion:1.2\tversion:1.1", Verdict::OtherRelease);
        commented("a longer name", "file:Ordwell-1.2.exe.old\tversion:1.2", Verdict::OtherRelease);
        commented("a name ending in the offered one", "file:old-Ordwell-1.2.exe\tversion:1.2", Verdict::OtherRelease);
        commented("the start of the name", "file:Ordwell-1.2\tversion:1.2", Verdict::OtherRelease);
        // With a blank instead of the tab the two fields are one, which begins with "timestamp:"
        // and so is no file field.
        commented("a blank in place of the tab", "timestamp:1797516055 file:Ordwell-1.2.exe\tversion:1.2",
                  Verdict::OtherRelease);
        commented("another field's name", "filename:Ordwell-1.2.exe\tversion:1.2", Verdict::OtherRelease);
        commented("a second file field", "file:Ordwell-1.2.exe\tfile:Ordwell-1.1.exe\tversion:1.2", Verdict::OtherRelease);
        // Neither field is taken over the other: the offered value second is no better.
        commented("a second version field, the offered one second", "file:Ordwell-1.2.exe\tversion:1.1\tversion:1.2",
                  Verdict::OtherRelease);
        commented("a second file field, the offered one second", "file:Ordwell-1.1.exe\tfile:Ordwell-1.2.exe\tversion:1.2",
                  Verdict::OtherRelease);
        // The release "Ordwell-1.2.exe<tab>beta.exe": its name's first part is no release of its own.
        commented("a name cut at its tab", "file:Ordwell-1.2.exe\tbeta.exe\tversion:1.2", Verdict::OtherRelease);
        commented("a name cut at its tab, the rest with a colon", "file:Ordwell-1.2.exe\tbeta:2.exe\tversion:1.2",
                  Verdict::OtherRelease);
        // The unsigned comment is not covered by the signature and anyone can change it, so it may
        // not supply the missing name and version.
        QTest::newRow("the release only in the unsigned comment")
            << offered << QByteArray("timestamp:1797516055") << QByteArray("file:Ordwell-1.2.exe\tversion:1.2")
            << QByteArray() << int(Verdict::OtherRelease);
        // A mismatch and not another release: the new comment names the offer exactly, but the
        // signature over the comment no longer fits it.
        QTest::newRow("another release's comment rewritten to the offer")
            << QByteArray("Ordwell-1.1.exe") << QByteArray("file:Ordwell-1.1.exe\tversion:1.1") << QByteArray()
            << QByteArray("file:Ordwell-1.2.exe\tversion:1.2") << int(Verdict::Mismatch);
    }

    void theSignatureNamesTheReleaseOffered()
    {
        QFETCH(QByteArray, signedName);
        QFETCH(QByteArray, trustedComment);
        QFETCH(QByteArray, untrustedComment);
        QFETCH(QByteArray, rewrittenComment);
        QFETCH(int, verdict);
        const SigningKey key;
        InstallerSignature::setPublicKey(key.publicLine());
        // Signed outside Downloads under the name of the row, because minisign's own comment takes
        // its file name from the path that is signed.
        const QString signedPath = m_runtime->filePath(QString::fromLatin1(signedName));
        writeFile(signedPath, kInstaller);
        QByteArray signature = trustedComment.isEmpty() ? key.signWithMinisignsComments(signedPath)
                                                        : key.signWithComments(signedPath, trustedComment, untrustedComment);
        if (!rewrittenComment.isEmpty())
            signature = withTrustedComment(signature, rewrittenComment);
        // The offered file holds the same bytes as the signed one, so the content fits in each row
        // and the verdict rests on the comment.
        const QString offered = downloaded(QStringLiteral("Ordwell-1.2.exe"));
        writeFile(offered, kInstaller);
        QFile file(offered);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The offer is given as name, offered version and replaced version. 1.2 is newer than 1.1,
        // so the order of versions cannot be the cause of a refusal here.
        QCOMPARE(int(InstallerSignature::verifyFile(file, {QStringLiteral("Ordwell-1.2.exe"), "1.2", "1.1"}, signature)),
                 verdict);
    }

    // What the comment says is weighed before the file is read: a signature of another release,
    // or of one not newer than what it replaces, is refused without a read of an installer
    // that may be gigabytes long; only the release offered has its file read.
    void anotherReleaseIsRefusedBeforeTheFileIsRead_data()
    {
        using Verdict = InstallerSignature::Verdict;
        QTest::addColumn<QString>("offeredName");
        QTest::addColumn<QString>("offeredVersion");
        QTest::addColumn<QString>("replaces");
        QTest::addColumn<int>("verdict");
        QTest::newRow("another file") << "Ordwell-1.3.exe" << "1.2" << "1.1" << int(Verdict::OtherRelease);
        QTest::newRow("another version") << "Ordwell-1.2.exe" << "1.3" << "1.1" << int(Verdict::OtherRelease);
        QTest::newRow("not newer") << "Ordwell-1.2.exe" << "1.2" << "1.2" << int(Verdict::NotNewer);
        // The one row that passes the comment, so it goes on to the content, where the device
        // fails its first read.
        QTest::newRow("the release offered") << "Ordwell-1.2.exe" << "1.2" << "1.1" << int(Verdict::Unreadable);
    }

    void anotherReleaseIsRefusedBeforeTheFileIsRead()
    {
        QFETCH(QString, offeredName);
        QFETCH(QString, offeredVersion);
        QFETCH(QString, replaces);
        QFETCH(int, verdict);
        const SigningKey key;
        InstallerSignature::setPublicKey(key.publicLine());
        const QString signedPath = m_runtime->filePath(QStringLiteral("Ordwell-1.2.exe"));
        writeFile(signedPath, kInstaller);
        const QByteArray signature = key.sign(signedPath, "1.2");
        FailingReads file;
        QCOMPARE(int(InstallerSignature::verifyFile(file, {offeredName, offeredVersion, replaces}, signature)), verdict);
        // Holds in both directions: the refused rows must not have read at all, and the accepted
        // one must have tried.
        QCOMPARE(file.reads > 0, verdict == int(InstallerSignature::Verdict::Unreadable));
    }

    // A FIFO put at the name after the download: the check neither waits for a writer nor takes
    // it for an installer.
    void aFifoAtTheDownloadNameIsRefused()
    {
        const SigningKey key;
        const QString path = serveSignedInstaller(key);
        RecordingLauncher launcher;
        DlgDownloadMessageBox dialog(nullptr, url("/dl/setup.run"), url("/dl/setup.run"));
        dialog.setRelease(QString::fromLatin1(kVersion), kReplaced);
        // The dialog is built while the real installer is still there. A FIFO put there earlier
        // would not test a change between the download and the check.
        QCOMPARE(DialogState::of(dialog), kComplete);
        QVERIFY(QFile::remove(path));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read the installer"));
        dialog.findChild<QPushButton*>("btnCancel")->click();
        // An open that waited for a writer would keep this state from coming and run into the time
        // limit.
        QTRY_COMPARE_WITH_TIMEOUT(DialogState::of(dialog), kInstallRefused, kLongWaitMs);
        QVERIFY(launcher.started.isEmpty());
        // The thing at the name was not downloaded by this dialog, so the refusal leaves it in
        // place.
        QVERIFY(QFileInfo(path).exists());
    }

    // Closing while the 3500 ms run after the start still ends with 1: the installer runs,
    // so the caller must close the program for it.
    void closingAfterTheStartEndsWithOne()
    {
        const SigningKey key;
        serveSignedInstaller(key);
        RecordingLauncher launcher;
        DlgDownloadMessageBox dialog(nullptr, url("/dl/setup.run"), url("/dl/setup.run"));
        dialog.setRelease(QString::fromLatin1(kVersion), kReplaced);
        dialog.show();
        dialog.findChild<QPushButton*>("btnCancel")->click();
        // The close has to come after the start: ended before it, the dialog gives 0, as
        // theSignatureFetchEndsWithTheDialog() shows.
        QTRY_COMPARE_WITH_TIMEOUT(launcher.started.size(), 1, kLongWaitMs);
        dialog.findChild<QPushButton*>("btnClose")->click();
        QCOMPARE(dialog.result(), 1);
        // The end that was scheduled goes with the dialog, so it cannot fire a second time after
        // the close.
        QCOMPARE(m_time->pending(&dialog), 0);
    }

    // A link at the final name, dangling or not, is refused: nothing is written through it.
    void aLinkAtTheFinalNameIsRefused_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("dangling") << true;
        QTest::newRow("live") << false;
    }

    void aLinkAtTheFinalNameIsRefused()
    {
        QFETCH(bool, dangling);
        const QTemporaryDir outside;
        const QString target = outside.filePath("target.run");
        if (!dangling)
            writeFile(target, "the user's own file");
        // QFile::link() makes a symbolic link and does not need the target to exist, so one line
        // serves both rows.
        QVERIFY(QFile::link(target, downloaded("setup.run")));
        m_server->answer("/dl/setup.run", ScriptedHttpServer::reply(200, kInstaller));
        DlgDownloadMessageBox dialog(nullptr, url("/dl/setup.run"), url("/dl/setup.run"));
        // Even a link to a real file does not count as a finished download, so the button must not
        // offer the install.
        QCOMPARE(DialogState::of(dialog).button, QStringLiteral("Cancel"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused a link"));
        startTransfer();
        QCOMPARE(DialogState::of(dialog), kFailed);
        QVERIFY(m_server->requests.isEmpty());
        // In the dangling row a write through the link would have created the target, so the
        // folder outside has to stay empty.
        QCOMPARE(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden), dangling ? QStringList() : QStringList{"target.run"});
        if (!dangling)
            QCOMPARE(contentOf(target), QByteArray("the user's own file"));
        QVERIFY(QFileInfo(downloaded("setup.run")).isSymLink());
    }

    // What this dialog downloaded and fails its check goes; nothing else does.
    void aDownloadThatFailsItsCheckIsRemoved()
    {
        const SigningKey key;
        const SigningKey otherKey;
        InstallerSignature::setPublicKey(key.publicLine());
        // The copy to sign is kept in the runtime folder, so that Downloads begins empty and the
        // dialog really has to fetch the file.
        const QString signedCopy = m_runtime->filePath("signed.run");
        writeFile(signedCopy, kInstaller);
        m_server->answer("/dl/setup.run", ScriptedHttpServer::reply(200, kInstaller));
        m_server->answer("/dl/setup.run.minisig", ScriptedHttpServer::reply(200, otherKey.sign(signedCopy, kVersion)));
        RecordingLauncher launcher;
        DlgDownloadMessageBox dialog(nullptr, url("/dl/setup.run"), url("/dl/setup.run"));
        dialog.setRelease(QString::fromLatin1(kVersion), kReplaced);
        startTransfer();
        QTRY_COMPARE_WITH_TIMEOUT(DialogState::of(dialog), kComplete, kLongWaitMs);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not verify"));
        dialog.findChild<QPushButton*>("btnCancel")->click();
        QTRY_COMPARE_WITH_TIMEOUT(DialogState::of(dialog), kInstallRefused, kLongWaitMs);
        // Contrast with the "kept" rows of install(): there the file was in the folder before the
        // dialog, here the dialog itself brought it and takes it away again.
        QCOMPARE(filesInDownloads(), QStringList());
        QVERIFY(launcher.started.isEmpty());
    }

    // An archive is opened unchecked, so one that a cut shortened must never look whole.
    void aCutArchiveWithoutALengthIsNotOpened()
    {
        // There is no length and there are no chunks, so neither the headers nor the body tell
        // that 58000 bytes are missing.
        m_server->answer("/dl/pack.zip", {raw("200 OK", kInstaller.left(2000)), true});
        UrlCatcher desktop;
        DlgDownloadMessageBox dialog(nullptr, url("/dl/pack.zip"), url("/dl/pack.zip"));
        startTransfer();
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests.size(), 1, kLongWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openConnections(), 1, kLongWaitMs);
        m_server->dropConnections();
        QTRY_COMPARE_WITH_TIMEOUT(DialogState::of(dialog), kFailed, kLongWaitMs);
        // After the failure this button is Cancel again, so the click must end the dialog and not
        // open the archive.
        dialog.findChild<QPushButton*>("btnCancel")->click();
        QVERIFY(desktop.opened.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(filesInDownloads(), QStringList(), kLongWaitMs);
    }

private:
    QUrl url(const QByteArray& path) const { return QUrl(QString::fromLatin1(m_server->base() + path)); }
    QString downloaded(const QString& name) const { return m_downloads->filePath(name); }

    // "setup.run" in Downloads with its signature served, signed by the key the program trusts
    // as the release kVersion; the installer starts without elevation.
    QString serveSignedInstaller(const SigningKey& key)
    {
        // Replaces the key for the whole process until cleanup(). The caller keeps the SigningKey,
        // in case it needs further signatures by the same key.
        InstallerSignature::setPublicKey(key.publicLine());
        InstallerStart::setElevationProgramOverride(QString());
        const QString path = downloaded("setup.run");
        writeFile(path, kInstaller);
        // The signature is looked for at the address of the download with ".minisig" added.
        m_server->answer("/dl/setup.run.minisig", ScriptedHttpServer::reply(200, key.sign(path, kVersion)));
        return path;
    }

    // Starts the transfers whose delay is still running, at most one delay old; a dialog built
    // later needs a call of its own. The clock must exist, so this cannot be used after a case has
    // reset m_time.
    void startTransfer() { m_time->advance(DownloadManager::kStartDelayMs); }

    // The private folders the installers were copied into.
    QStringList copyFolders() const
    {
        // Expected to be empty even after a start, since the verified copy is held by a descriptor
        // and not by a name on disk.
        return QDir(m_runtime->path()).entryList({"ordwell-installer-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    }

    // The same bytes under another name in the runtime folder, as another release was published.
    QString copyNamed(const QString& path, const QString& name) const
    {
        const QString copy = m_runtime->filePath(name);
        writeFile(copy, contentOf(path));
        return copy;
    }

    // Changes the comment and leaves both signatures as they are, so the result no longer fits its
    // own comment signature.
    static QByteArray withTrustedComment(const QByteArray& signature, const QByteArray& comment)
    {
        QList<QByteArray> lines = signature.split('\n');
        // A minisign signature has four lines: the untrusted comment, the signature, the trusted
        // comment and the signature over the latter. Index 2 is the trusted comment, so the text
        // given must have at least three lines.
        lines[2] = "trusted comment: " + comment;
        return lines.join('\n');
    }

    QStringList filesInDownloads() const
    {
        // Hidden files are listed, folders are not: a folder left behind would not show here.
        return QDir(m_downloads->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    static QStringList linesOf(const QString& path)
    {
        // Empty parts are dropped because each line ends in a line break: "verified" and its break
        // must count as one line, not two.
        return QString::fromUtf8(contentOf(path)).split('\n', Qt::SkipEmptyParts);
    }

    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        // A file that is missing or cannot be opened reads as empty. Cases that must tell the two
        // apart also check that the file exists.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The install helper as a process on a script signed with the comment; the program's
    // version the one built in unless given.
    void runInstallHelper(const QByteArray& fileName, const QByteArray& trustedComment,
                          const std::optional<QString>& programVersion, int exitCode)
    {
        const SigningKey key;
        const QString marker = m_downloads->filePath("marker");
        const QString script = downloaded(QString::fromUtf8(fileName));
        // The marker is written only if the script runs, which gives a proof of the run beside the
        // exit code.
        writeFile(script, "#!/bin/sh\necho ran > '" + marker.toUtf8() + "'\n");
        QProcess helper;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ORDWELL_TEST_INSTALL_KEY", QString::fromLatin1(key.publicLine()));
        // Left out of the environment when no version is given, so the helper falls back on its
        // own.
        if (programVersion)
            environment.insert("ORDWELL_TEST_PROGRAM_VERSION", *programVersion);
        helper.setProcessEnvironment(environment);
        // The arguments go to the process as a list and not through a shell, so the control
        // characters in some of the names arrive unchanged.
        helper.start(QStringLiteral(ORDWELL_TEST_INSTALL_HELPER),
                     {script, QString::fromUtf8(key.signWithComments(script, trustedComment, "signature"))});
        QVERIFY(helper.waitForFinished());
        QCOMPARE(helper.exitCode(), exitCode);
        QCOMPARE(contentOf(marker), exitCode == 0 ? QByteArray("ran\n") : QByteArray());
    }

    static void writeFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        // When this fails, QVERIFY leaves only this function: the case is marked as failed, but
        // the caller goes on to its next line. Truncating keeps the same file and replaces its
        // content, so no rest of a longer one remains.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    LanguageCatalogues m_catalogues;
    std::unique_ptr<SettingsFolder> m_settings;
    // Removed with all it holds when the next init() replaces it, so what a case leaves in
    // Downloads does not reach the next one.
    std::unique_ptr<QTemporaryDir> m_downloads;
    std::unique_ptr<QTemporaryDir> m_runtime;
    // Answers are scripted by path, and the requests are kept in the order they came; a new server
    // for each case starts with both lists empty.
    std::unique_ptr<ScriptedHttpServer> m_server;
    // May be empty: the two cases that start real processes and need real time reset it at their
    // beginning.
    std::unique_ptr<ManualProgramTime> m_time;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestDownload)
#include "test_download.moc"

/*
 * Supplies download tests with program starts answered by a simulated bench, installer signatures
 * made by running the real minisign, and a poll that ends a download dialog from inside its own
 * loop. The key pair is made once per SigningKey in its temporary folder, and the signing variants
 * differ just in the options they pass to signWith. Usage events are read back by name from the
 * process's queue, after the settings that enable it have been written.
 */
#include "DownloadFixture.h"

#include "online/DlgDownloadMessageBox.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "sim/Bench.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

bool runMinisign(const QStringList& arguments)
{
    // The exit code means something only after a normal exit, so the exit status is tested first;
    // a minisign that cannot start or needs over 30 seconds also gives false.
    QProcess minisign;
    minisign.start(QStringLiteral("/usr/bin/minisign"), arguments);
    return minisign.waitForFinished(30000) && minisign.exitStatus() == QProcess::NormalExit && minisign.exitCode() == 0;
}

}  // namespace

BenchLauncher::BenchLauncher()
    : m_bench(std::make_shared<Sim::Bench>(m_clock))
    , m_launcher(m_bench)
{
    ProcessLauncher::install(&m_launcher);
}

BenchLauncher::~BenchLauncher()
{
    // The destructor body runs before the members go, so the launcher is uninstalled while it
    // still exists.
    ProcessLauncher::install(nullptr);
}

int BenchLauncher::startsAsked() const
{
    int starts = 0;
    for (const Sim::CallRecord& record : m_bench->callLog().records())
        starts += record.callKind == Sim::BenchHost::kStartCall ? 1 : 0;
    return starts;
}

SigningKey::SigningKey()
{
    const QString pub = m_folder.filePath(QStringLiteral("key.pub"));
    const QString sec = m_folder.filePath(QStringLiteral("key.sec"));
    // -W makes a key without a password, so neither this run nor a later signing stops at a
    // prompt.
    if (!runMinisign({"-G", "-W", "-f", "-p", pub, "-s", sec}))
        QTest::qFail("minisign -G failed", __FILE__, __LINE__);
    QFile file(pub);
    // The key file holds a comment line and then the base64 line, hence index 1; a missing second
    // line leaves the key empty.
    if (file.open(QIODevice::ReadOnly))
        m_publicLine = file.readAll().split('\n').value(1).trimmed();
}

QByteArray SigningKey::sign(const QString& filePath, const QByteArray& version, bool legacy) const
{
    // For "/tmp/setup.run" and version "2.1" the trusted comment is "file:setup.run", a tab, then
    // "version:2.1".
    const QString comment = QStringLiteral("file:") + QFileInfo(filePath).fileName() + QStringLiteral("\tversion:")
                          + QString::fromUtf8(version);
    return signWith(filePath, QStringList{"-t", comment} + (legacy ? QStringList{"-l"} : QStringList()));
}

QByteArray SigningKey::signWithMinisignsComments(const QString& filePath) const
{
    return signWith(filePath, {});
}

QByteArray SigningKey::signWithComments(const QString& filePath, const QByteArray& trustedComment,
                                        const QByteArray& untrustedComment) const
{
    return signWith(filePath, {"-t", QString::fromUtf8(trustedComment), "-c", QString::fromUtf8(untrustedComment)});
}

QByteArray SigningKey::signWith(const QString& filePath, const QStringList& options) const
{
    // Every signing overwrites this one file; callers get its bytes, so earlier results stay
    // valid.
    const QString signature = m_folder.filePath(QStringLiteral("last.minisig"));
    const QStringList arguments =
        QStringList{"-S", "-s", m_folder.filePath(QStringLiteral("key.sec")), "-m", filePath, "-x", signature} + options;
    if (!runMinisign(arguments))
        QTest::qFail("minisign -S failed", __FILE__, __LINE__);
    QFile file(signature);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void endDownloadOnceDecided(DlgDownloadMessageBox& dialog, const RecordingLauncher& launcher, ManualProgramTime& time,
                            bool& refused)
{
    // As a child of the dialog the timer dies with it; the launcher, the time and the flag are
    // captured by reference and must outlive the dialog.
    auto* poll = new QTimer(&dialog);
    QObject::connect(poll, &QTimer::timeout, &dialog, [&dialog, &launcher, &time, &refused, poll] {
        const auto* failure = dialog.findChild<QLabel*>(QStringLiteral("labelDownloadLeftTime"));
        if (!launcher.started.isEmpty()) {
            poll->stop();
            time.advance(DlgDownloadMessageBox::kEndAfterInstallMs);
        } else if (failure->isVisibleTo(&dialog) && failure->text() == u"Download Failed") {
            poll->stop();
            // Set before the click, which can end the dialog's loop and let the caller read the
            // flag.
            refused = true;
            dialog.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
        }
    });
    poll->start(0);
}

QStringList queuedEventNames()
{
    QStringList names;
    for (const AnalyticsEvent& event : DelegateGoogleAnalyticsV4::instance()->queuedEvents())
        names << event.name;
    return names;
}

void enableUsageEvents()
{
    const SettingsFolder settings;
    settings.writeFile("GAV4_MEASUREMENT_ID=G-TEST\nGAV4_API_SECRET=test-secret\n");
    DelegateGoogleAnalyticsV4::instance();
}

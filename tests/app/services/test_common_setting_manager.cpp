#include "AnotherAccountsFlock.h"
#include "LongWait.h"
#include "OrdinaryUser.h"
#include "SettingsFolder.h"
#include "WatchedPipe.h"
#include "services/CommonSettingManager.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QtTest>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <latch>
#include <memory>
#include <optional>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>

#include <unistd.h>

namespace {

CommonSettingManager& store()
{
    return *CommonSettingManager::instance();
}

// What a key reads as, straight from the file.
QVariant fileValue(const QString& file, const QString& key)
{
    return QSettings(file, QSettings::IniFormat).value(key);
}

// One key of the store: how to read it through the store, what it reads when absent,
// how to write a value through the store and what that value reads back as.
struct KeyCase {
    const char* name;
    QString fileKey;
    std::function<QVariant()> get;
    QVariant absent;
    std::function<void()> set;
    QVariant written;
};

const QString kDevice = QStringLiteral("dmlkX2QzZTMmcGlk-MQ");

QList<KeyCase> keyCases()
{
    CommonSettingManager& s = store();
    const QStringList list{QStringLiteral("1920.1080.60"), QStringLiteral("3840.2160.30")};
    return {
        {"SoftwareLanguage", "SoftwareLanguage", [&] { return s.getSoftwareLanguage(); }, 0,
         [&] { s.setSoftwareLanguage(7); }, 7},
        {"AgreeUecImprovement", "AgreeUecImprovement", [&] { return s.getAgreeUecImprovement(); }, true,
         [&] { s.setAgreeUecImprovement(false); }, false},
        {"FirstExecuteProgram", "FirstExecuteProgram", [&] { return s.getFirstExecuteProgram(); }, true,
         [&] { s.setFirstExecuteProgram(false); }, false},
        {"UserUuid", "UserUuid", [&] { return s.getUserUuid(); }, QString(),
         [&] { s.setUserUuid(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}")); },
         QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}")},
        {"EndofServiceNotice", "EndofServiceNotice", [&] { return s.getEndofServiceNotice(); }, true,
         [&] { s.setEndofServiceNotice(false); }, false},
        {"GAV4_UUID", "GAV4_UUID", [&] { return s.getGAV4Uuid(); }, QString(),
         [&] { s.setGAV4Uuid(QStringLiteral("20260101120000123")); }, QStringLiteral("20260101120000123")},
        {"GAV4_ONE_DAY", "GAV4_ONE_DAY", [&] { return s.getGAV4OneDay(); }, QStringList(),
         [&] { s.setGAV4OneDay({QStringLiteral("20260101"), QStringLiteral("AppVersion")}); },
         QStringList{QStringLiteral("20260101"), QStringLiteral("AppVersion")}},
        {"debugSerial", "debugSerial", [&] { return s.getDebugSerial(); }, QStringList(),
         [&] { s.setDebugSerial({kDevice, kDevice}); }, QStringList{kDevice, kDevice}},
        {"debugMode", kDevice + "debugMode", [&] { return s.getDebugMode(kDevice); }, false,
         [&] { s.setDebugMode(kDevice, true); }, true},
        {"closeLinein", kDevice + "closeLinein", [&] { return s.getCloseLinein(kDevice); }, false,
         [&] { s.setCloseLinein(kDevice, true); }, true},
        {"_light_effect", kDevice + "_light_effect", [&] { return s.getLightEffect(kDevice); }, QString(),
         [&] { s.setLightEffect(kDevice, QStringLiteral("{\"mode\":2}")); }, QStringLiteral("{\"mode\":2}")},
        {"CUSTOM_EDID_LIST", "CUSTOM_EDID_LIST", [&] { return s.getCustomEdidList(); }, QStringList(),
         [&s, list] { s.setCustomEdidList(list); }, list},
        {"CUSTOM_EDID_VX48PRO_AUTO", "CUSTOM_EDID_VX48PRO_AUTO", [&] { return s.getCustomEdidVX48ProAuto(); },
         false, [&] { s.setCustomEdidVX48ProAuto(true); }, true},
    };
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes that reach past a number of bytes into any file fail while it lives, as on a disk
// that fills up: the write that crosses the limit is cut short and the next one fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = SIG_DFL;
};

void expectAbsentValues()
{
    for (const KeyCase& key : keyCases())
        QVERIFY2(key.get() == key.absent, key.name);
    QCOMPARE(store().isTestServer(), false);
    QCOMPARE(store().getGAV4MeasurementId(), QString());
    QCOMPARE(store().getGAV4ApiSecret(), QString());
}

}  // namespace

class TestCommonSettingManager : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_folder = std::make_unique<SettingsFolder>();
        // Failures of earlier cases are announced from the event loop: here, not in this case.
        QCoreApplication::sendPostedEvents(&store(), QEvent::MetaCall);
    }
    void cleanup() { m_folder.reset(); }

    void firstRunWritesExactlyTheFourDefaults()
    {
        store().initDefaults();
        QSettings file(m_folder->settingsFile(), QSettings::IniFormat);
        QCOMPARE(file.allKeys().size(), 4);
        QCOMPARE(file.value("SoftwareLanguage"), QVariant(0));
        QCOMPARE(file.value("AgreeUecImprovement").toBool(), true);
        QCOMPARE(file.value("FirstExecuteProgram").toBool(), true);
        QVERIFY(file.contains("UserUuid"));
        QCOMPARE(file.value("UserUuid").toString(), QString());
        QCOMPARE(store().getEndofServiceNotice(), true);
    }

    void existingFileIsLeftAsItIs()
    {
        m_folder->writeFile("");
        store().initDefaults();
        QCOMPARE(QFileInfo(m_folder->settingsFile()).size(), 0);
        expectAbsentValues();

        m_folder->writeFile("SoftwareLanguage=3\n");
        store().initDefaults();
        QCOMPARE(QSettings(m_folder->settingsFile(), QSettings::IniFormat).allKeys(), QStringList{"SoftwareLanguage"});
    }

    void missingFileGivesTheAbsentValues() { expectAbsentValues(); }

    // A write killed at the wrong moment leaves Qt's lock of the file and the write's folder of
    // copies. The start removes a lock that names no live process (the next write would wait
    // 30 s for Qt to take an empty one as stale) and the store's folders; a lock that a live
    // process holds stays, and so do the folders, which may be that process's. Whatever else
    // lies beside the file is the user's and stays, whatever its name.
    void theStartRemovesWhatAKilledWriteLeft_data()
    {
        QTest::addColumn<QByteArray>("lock");  // what the lock file holds, unless a live process holds it
        QTest::addColumn<bool>("live");  // this process holds the lock
        QTest::addColumn<bool>("removed");
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        QTest::newRow("empty lock") << QByteArray() << false << true;
        QTest::newRow("lock of a process that is gone")
            << "2147483646\nordwell\n" + host + "\n" + QSysInfo::machineUniqueId() + "\n" << false << true;
        QTest::newRow("lock a live process holds") << QByteArray() << true << false;
        // No process of another machine can be judged gone, however old its lock.
        QTest::newRow("lock of another machine") << QByteArray("4242\nordwell\nanother-host\nanother-machine\n") << false
                                                 << false;
    }

    void theStartRemovesWhatAKilledWriteLeft()
    {
        QFETCH(QByteArray, lock);
        QFETCH(bool, live);
        QFETCH(bool, removed);
        m_folder->writeFile("SoftwareLanguage=3\n");
        const QString file = m_folder->settingsFile();
        std::optional<QLockFile> holder;
        if (live) {
            holder.emplace(file + ".lock");
            QVERIFY(holder->tryLock(0));
        } else {
            writeFile(file + ".lock", lock);
            QFile left(file + ".lock");
            QVERIFY(left.open(QIODevice::ReadWrite));
            QVERIFY(left.setFileTime(QDateTime::currentDateTime().addSecs(-2 * 3600), QFileDevice::FileModificationTime));
        }
        // The store's: two marked folders with what a write leaves there, and one that a write
        // killed before it marked it.
        const QStringList storeFolders = {file + ".~ordwell-write-AbC123", file + ".~ordwell-write-x7Yq0Z",
                                          file + ".~ordwell-write-Qw3rTy"};
        for (const QString& folder : storeFolders)
            QVERIFY(QDir().mkpath(folder));
        writeFile(storeFolders[0] + "/made-by-ordwell", "");
        writeFile(storeFolders[0] + "/written", "SoftwareLanguage=");
        writeFile(storeFolders[1] + "/made-by-ordwell", "");
        writeFile(storeFolders[1] + "/next", "SoftwareLanguage=");
        // The user's, each with notes in it, however near its name or content comes.
        const QStringList usersFolders = {
            file + ".before",
            file + ".AbC123",
            file + ".~ordwell-write-N0tes1",  // no marker
            file + ".~ordwell-write-Dir0mk",  // a folder where the marker should be
            file + ".~ordwell-write-AbC1234",  // marked, seven letters
            file + "x.~ordwell-write-AbC123",  // marked, another file's name
            m_folder->filePath("elsewhere"),  // marked, reached through a link of the store's name
        };
        for (const QString& folder : usersFolders) {
            QVERIFY(QDir().mkpath(folder));
            writeFile(folder + "/notes.txt", "kept");
        }
        QVERIFY(QDir().mkpath(usersFolders[3] + "/made-by-ordwell"));
        for (const QString& folder : usersFolders.mid(4))
            writeFile(folder + "/made-by-ordwell", "");
        QVERIFY(QFile::link(usersFolders.last(), file + ".~ordwell-write-L1nk00"));
        const QStringList usersFiles = {file + ".backup", file + ".old123", file + ".x7Yq0Z",
                                        file + ".~ordwell-write-F1le00", file + "x.AbC123"};
        for (const QString& other : usersFiles)
            writeFile(other, "kept");

        store().initDefaults();
        for (const QString& folder : usersFolders)
            QVERIFY2(fileContents(folder + "/notes.txt") == "kept", qPrintable(folder));
        QVERIFY(QFileInfo(file + ".~ordwell-write-L1nk00").isSymLink());
        for (const QString& other : usersFiles)
            QVERIFY2(fileContents(other) == "kept", qPrintable(other));
        QCOMPARE(QFileInfo::exists(file + ".lock"), !removed);
        for (const QString& folder : storeFolders)
            QVERIFY2(QFileInfo::exists(folder) == !removed, qPrintable(folder));
        QCOMPARE(store().getSoftwareLanguage(), 3);
        if (!removed)
            return;
        store().setSoftwareLanguage(5);
        QCOMPARE(store().getSoftwareLanguage(), 5);
    }

    // The file holds the user's usage-statistics id: one made at the first run is the owner's
    // alone, whatever the umask lets through, and a rewrite keeps what the user set.
    void theFileIsReadableAsItsOwnerSetIt_data()
    {
        QTest::addColumn<int>("before");  // -1: no file yet
        QTest::addColumn<int>("after");
        QTest::newRow("made at the first run") << -1 << 0600;
        QTest::newRow("set by the user for the group") << 0640 << 0640;
        QTest::newRow("the owner's alone") << 0600 << 0600;
    }

    void theFileIsReadableAsItsOwnerSetIt()
    {
        QFETCH(int, before);
        const QByteArray file = QFile::encodeName(m_folder->settingsFile());
        if (before >= 0) {
            m_folder->writeFile("SoftwareLanguage=3\n");
            QCOMPARE(chmod(file.constData(), static_cast<mode_t>(before)), 0);
        }
        const mode_t umaskBefore = umask(0);
        store().initDefaults();
        store().setSoftwareLanguage(5);
        umask(umaskBefore);
        QCOMPARE(store().getSoftwareLanguage(), 5);
        struct stat status {};
        QCOMPARE(stat(file.constData(), &status), 0);
        QTEST(static_cast<int>(status.st_mode & 07777), "after");
    }

    // A settings file that is a link (to a folder of the user's own files) stays one: the new
    // content goes to the file it names, and nothing of the write is left there.
    void aLinkedSettingsFileStaysALink()
    {
        const QString target = m_folder->filePath("dotfiles/CommonSetting.ini");
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        writeFile(target, "SoftwareLanguage=3\n");
        QVERIFY(QDir().mkpath(QFileInfo(m_folder->settingsFile()).path()));
        QVERIFY(QFile::link(target, m_folder->settingsFile()));
        store().setSoftwareLanguage(5);
        QVERIFY(QFileInfo(m_folder->settingsFile()).isSymLink());
        QCOMPARE(fileValue(target, "SoftwareLanguage"), QVariant("5"));
        QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"CommonSetting.ini"});
    }

    void everySetterIsReadBackAtOnce()
    {
        for (const KeyCase& key : keyCases()) {
            key.set();
            QVERIFY2(key.get() == key.written, key.name);
            QVERIFY2(fileValue(m_folder->settingsFile(), key.fileKey) == key.written, key.name);
        }
    }

    // Storing what is already stored neither rewrites nor flushes the file: the note added
    // by hand survives, as it would not through a rewrite.
    void anUnchangedValueLeavesTheFileAlone()
    {
        for (const KeyCase& key : keyCases()) {
            key.set();
            const QByteArray noted = fileContents(m_folder->settingsFile()) + "; noted by hand\n";
            m_folder->writeFile(noted);
            key.set();
            QVERIFY2(fileContents(m_folder->settingsFile()) == noted, key.name);
        }
    }

    void perDeviceKeysDoNotLeakToOtherDevices()
    {
        const QString slashedId = QStringLiteral("a/b");
        store().setDebugMode(kDevice, true);
        store().setDebugMode(slashedId, true);
        QCOMPARE(store().getDebugMode(kDevice), true);
        QCOMPARE(store().getDebugMode(slashedId), true);
        QCOMPARE(store().getDebugMode(QStringLiteral("other")), false);
        QCOMPARE(store().getCloseLinein(kDevice), false);
        QCOMPARE(store().getLightEffect(kDevice), QString());
    }

    void testServerIsOnlyReadFromTheFile()
    {
        QCOMPARE(store().isTestServer(), false);
        m_folder->writeFile("isTestServer=true\n");
        QCOMPARE(store().isTestServer(), true);
    }

    void usageStatisticsKeysAreOnlyReadFromTheFile()
    {
        m_folder->writeFile("GAV4_MEASUREMENT_ID=G-TEST1\nGAV4_API_SECRET=s3cr3t\n");
        QCOMPARE(store().getGAV4MeasurementId(), QStringLiteral("G-TEST1"));
        QCOMPARE(store().getGAV4ApiSecret(), QStringLiteral("s3cr3t"));
    }

    void garbageValuesGiveQtsConversion()
    {
        m_folder->writeFile("SoftwareLanguage=seven\nFirstExecuteProgram=false\nAgreeUecImprovement=0\n"
                            "GAV4_ONE_DAY=20260101\n\x01\x02garbage line without equals\n[broken\n");
        QCOMPARE(store().getSoftwareLanguage(), 0);
        QCOMPARE(store().getFirstExecuteProgram(), false);
        QCOMPARE(store().getAgreeUecImprovement(), false);
        QCOMPARE(store().getGAV4OneDay(), QStringList{"20260101"});
        QCOMPARE(store().getDebugMode(kDevice), false);
    }

    // The store keeps no copy of its own: a value that could not be written is not read
    // back. The loss is reported once per run, however many writes fail; this runs before
    // any other case that fails a write, so the report is this case's.
    void aFileThatCannotBeWrittenIsReportedOnce()
    {
        store().setSoftwareLanguage(2);
        store().setUserUuid(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}"));
        QVERIFY(QFile::remove(m_folder->settingsFile()));
        QVERIFY(QDir().mkpath(m_folder->settingsFile()));
        const int language = store().getSoftwareLanguage();
        const QString uuid = store().getUserUuid();
        const bool agree = store().getAgreeUecImprovement();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot write the settings file "
                                                              + QRegularExpression::escape(m_folder->settingsFile())
                                                              + ": LAB_SETTINGS_NOT_A_FILE$"));
        store().setSoftwareLanguage(5);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        store().setUserUuid(QStringLiteral("{6ba7b810-9dad-11d1-80b4-00c04fd430c8}"));
        store().setAgreeUecImprovement(!agree);
        QCOMPARE(store().getSoftwareLanguage(), language);
        QCOMPARE(store().getUserUuid(), uuid);
        QCOMPARE(store().getAgreeUecImprovement(), agree);
    }

    // A run as root with another account's folders follows that account's link to a file of its
    // own, never to one of another account's (the system's password file): that is neither read
    // nor written, as what is no file; root's own links it follows as any. After the case that
    // sees the store's one warning.
    void asRootAnotherAccountsLinkIsFollowedOnlyToItsOwn_data()
    {
        QTest::addColumn<QString>("link");  // the link's owner
        QTest::addColumn<QString>("target");  // what it names
        QTest::addColumn<bool>("followed");
        QTest::newRow("another account's, to a file of its own") << "another's" << "another's file" << true;
        QTest::newRow("another account's, to a file of root's") << "another's" << "root's file" << false;
        QTest::newRow("another account's, into a folder that is not there") << "another's" << "no folder" << false;
        QTest::newRow("root's own, to another account's file") << "root's" << "another's file" << true;
    }

    void asRootAnotherAccountsLinkIsFollowedOnlyToItsOwn()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(bool, followed);
        if (!OrdinaryUser::testRunsAsRoot())
            QSKIP("only root follows another account's link");
        constexpr uid_t kAnotherAccount = 47101;
        const QString named = m_folder->filePath(target == "no folder" ? "missing/shadow" : "elsewhere/shadow");
        if (target != "no folder") {
            QVERIFY(QDir().mkpath(QFileInfo(named).path()));
            writeFile(named, "SoftwareLanguage=3\n");
        }
        if (target == "another's file")
            QCOMPARE(::chown(QFile::encodeName(named).constData(), kAnotherAccount, kAnotherAccount), 0);
        QVERIFY(QDir().mkpath(QFileInfo(m_folder->settingsFile()).path()));
        QVERIFY(QFile::link(named, m_folder->settingsFile()));
        if (link == "another's")
            QCOMPARE(::lchown(QFile::encodeName(m_folder->settingsFile()).constData(), kAnotherAccount, kAnotherAccount),
                     0);
        QCOMPARE(store().getSoftwareLanguage(), followed ? 3 : 0);
        store().setSoftwareLanguage(5);
        if (target == "no folder")
            QVERIFY(!QFileInfo::exists(QFileInfo(named).path()));
        else
            QCOMPARE(fileValue(named, "SoftwareLanguage"), QVariant(followed ? "5" : "3"));
        QVERIFY(QFileInfo(m_folder->settingsFile()).isSymLink());
    }

    void unreadableFileGivesTheAbsentValues()
    {
        // A folder where the file should be cannot be read, not even by root.
        QVERIFY(QDir().mkpath(m_folder->settingsFile()));
        store().initDefaults();
        expectAbsentValues();
        store().setSoftwareLanguage(4);
        QCOMPARE(store().getSoftwareLanguage(), 0);
    }

    // A full disk cuts Qt's own write short, and Qt then puts the cut copy in the file's place
    // and reports success: the other keys would be lost with it.
    void aWriteThatCannotCompleteLeavesThePreviousFileWhole_data()
    {
        QTest::addColumn<int>("timings");  // entries of the list that does not fit
        // Qt writes through a buffer of 16 KiB: a file within it fails only as it is closed.
        QTest::newRow("a file within Qt's write buffer") << 300;
        QTest::newRow("a file beyond Qt's write buffer") << 3000;
    }

    void aWriteThatCannotCompleteLeavesThePreviousFileWhole()
    {
        QFETCH(int, timings);
        const QString file = m_folder->settingsFile();
        const QString uuid = QStringLiteral("20260101120000123");
        store().initDefaults();
        store().setSoftwareLanguage(3);
        store().setFirstExecuteProgram(false);
        store().setGAV4Uuid(uuid);
        store().setCustomEdidList({QStringLiteral("1920.1080.60")});
        const QByteArray previous = fileContents(file);
        const QStringList timingList(timings, QStringLiteral("3840.2160.30"));
        QSignalSpy failures(&store(), &CommonSettingManager::saveFailed);
        {
            // Room for the lock and the file as it is, not for the list.
            const FileSizeLimit fullDisk(previous.size() + 200);
            store().setCustomEdidList(timingList);
        }
        QCOMPARE(fileContents(file), previous);
        QCOMPARE(store().getCustomEdidList(), QStringList{QStringLiteral("1920.1080.60")});
        QCOMPARE(store().getSoftwareLanguage(), 3);
        QCOMPARE(store().getFirstExecuteProgram(), false);
        QCOMPARE(store().getGAV4Uuid(), uuid);
        QTRY_COMPARE_WITH_TIMEOUT(failures.size(), 1, kLongWaitMs);
        QCOMPARE(failures.first().at(0).toString(), file);
        QCOMPARE(failures.first().at(1).toString(), QStringLiteral("LAB_SETTINGS_INCOMPLETE"));

        store().setCustomEdidList(timingList);
        QCOMPARE(store().getCustomEdidList(), timingList);
        QCOMPARE(store().getGAV4Uuid(), uuid);
        QCOMPARE(QFileInfo(file).dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList({QStringLiteral("CommonSetting.ini"), QStringLiteral("CommonSetting.ini.lock.guard")}));
        QCOMPARE(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }

    // Qt's cache of the file takes it for unchanged while its size and time are: rewrites of
    // the same size in quick succession must still be read back.
    void rewritesOfTheSameSizeAreReadBackAtOnce()
    {
        for (int round = 0; round < 10; ++round) {
            for (int language = 0; language < 10; ++language) {
                store().setSoftwareLanguage(language);
                QCOMPARE(store().getSoftwareLanguage(), language);
            }
        }
    }

    // Qt's lock is a regular file; anything else at its name made every write wait for ever,
    // and reading a named pipe there held the start.
    void whatCannotBeALockIsRemovedAtStart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty folder") << "empty folder";
        QTest::newRow("named pipe") << "named pipe";
        QTest::newRow("dangling link") << "dangling link";
    }

    void whatCannotBeALockIsRemovedAtStart()
    {
        QFETCH(QString, kind);
        m_folder->writeFile("SoftwareLanguage=3\n");
        const QString lock = m_folder->settingsFile() + ".lock";
        std::optional<WatchedPipe> pipe;
        if (kind == "empty folder") {
            QVERIFY(QDir().mkpath(lock));
        } else if (kind == "named pipe") {
            pipe.emplace(lock);
            QVERIFY(pipe->made());
        } else {
            QVERIFY(QFile::link(m_folder->settingsFile() + ".gone", lock));
        }
        store().initDefaults();
        QVERIFY(!QFileInfo(lock).exists());
        QVERIFY(!QFileInfo(lock).isSymLink());
        if (pipe)
            QVERIFY(!pipe->opened());
        store().setSoftwareLanguage(5);
        QCOMPARE(store().getSoftwareLanguage(), 5);
    }

    // A folder at the lock's name is not the store's to empty: one with the user's notes in it
    // stays whole, and a write says why it cannot take its lock.
    void aFolderAtTheLocksNameKeepsWhatIsInIt()
    {
        m_folder->writeFile("SoftwareLanguage=3\n");
        const QString lock = m_folder->settingsFile() + ".lock";
        QVERIFY(QDir().mkpath(lock));
        writeFile(lock + "/notes.txt", "kept");
        QSignalSpy failures(&store(), &CommonSettingManager::saveFailed);
        store().initDefaults();
        store().setSoftwareLanguage(5);
        QCOMPARE(fileContents(lock + "/notes.txt"), QByteArray("kept"));
        QCOMPARE(store().getSoftwareLanguage(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(failures.size(), 1, kLongWaitMs);
        QCOMPARE(failures.first().at(1).toString(),
                 lock + ": LAB_LOCK_FOLDER (" + QString::fromLocal8Bit(std::strerror(ENOTEMPTY)) + ")");
    }

    // A settings file that is a link: Qt writes the file it names, so a killed write left its
    // folder beside that file, and the next start removes it there.
    void aKilledWritesFolderBesideTheLinkedFileIsRemoved()
    {
        const QString target = m_folder->filePath("dotfiles/CommonSetting.ini");
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        writeFile(target, "SoftwareLanguage=3\n");
        QVERIFY(QDir().mkpath(QFileInfo(m_folder->settingsFile()).path()));
        QVERIFY(QFile::link(target, m_folder->settingsFile()));
        const QString leftover = target + ".~ordwell-write-AbC123";
        QVERIFY(QDir().mkpath(leftover));
        writeFile(leftover + "/made-by-ordwell", "");
        writeFile(leftover + "/next", "SoftwareLanguage=");
        store().initDefaults();
        QVERIFY(!QFileInfo::exists(leftover));
        QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"CommonSetting.ini"});
        QCOMPARE(store().getSoftwareLanguage(), 3);
    }

    // A lock left by a write that is gone is taken over where the user may remove it but not
    // write it (a run as root with the user's folders left it, or it is read-only): every
    // write waited 1 s on it and failed. A live lock still fails the write, and stays, however
    // old: one the user cannot read (root's, 0600) was taken for stale by its age, two
    // writers on one file. Owner and mode decide nothing for root, so the write runs as a
    // user who is not root.
    void aStaleLockTheUserCannotWriteIsTakenOver_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QStringList>("lines");
        const QStringList refused = {"failed:LAB_SETTINGS_LOCKED", "language:3"};
        QTest::newRow("left by root, 0644") << "gone, root's, 0644" << QStringList{"language:5"};
        QTest::newRow("left by root, 0600") << "gone, root's, 0600" << QStringList{"language:5"};
        QTest::newRow("the user's, 0444") << "gone, the user's" << QStringList{"language:5"};
        QTest::newRow("held by another run of the user's") << "live, the user's" << refused;
        QTest::newRow("held by a run as root, 0600, two hours old") << "live, root's" << refused;
    }

    void aStaleLockTheUserCannotWriteIsTakenOver()
    {
        QFETCH(QString, holder);
        if (holder.contains("root's") && !OrdinaryUser::testRunsAsRoot())
            QSKIP("only root can leave a lock of root's");
        OrdinaryUser user;
        REQUIRE_ORDINARY_USER(user);
        QVERIFY(user.makeFolder("config/Ordwell"));
        const QString file = user.filePath("config/Ordwell/CommonSetting.ini");
        writeFile(file, "SoftwareLanguage=3\n");
        QVERIFY(user.give(file));
        const QString lock = file + ".lock";
        QProcess otherRun;
        std::optional<QLockFile> rootsRun;
        if (holder == "live, the user's") {
            user.start(otherRun, {"hold", lock});
            QVERIFY2(otherRun.waitForStarted(), qPrintable(OrdinaryUser::failureOf(otherRun)));
            QVERIFY(otherRun.waitForReadyRead(-1));
            QCOMPARE(otherRun.readLine(), QByteArray("held:1\n"));
        } else if (holder == "live, root's") {
            rootsRun.emplace(lock);
            QVERIFY(rootsRun->tryLock(0));
            QFile left(lock);
            QVERIFY(left.open(QIODevice::ReadWrite));
            QVERIFY(left.setFileTime(QDateTime::currentDateTime().addSecs(-2 * 3600), QFileDevice::FileModificationTime));
            QCOMPARE(::chmod(QFile::encodeName(lock).constData(), 0600), 0);
        } else {
            const bool usersOwn = holder == "gone, the user's";
            QVERIFY(user.leaveStaleLock(lock, usersOwn ? 0444 : holder.endsWith("0600") ? 0600 : 0644, usersOwn));
        }
        const OrdinaryUser::Run run = user.run({"write", "5"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.failure));
        QTEST(run.lines, "lines");
        QCOMPARE(QFileInfo::exists(lock), holder.startsWith("live"));
        otherRun.closeWriteChannel();
        QVERIFY(otherRun.state() == QProcess::NotRunning || otherRun.waitForFinished(-1));
    }

    // Another account that can open the user's folders (a first start made them 0755) held
    // the kernel's lock of the settings folder, and every write waited and failed as "another
    // program holds its lock". The guard beside the lock is the user's alone; one another
    // account put at its name is named.
    void anotherAccountCannotShutTheUserOut_data()
    {
        QTest::addColumn<QString>("held");  // in the user's folders
        QTest::addColumn<QString>("guard");  // what lies at the guard's name: "made" by a write, or its mode
        QTest::addColumn<QString>("blocked");  // what the failure says lies at the guard's name; empty: none
        const QString guard = "config/Ordwell/CommonSetting.ini.lock.guard";
        QTest::newRow("the settings folder") << "config/Ordwell" << "made" << QString();
        QTest::newRow("the guard's name") << guard << "made" << QString();
        QTest::newRow("another account's file at the guard's name") << guard << "another account's"
                                                                   << "LAB_LOCK_ANOTHER_ACCOUNTS_FILE";
        QTest::newRow("the user's guard, 0604") << guard << "0604" << "LAB_LOCK_FILE_OTHERS_CAN_OPEN";
    }

    void anotherAccountCannotShutTheUserOut()
    {
        QFETCH(QString, held);
        QFETCH(QString, guard);
        QFETCH(QString, blocked);
        if (!AnotherAccountsFlock::available())
            QSKIP("only root can run a process as another account");
        OrdinaryUser user;
        REQUIRE_ORDINARY_USER(user);
        QVERIFY(user.makeFolder("config/Ordwell"));
        QVERIFY(AnotherAccountsFlock::openToEveryone(
            {QFileInfo(user.filePath("home")).path(), user.filePath("config"), user.filePath("config/Ordwell")}));
        QCOMPARE(user.run({"write", "3"}).lines, QStringList{"language:3"});
        held = user.filePath(held);
        QVERIFY(guard != "another account's" || AnotherAccountsFlock::leaveFileAt(held));
        QVERIFY(!guard.startsWith('0') || ::chmod(QFile::encodeName(held).constData(), mode_t(guard.toInt(nullptr, 8))) == 0);
        const AnotherAccountsFlock anotherAccount(held);
        QCOMPARE(anotherAccount.held(), held.endsWith("Ordwell") || guard != "made");
        const OrdinaryUser::Run run = user.run({"write", "5"});
        QCOMPARE(run.exitCode, 0);
        if (blocked.isEmpty())
            QCOMPARE(run.lines, QStringList{"language:5"});
        else
            QCOMPARE(run.lines, QStringList({"failed:" + held + ": " + blocked, "language:3"}));
    }

    // A writer holds the lock for the few milliseconds of one write: a write that meets it
    // waits up to 1 s for it to go. The holder lets go half a second into the wait, which a
    // wait cut short has given up before.
    void aLockLetGoWithinTheWaitLetsTheWriteThrough()
    {
        m_folder->writeFile("SoftwareLanguage=3\n");
        QLockFile writer(m_folder->settingsFile() + ".lock");
        QVERIFY(writer.tryLock(0));
        std::latch writing(2);
        std::thread letGo([&] {
            writing.arrive_and_wait();
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            writer.unlock();
        });
        QSignalSpy failures(&store(), &CommonSettingManager::saveFailed);
        writing.arrive_and_wait();
        store().setSoftwareLanguage(5);
        letGo.join();
        QCOMPARE(store().getSoftwareLanguage(), 5);
        QCoreApplication::sendPostedEvents(&store(), QEvent::MetaCall);
        QCOMPARE(failures.size(), 0);
    }

    // A fresh lock of another machine (a shared home folder) cannot be judged stale; the write
    // gives up after a short wait (Qt's own waited 32 s) and leaves the file as it is.
    void aLockHeldElsewhereFailsTheWrite()
    {
        m_folder->writeFile("SoftwareLanguage=3\n");
        writeFile(m_folder->settingsFile() + ".lock", "4242\nordwell\nanother-host\nanother-machine\n");
        QSignalSpy failures(&store(), &CommonSettingManager::saveFailed);
        store().setSoftwareLanguage(5);
        QCOMPARE(store().getSoftwareLanguage(), 3);
        QCOMPARE(fileContents(m_folder->settingsFile()), QByteArray("SoftwareLanguage=3\n"));
        QTRY_COMPARE_WITH_TIMEOUT(failures.size(), 1, kLongWaitMs);
        QCOMPARE(failures.first().at(1).toString(), QStringLiteral("LAB_SETTINGS_LOCKED"));
    }

    // Opening a named pipe waits for a writer: at the settings file's place it held the start.
    void aSettingsFileThatIsAPipeIsNeitherReadNorWritten()
    {
        const WatchedPipe pipe(m_folder->settingsFile());
        QVERIFY(pipe.made());
        QSignalSpy failures(&store(), &CommonSettingManager::saveFailed);
        store().initDefaults();
        expectAbsentValues();
        store().setSoftwareLanguage(4);
        QCOMPARE(store().getSoftwareLanguage(), 0);
        QVERIFY(!pipe.opened());
        QTRY_COMPARE_WITH_TIMEOUT(failures.size(), 1, kLongWaitMs);
        QCOMPARE(failures.first().at(1).toString(), QStringLiteral("LAB_SETTINGS_NOT_A_FILE"));
        QVERIFY(!QFileInfo(m_folder->settingsFile()).isFile());
    }

    // Qt reads the organisation's file beside the application's, and the system's two: a named
    // pipe at any of them held the start in its read.
    void noOtherSettingsFileIsOpened_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("the user's organisation file") << "Ordwell.ini";
        QTest::newRow("the system's file") << "system/Ordwell/CommonSetting.ini";
        QTest::newRow("the system's organisation file") << "system/Ordwell.ini";
    }

    void noOtherSettingsFileIsOpened()
    {
        QFETCH(QString, file);
        const WatchedPipe pipe(m_folder->filePath(file));
        QVERIFY(pipe.made());
        store().initDefaults();
        QCOMPARE(store().getAgreeUecImprovement(), true);
        store().setSoftwareLanguage(4);
        QCOMPARE(store().getSoftwareLanguage(), 4);
        QVERIFY(!pipe.opened());
    }

private:
    std::unique_ptr<SettingsFolder> m_folder;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestCommonSettingManager)
#include "test_common_setting_manager.moc"

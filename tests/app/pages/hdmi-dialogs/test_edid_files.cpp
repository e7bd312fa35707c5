/*
 * Imports and exports EDID files against one simulated VX18 card and checks the outcome, the boxes
 * shown, the file and the card together. The card is opened once in initTestCase() and its
 * controller serves every case, while init() brings the bench back to the kept state. Each case
 * sets up a scripted file chooser and a ModalRecorder before it calls EdidFiles, so that both the
 * file dialog and a message box find an answer.
 */
#include "AppBench.h"
#include "BenchStates.h"
#include "HdmiDialogFixture.h"
#include "LongWait.h"
#include "ScriptedFileChooser.h"
#include "SettingsFolder.h"

#include "pages/hdmi-dialogs/EdidFiles.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/CallLog.h"
#include "sim/FaultPlan.h"

#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace HdmiDialogFixture;
using nlohmann::json;

namespace {

constexpr auto kSerial = "V18E1";
const QString kSet = QStringLiteral("ks.property.set");

// Flips the lowest bit of one byte and leaves the checksums alone. Bytes 127 and 255 are the
// checksum bytes of blocks 0 and 1, so each damages its own block's sum and leaves the other block
// valid.
QByteArray damaged(int byte)
{
    QByteArray image = bytesOf(validImage());
    image[byte] = char(image[byte] ^ 0x01);
    return image;
}

// The header changed and the checksum made right again: only the header tells it apart.
QByteArray wrongHeader()
{
    Bytes image = validImage();
    // Byte 1 lies in the fixed EDID header 00 FF FF FF FF FF FF 00, where it has to be FF.
    image[1] = 0x00;
    fixChecksums(image);
    return bytesOf(image);
}

} // namespace

class TestEdidFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_catalogues.install(LanguageCatalogues::English);
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        // The device appears some time after initSdk(), and the lookup of the first key below
        // needs it to be listed.
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), 1, kLongWaitMs);
        const QString id = AppBench::deviceMap().keys().value(0);
        const TorvModel* card = findTorvModel(TORV_DEVICE_VX18);
        QVERIFY(card);
        QString key = card->identity.controllerKey;
        m_controller = UtilityToolSdkManager::instance()->openDevice(key, id, QString());
        QVERIFY(m_controller);
        // Kept last, once the card is open, since this is the state every case starts from.
        m_states.keep(m_bench.bench());
    }

    void init()
    {
        // QtTest calls init() before each data row, so an image imported by one row is not what
        // the next one starts with.
        m_states.restore(m_bench.bench());
    }

    void importsWhatTheFileHolds_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("sent");  // empty: nothing reaches the card
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("endsDialog");
        // Differs from the image the card holds, so a successful import can be told from one that
        // changed nothing.
        const QByteArray valid = bytesOf(validImage());
        const QString loaded = QStringLiteral("DlgEDIDMessageBox: Resolution loaded successfully.");
        const QString failed = QStringLiteral("DlgEDIDMessageBox: Sorry, failed to load due to an unknown error.");
        QTest::addRow("256 bytes") << valid << valid << loaded << true;
        // Only the first 256 bytes count: the card gets the valid image and the trailing filler is
        // dropped, here and in the 384-byte row.
        QTest::addRow("257 bytes") << valid + QByteArray(1, '\x5a') << valid << loaded << true;
        QTest::addRow("384 bytes") << valid + QByteArray(128, '\x5a') << valid << loaded << true;
        // A file that is too short is reported with its size and leaves the dialog open, so the
        // user can pick another.
        QTest::addRow("255 bytes") << valid.left(255) << QByteArray()
                                   << QStringLiteral("DlgEDIDMessageBox: The file holds 255 bytes; an EDID needs 256.")
                                   << false;
        QTest::addRow("128 bytes") << valid.left(128) << QByteArray()
                                   << QStringLiteral("DlgEDIDMessageBox: The file holds 128 bytes; an EDID needs 256.")
                                   << false;
        // From here on the size is right but the content is not: the message is the general one
        // and the dialog ends, although nothing was sent.
        QTest::addRow("wrong header") << wrongHeader() << QByteArray() << failed << true;
        QTest::addRow("block 0 checksum") << damaged(127) << QByteArray() << failed << true;
        QTest::addRow("block 1 checksum") << damaged(255) << QByteArray() << failed << true;
    }

    void importsWhatTheFileHolds()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, sent);
        QFETCH(QString, box);
        QFETCH(bool, endsDialog);
        // Read before the import, as the reference for the rows in which the card must stay
        // unchanged.
        const QByteArray before = cardImage();
        ScriptedFileChooser chooser;
        chooser.answer(writeFile(QStringLiteral("in.bin"), file));
        ModalRecorder boxes;
        QDialog dialog;
        const EdidFiles::ImportOutcome outcome = EdidFiles::importEDIDFile(&dialog, m_controller);
        QCOMPARE(boxes.boxes, QStringList{box});
        QCOMPARE(EdidFiles::endsDialog(outcome), endsDialog);
        QCOMPARE(cardImage(), sent.isEmpty() ? before : sent);
        // An accepted image reaches the card as two property sets; a refused file must cause none,
        // not even a partial write.
        QCOMPARE(writes(m_bench.bench(), kSerial, {kSet}).size(), sent.isEmpty() ? 0 : 2);
        QCOMPARE(chooser.requests().size(), 1);
        QCOMPARE(chooser.requests().at(0).kind, ScriptedFileChooser::Request::Kind::Open);
        verifyImportRequest(chooser.requests().at(0));
    }

    // Only a regular file is opened: opening a named pipe waits until something writes to it.
    // The test holds the pipe's other end, so a build that opens it anyway reads it as an
    // empty file and fails instead of hanging.
    void importOpensOnlyARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("character device") << "device";
        QTest::newRow("folder") << "folder";
    }

    void importOpensOnlyARegularFile()
    {
        QFETCH(QString, kind);
        // The "device" row takes neither branch below and keeps this path, a character device that
        // never reaches an end of file.
        QString path = QStringLiteral("/dev/zero");
        int otherEnd = -1;
        if (kind == QLatin1String("pipe")) {
            path = m_files.filePath(QStringLiteral("pipe.bin"));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            // Opened for reading and writing, the pipe has its writer at once, so on Linux neither
            // this call nor a later reader's open waits for a peer.
            otherEnd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK);
            QVERIFY(otherEnd >= 0);
        } else if (kind == QLatin1String("folder")) {
            path = m_files.filePath(QStringLiteral("folder.bin"));
            QVERIFY(QDir().mkpath(path));
        }
        ScriptedFileChooser chooser;
        chooser.answer(path);
        ModalRecorder boxes;
        QDialog dialog;
        const EdidFiles::ImportOutcome outcome = EdidFiles::importEDIDFile(&dialog, m_controller);
        // Closed only after the import, which needs the other end held throughout; -1 means the
        // row had no pipe.
        if (otherEnd >= 0)
            ::close(otherEnd);
        QCOMPARE(outcome, EdidFiles::ImportOutcome::CannotOpen);
        QVERIFY(!EdidFiles::endsDialog(outcome));
        QCOMPARE(boxes.boxes, QStringList{});
        QCOMPARE(calls(m_bench.bench(), kSerial), QStringList{});
    }

    // The file gets exactly the card's image, and no box is shown.
    void exportWritesTheCardsImage()
    {
        ScriptedFileChooser chooser;
        // The file already has other content, so the comparison with the card's image also shows
        // that nothing of the old text is left.
        const QString path = writeFile(QStringLiteral("out.bin"), "an older file");
        chooser.answer(path);
        ModalRecorder boxes;
        QDialog dialog;
        QCOMPARE(EdidFiles::exportEDIDFile(&dialog, m_controller), EdidFiles::ExportOutcome::Saved);
        QCOMPARE(boxes.boxes, QStringList{});
        const QByteArray saved = fileContent(path);
        QCOMPARE(saved, cardImage());
        verifyExport(saved, chooser.requests().at(0));
    }

    // A read that fails leaves the user's file byte for byte and says so.
    void failedExportLeavesTheFile()
    {
        ScriptedFileChooser chooser;
        const QString path = writeFile(QStringLiteral("kept.bin"), "an older file");
        chooser.answer(path);
        // Arms one failure for the card's next property read, which the export needs for its
        // image.
        m_bench.bench().faults().failNext(kSerial, "ks.property.get", 1, {});
        ModalRecorder boxes;
        QDialog dialog;
        QCOMPARE(EdidFiles::exportEDIDFile(&dialog, m_controller), EdidFiles::ExportOutcome::Failed);
        QCOMPARE(boxes.boxes, QStringList{QStringLiteral("DlgEDIDMessageBox: The EDID could not be saved.")});
        // Holds only if the target is not truncated before the read has succeeded.
        QCOMPARE(fileContent(path), QByteArray("an older file"));
    }

    void cancelledChooserDoesNothing()
    {
        ScriptedFileChooser chooser;
        // An empty path is what a cancelled file dialog returns; one answer is for the import, the
        // other for the export.
        chooser.answer(QString());
        chooser.answer(QString());
        ModalRecorder boxes;
        QDialog dialog;
        QCOMPARE(EdidFiles::importEDIDFile(&dialog, m_controller), EdidFiles::ImportOutcome::Cancelled);
        QCOMPARE(EdidFiles::exportEDIDFile(&dialog, m_controller), EdidFiles::ExportOutcome::Cancelled);
        QCOMPARE(boxes.boxes, QStringList{});
        QCOMPARE(calls(m_bench.bench(), kSerial), QStringList{});
    }

private:
    Sim::BenchDevice& device() const { return *m_bench.bench().device(kSerial); }

    // Taken from the simulated device's own state and not through m_controller, so the expected
    // image does not depend on the code being tested.
    QByteArray cardImage() const { return bytesOf(fromHex(device().state()["edid"]["image"].get<std::string>())); }

    QString writeFile(const QString& name, const QByteArray& content) const
    {
        return writeTestFile(m_files.filePath(name), content);
    }

    // Members are built in this order and destroyed in reverse, so the settings folder and
    // catalogues exist before the bench and outlast it.
    SettingsFolder m_folder;
    LanguageCatalogues m_catalogues;
    // Exactly one device, which is the count initTestCase() waits for.
    AppBench m_bench{{{"VX18", kSerial}}, AppBench::Time::Virtual};
    QTemporaryDir m_files;
    UtilityToolSdkManager::CaptureController* m_controller = nullptr;
    BenchStates m_states;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestEdidFiles)
#include "test_edid_files.moc"

/*
 * Gives the dialog tests their EDID images, readers of what a dialog shows, filters over the
 * bench's call log, and a check that an open box ends with its dialog. An image starts as
 * TimingSpecs, which descriptor turns into timing bytes and edidImage places in blocks before the
 * checksums are set. The call filters see what the bench has logged since the log was last
 * cleared, so a test clears it before the step it measures. ModalRecorder answers boxes from a
 * timer while the code that opened them is still waiting.
 */
#include "HdmiDialogFixture.h"

#include "DialogParts.h"

#include "EdidDecode.h"
#include "EdidImageBuilder.h"

#include "AppBench.h"
#include "HeldFileChooser.h"
#include "ManualProgramTime.h"
#include "ModelSets.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "pages/hdmi-dialogs/DlgEDIDMessageBox.h"
#include "pages/hdmi-dialogs/HdmiDialogRow.h"
#include "shell/LanguageCatalogues.h"
#include "widgets/DlgWaitingMessageBox.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/CallLog.h"
#include "sim/CallRecord.h"
#include "sim/protocols/CardPropertyCall.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <optional>

namespace HdmiDialogFixture {

namespace {

// Blanking per timing, so that the pixel clock in 10 kHz units comes out whole.
struct Blanking {
    // The first two numbers are the look-up key; the other two are the pixels per line and the
    // lines per frame that are added to the picture.
    int width;
    int height;
    int horizontal;
    int vertical;
};
constexpr Blanking kBlankings[] = {{1920, 1080, 280, 45}, {3840, 2160, 560, 90}, {2560, 1440, 160, 60},
                                   {1280, 720, 370, 30},  {2560, 1080, 160, 45}, {3440, 1440, 160, 60}};

// AMD's FreeSync vendor block, 48 to 120 Hz.
const Bytes kFreeSyncBlock = {0x68, 0x1A, 0x00, 0x00, 0x01, 0x01, 0x30, 0x78, 0x00};
// An EDID image is made of 128-byte blocks, and the last byte of each makes the block's sum a
// multiple of 256.
constexpr std::size_t kBlock = 128;

} // namespace

void startInEnglish(const SettingsFolder& folder, LanguageCatalogues& catalogues)
{
    folder.writeFile("GAV4_MEASUREMENT_ID=G-TEST1\nGAV4_API_SECRET=secret\nAgreeUecImprovement=true\n"
                     "FirstExecuteProgram=true\n");
    catalogues.install(LanguageCatalogues::English);
}

// The image must be a whole number of blocks, since each pass reads and writes a full 128 bytes
// from its start.
void fixChecksums(Bytes& image)
{
    for (std::size_t start = 0; start < image.size(); start += kBlock) {
        unsigned sum = 0;
        for (std::size_t index = start; index < start + kBlock - 1; ++index)
            sum += image[index];
        // A sum of 300 leaves 44, so the byte is 212 and the block adds up to 512. The outer
        // remainder turns 256 into 0 when the sum is already a multiple.
        image[start + kBlock - 1] = static_cast<std::uint8_t>((256 - sum % 256) % 256);
    }
}

// The size alone picks the blanking; the refresh rate only scales the clock. A size missing from
// the table stops the run, so a new TimingSpec size needs a row there first.
Bytes descriptor(const TimingSpec& timing)
{
    for (const Blanking& blanking : kBlankings) {
        if (blanking.width == timing.width && blanking.height == timing.height) {
            const int total = (timing.width + blanking.horizontal) * (timing.height + blanking.vertical);
            // 1920x1080 at 60 Hz has 2200 x 1125 = 2475000 pixels a frame and gives 14850. The
            // product is taken in 64 bits because 3840x2160 at 240 Hz would pass the range of int.
            const auto clock = static_cast<std::uint32_t>(static_cast<long long>(total) * timing.hz / 10000);
            return EdidImageBuilder::detailedTiming(clock, static_cast<std::uint32_t>(timing.width),
                                                    static_cast<std::uint32_t>(blanking.horizontal),
                                                    static_cast<std::uint32_t>(timing.height),
                                                    static_cast<std::uint32_t>(blanking.vertical));
        }
    }
    qFatal("no blanking for %dx%d", timing.width, timing.height);
}

Bytes edidImage(const QList<TimingSpec>& timings, int widthCm, int heightCm, bool vrr)
{
    EdidImageBuilder builder;
    // The builder's own first timing would stand in for an empty list.
    for (int slot : {0, 1})
        builder.baseDescriptor(slot, Bytes(18, 0));
    // The base block takes the first two timings and the CTA extension the rest, in list order, so
    // a third timing is the first one in the extension.
    for (int slot = 0; slot < timings.size(); ++slot) {
        if (slot < 2)
            builder.baseDescriptor(slot, descriptor(timings.at(slot)));
        else
            builder.ctaDescriptor(descriptor(timings.at(slot)));
    }
    if (vrr)
        builder.ctaDataBlock(kFreeSyncBlock);
    Bytes image = builder.build();
    // Bytes 21 and 22 of the base block hold the screen size in centimetres, one byte each, so a
    // size has to stay within 255.
    image[21] = static_cast<std::uint8_t>(widthCm);
    image[22] = static_cast<std::uint8_t>(heightCm);
    // Has to come after the two size bytes are changed, which would otherwise leave the base
    // block's checksum wrong.
    fixChecksums(image);
    return image;
}

Bytes validImage()
{
    return edidImage({k1080p60, k720p60}, 53, 30);
}

Bytes fromHex(const std::string& text)
{
    return EdidImageBuilder::hex(text.c_str());
}

QByteArray bytesOf(const Bytes& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.data()), qsizetype(image.size()));
}

QString timingText(const TimingSpec& timing)
{
    // The program's own helper makes the text, so expected lists follow its format rather than
    // repeat it.
    return EdidDialogHelpers::timingText(
        Timing(KYTSDK::KytResolution(timing.width, timing.height), KYTSDK::KytFrameRate(timing.hz, 1)));
}

namespace Views {

QPushButton* slotButton(const QWidget& dialog, int slot)
{
    return DialogParts::part<QPushButton>(dialog, QStringLiteral("btnExtEDID_%1").arg(slot));
}

QStringList slotTexts(const QWidget& dialog)
{
    QStringList texts;
    for (int slot = 0; slot < 5; ++slot)
        texts << slotButton(dialog, slot)->text();
    return texts;
}

QStringList listTexts(const QWidget& dialog)
{
    QStringList texts;
    const auto* list = DialogParts::part<QListWidget>(dialog, QStringLiteral("listWidgetAllExtEDID"));
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

void clickRow(QWidget& dialog, int row)
{
    auto* list = DialogParts::part<QListWidget>(dialog, QStringLiteral("listWidgetAllExtEDID"));
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

QStringList textsOf(const QList<TimingSpec>& timings)
{
    QStringList texts;
    for (const TimingSpec& timing : timings)
        texts << timingText(timing);
    return texts;
}

QStringList comboTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int entry = 0; entry < combo->count(); ++entry)
        texts << combo->itemText(entry);
    return texts;
}

// Expects a spy on QDialog::finished and gives one number per emission, so a list of just 1 shows
// both the result and that the dialog ended once.
QList<int> results(const QSignalSpy& finished)
{
    QList<int> ended;
    for (const QList<QVariant>& arguments : finished)
        ended << arguments.at(0).toInt();
    return ended;
}

// Hidden boxes can remain children of the dialog, so only the visible ones are counted.
int visibleWaitingBoxes(const QWidget& dialog)
{
    int shown = 0;
    for (const auto* box : dialog.findChildren<DlgWaitingMessageBox*>())
        shown += box->isVisible() ? 1 : 0;
    return shown;
}

// Tries both close buttons, Escape and the window's own close in turn. It checks nothing itself;
// the caller looks at what became of the dialog.
void tryEveryClose(QDialog& dialog)
{
    DialogParts::part<QPushButton>(dialog, QStringLiteral("btnClose"))->click();
    DialogParts::part<QPushButton>(dialog, QStringLiteral("btnCloseDialog"))->click();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
}

} // namespace Views

// Keeps the log's order and its repeats, unlike writeKinds, which names each kind once.
QStringList calls(Sim::Bench& bench, const char* serial)
{
    QStringList kinds;
    for (const Sim::CallRecord& record : bench.callLog().records()) {
        if (record.serial == serial)
            kinds << QString::fromStdString(record.callKind);
    }
    return kinds;
}

QStringList writes(Sim::Bench& bench, const char* serial, const QStringList& writeKinds)
{
    QStringList sent;
    for (const QString& kind : calls(bench, serial)) {
        if (writeKinds.contains(kind))
            sent << kind;
    }
    return sent;
}

namespace {

constexpr std::uint8_t kVx92WriteFlag = 0x80;
constexpr std::uint8_t kVx92Greeting = 0xC2;

// The kind of a call that changes the device, or empty.
QString writeKindOf(const Sim::CallRecord& record)
{
    // The match is case-sensitive and needs the "chip." prefix: "chip.burn" is a write,
    // "chip.reset" is not.
    static const QRegularExpression chipWrite(QStringLiteral("^chip\\..*(Set|Send|burn|CDC_OnOff)"));
    const QString kind = QString::fromStdString(record.callKind);
    if (chipWrite.match(kind).hasMatch())
        return kind;
    if (record.callKind == "ks.property.set") {
        const std::optional<Sim::CardPropertyCall> call = Sim::CardPropertyCall::decode(record.request);
        // A request that cannot be decoded still counts as a write and shows "?" in place of the
        // property's id.
        return kind + QStringLiteral(" ") + (call ? QString::number(call->id) : QStringLiteral("?"));
    }
    // The command is the second byte, so a shorter request is passed over before it is read.
    if (record.callKind == "hid.feature.send" && record.request.size() > 1) {
        const std::uint8_t command = record.request[1];
        // The greeting 0xC2 has the 0x80 bit set too and would pass for a write, so it is excluded
        // by value. Command 0x85 gives "hid.feature.send 0x85"; 0x05 lacks the bit and gives
        // nothing.
        if ((command & kVx92WriteFlag) != 0 && command != kVx92Greeting)
            return kind + QStringLiteral(" 0x") + QString::number(command, 16);
    }
    return {};
}

} // namespace

QStringList writeKinds(Sim::Bench& bench, const char* serial)
{
    QStringList kinds;
    for (const Sim::CallRecord& record : bench.callLog().records()) {
        const QString kind = record.serial == serial ? writeKindOf(record) : QString();
        // Calls to other devices and calls that change nothing come out empty and are dropped
        // here.
        if (!kind.isEmpty() && !kinds.contains(kind))
            kinds << kind;
    }
    return kinds;
}

QString writeTestFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A short write stops the run as well, so a test does not go on with half a file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A file that cannot be opened and an empty one both give an empty array.
QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed comparison returns from this function only, so the calling test runs on after it,
// though it is marked as failed.
void verifyImportRequest(const ScriptedFileChooser::Request& request)
{
    QCOMPARE(request.caption, QStringLiteral("Import"));
    QCOMPARE(request.start, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QCOMPARE(request.filter, QStringLiteral("BIN Files (*.bin)"));
}

void verifyExport(const QByteArray& saved, const ScriptedFileChooser::Request& request)
{
    // Two blocks of 128 bytes. The size is checked first, so a cut-off file fails here before it
    // reaches the decoder.
    QCOMPARE(saved.size(), 256);
    const Bytes image(saved.begin(), saved.end());
    QVERIFY2(EdidDecode::check(image).checksumsValid(), EdidDecode::check(image).output().c_str());
    QCOMPARE(request.kind, ScriptedFileChooser::Request::Kind::Save);
    QCOMPARE(request.caption, QStringLiteral("Export"));
    QCOMPARE(request.filter, QStringLiteral("BIN Files (*.bin)"));
}

// The caller must have added the two columns before, the dialog class and then the box. Without
// files only the restore question applies, as the other rows need import and export.
void addWaitedBoxRows(const char* dialogClass, bool files)
{
    QTest::addRow("%s restore question", dialogClass) << QString::fromLatin1(dialogClass) << WaitedBox::RestoreQuestion;
    if (!files)
        return;
    QTest::addRow("%s import chooser", dialogClass) << QString::fromLatin1(dialogClass) << WaitedBox::ImportChooser;
    QTest::addRow("%s import result", dialogClass) << QString::fromLatin1(dialogClass) << WaitedBox::ImportResult;
    QTest::addRow("%s export chooser", dialogClass) << QString::fromLatin1(dialogClass) << WaitedBox::ExportChooser;
}

// A confirmed restore starts the dialog's wait. After 300 ms a box is opened and held while the
// clock runs to waitMs, when the dialog has to end with 1 and take the box along. Answering the
// box late must then send nothing, open nothing and write no file. waitMs has to be more than 300.
void verifyBoxEndsWithTheDialog(QDialog& dialog, Sim::Bench& bench, ManualProgramTime& time, const char* serial,
                                int waitMs, WaitedBox box, const QString& folder)
{
    QSignalSpy finished(&dialog, &QDialog::finished);
    whenModalOpens<DlgEDIDMessageBox>(QStringLiteral("Restore Defaults"), QStringLiteral("btnOk"));
    DialogParts::part<QPushButton>(dialog, QStringLiteral("btnEDIDDefault"))->click();
    time.advance(300);
    // Left empty until the dialog's end, because a recorder starts polling once it is built and
    // would otherwise answer the very box being held.
    std::optional<ModalRecorder> afterTheAnswer;
    bool endedBeforeTheAnswer = false;
    const auto acrossTheEnd = [&](QWidget& held) {
        // Cleared just before the wait runs out, so the check for no calls covers the end and what
        // follows, not the restore or an image already sent.
        bench.callLog().clear();
        // The first 300 ms have passed already: a wait of 3000 needs another 2700.
        time.advance(waitMs - 300);
        // Read while the box is still held; afterwards a hidden box could be the work of the
        // answer instead of the dialog's end.
        endedBeforeTheAnswer = Views::results(finished) == QList<int>{1} && !held.isVisible();
        afterTheAnswer.emplace();
    };
    const QString exported = folder + QStringLiteral("/exported.bin");
    const QString imported = writeTestFile(folder + QStringLiteral("/imported.bin"), bytesOf(validImage()));
    // Only the chooser cases overwrite this; the message boxes have no count and pass the check
    // with 1.
    int asked = 1;
    switch (box) {
    case WaitedBox::RestoreQuestion:
        // Second press of the button: the first question was answered with OK above, and the wait
        // is already running.
        whenModalOpens<DlgEDIDMessageBox>(QStringLiteral("Restore Defaults"), QStringLiteral("btnOk"),
                                          [&](DlgEDIDMessageBox& question) { acrossTheEnd(question); });
        DialogParts::part<QPushButton>(dialog, QStringLiteral("btnEDIDDefault"))->click();
        break;
    case WaitedBox::ImportChooser: {
        HeldFileChooser chooser(imported, acrossTheEnd);
        DialogParts::part<QPushButton>(dialog, QStringLiteral("btnEDIDImport"))->click();
        asked = chooser.asked();
        break;
    }
    case WaitedBox::ImportResult: {
        // The image is sent before the end; only its box is held.
        ScriptedFileChooser chooser;
        // This chooser answers with the file at once, so the box held is the one that reports the
        // result.
        chooser.answer(imported);
        whenModalOpens<DlgEDIDMessageBox>(QStringLiteral("Resolution loaded successfully."), QStringLiteral("btnOk"),
                                          [&](DlgEDIDMessageBox& result) { acrossTheEnd(result); });
        DialogParts::part<QPushButton>(dialog, QStringLiteral("btnEDIDImport"))->click();
        break;
    }
    case WaitedBox::ExportChooser: {
        HeldFileChooser chooser(exported, acrossTheEnd);
        DialogParts::part<QPushButton>(dialog, QStringLiteral("btnEDIDExport"))->click();
        asked = chooser.asked();
        break;
    }
    }
    QCOMPARE(asked, 1);
    // Still empty when the held box never opened, so this has to come before afterTheAnswer is
    // read below.
    QVERIFY2(afterTheAnswer.has_value(), "the box was answered before the dialog's wait ended");
    // Gives work that the late answer may have put on a timer 20 seconds to show itself.
    time.advance(20000);
    QVERIFY2(endedBeforeTheAnswer, "the box outlived the dialog");
    QCOMPARE(Views::results(finished), QList<int>{1});
    QCOMPARE(calls(bench, serial), QStringList{});
    QCOMPARE(afterTheAnswer->boxes, QStringList{});
    QCOMPARE(Views::visibleWaitingBoxes(dialog), 0);
    QVERIFY(!QFileInfo::exists(exported));
}

// Collects tooltips, labels, button texts and combo entries of the widgets below root. The root's
// own tooltip is not among them, and empty texts are kept.
QStringList readableTexts(const QWidget& root)
{
    QStringList texts;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        texts << widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            texts << Views::comboTexts(combo);
    }
    return texts;
}

QString listedDeviceId(Sim::Bench& bench, const char* serial, TORV_DEVICE_TYPE type)
{
    const QString id = AppBench::deviceIdOf(bench, serial, type);
    if (id.isEmpty())
        qFatal("no device id for %s", serial);
    return id;
}

ModalRecorder::ModalRecorder(QString button)
    : m_button(std::move(button))
    , m_poll(new QTimer(this))
{
    auto* poll = static_cast<QTimer*>(m_poll);
    connect(poll, &QTimer::timeout, this, &ModalRecorder::answerOpenBox);
    // An interval of 0 fires on each pass of the event loop, also the nested one of a modal box,
    // so the box is answered while its opener still waits.
    poll->start(0);
}

ModalRecorder::~ModalRecorder() = default;

void ModalRecorder::answerOpenBox()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    // Boxes name their message label in one of two ways; with neither, the entry keeps the class
    // name and an empty text.
    const auto* message = modal->findChild<QLabel*>(QStringLiteral("labelMessage"));
    if (!message)
        message = modal->findChild<QLabel*>(QStringLiteral("lblMessage"));
    boxes << QString::fromLatin1(modal->metaObject()->className()) + QStringLiteral(": ")
                 + (message ? message->text() : QString());
    auto* button = modal->findChild<QAbstractButton*>(m_button);
    // A box without the named button is closed instead, so that it cannot hold up the test.
    if (button)
        button->click();
    else
        modal->close();
}

QByteArray membersGap(const QStringList& dialogClasses, bool groupBForms)
{
    ModelSets::Keys family;
    for (const HdmiDialogRow& row : HdmiDialogRow::rows()) {
        const bool ownGroupBForm = row.model().pageFamily == TorvPageFamily::CaptureGroupB
            && row.form != HdmiDialogRow::Form::Reference;
        // With groupBForms false this takes the rows outside group B and also the group B rows
        // that use the Reference form; with true it takes the remaining group B rows. The two
        // calls together cover each row once.
        if (ownGroupBForm == groupBForms)
            family.insert(row.model().key.toString().toStdString());
    }
    return ModelSets::gap(family, ModelSets::keysOfClasses(dialogClasses, &TorvModel::hdmiDialogClass));
}

} // namespace HdmiDialogFixture

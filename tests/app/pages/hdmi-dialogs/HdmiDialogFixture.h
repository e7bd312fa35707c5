#pragma once

#include "ScriptedFileChooser.h"

#include "pages/hdmi-dialogs/EdidDialogHelpers.h"
#include "services/TorvDeviceType.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class LanguageCatalogues;
class ManualProgramTime;
class QComboBox;
class QPushButton;
class QSignalSpy;
class QWidget;
class SettingsFolder;

namespace Sim {
class Bench;
class BenchDevice;
}

// What the HDMI dialog tests share: EDID images of chosen timings, the bench's record of what
// a device was sent, and the modal boxes the dialogs open.
namespace HdmiDialogFixture {

using Bytes = std::vector<std::uint8_t>;
using Timing = EdidDialogHelpers::Timing;

struct TimingSpec {
    int width;
    int height;
    int hz;
};

// The timings the cases fill their images with.
constexpr TimingSpec k1080p60{1920, 1080, 60};
constexpr TimingSpec k720p60{1280, 720, 60};
constexpr TimingSpec k2160p30{3840, 2160, 30};
constexpr TimingSpec k1440p60{2560, 1440, 60};
constexpr TimingSpec k1080p120{1920, 1080, 120};

// Usage events queue where the cases read them and, the first-run consent not yet answered,
// none is posted; the texts are English.
void startInEnglish(const SettingsFolder& folder, LanguageCatalogues& catalogues);

// An 18-byte detailed timing descriptor that decodes to exactly the given timing.
Bytes descriptor(const TimingSpec& timing);
// A 256-byte image: the timings in descriptor slots 0 to 4 (two in the base block, the rest
// in the CTA block), the screen size in cm, and the FreeSync block when vrr is set.
Bytes edidImage(const QList<TimingSpec>& timings, int widthCm, int heightCm, bool vrr = false);
// A whole EDID a device accepts, other than the one it holds.
Bytes validImage();
// Each 128-byte block's last byte made to sum the block to 0 again.
void fixChecksums(Bytes& image);
Bytes fromHex(const std::string& text);
QByteArray bytesOf(const Bytes& image);
QString timingText(const TimingSpec& timing);

// What a dialog shows, and the ways a user has with it.
namespace Views {
// One of the five slot buttons; the texts of the five and of the replaceable list's rows; a
// click on a row.
QPushButton* slotButton(const QWidget& dialog, int slot);
QStringList slotTexts(const QWidget& dialog);
QStringList listTexts(const QWidget& dialog);
void clickRow(QWidget& dialog, int row);
QStringList textsOf(const QList<TimingSpec>& timings);
QStringList comboTexts(const QComboBox* combo);
// The results a dialog ended with, in order.
QList<int> results(const QSignalSpy& finished);
// The dialog's waiting boxes on screen.
int visibleWaitingBoxes(const QWidget& dialog);
// Every close a user has: the two buttons, Escape and the window's close.
void tryEveryClose(QDialog& dialog);
} // namespace Views

// The call kinds the device saw since the log was last cleared, in order; only those of the
// serial.
QStringList calls(Sim::Bench& bench, const char* serial);
// Those of the calls that change the device.
QStringList writes(Sim::Bench& bench, const char* serial, const QStringList& writeKinds);
// The kinds of the calls since the log was cleared that change the device, whatever its
// family, each once in the order of its first call: the chip's setters, sends and burns by
// kind ("chip.AT_EDID_Flash_Set_table"), a card's property sets by id ("ks.property.set 0"),
// the VX92's commands with the write flag, its greeting aside, by command ("hid.feature.send
// 0x91").
QStringList writeKinds(Sim::Bench& bench, const char* serial);

// A file for the dialog to read, written whole; the test stops when it cannot be.
QString writeTestFile(const QString& path, const QByteArray& content);
// What a file holds; empty when it cannot be read.
QByteArray fileContent(const QString& path);
// The checks of the EDID files' dialogs, as the cards and the bridges share them. The import
// asks "Import" from the documents folder for BIN files. The export asks "Export" in a save
// dialog for BIN files and leaves a file of one whole EDID: 256 bytes whose checksums
// edid-decode accepts.
void verifyImportRequest(const ScriptedFileChooser::Request& request);
void verifyExport(const QByteArray& saved, const ScriptedFileChooser::Request& request);

// The boxes a dialog opens over itself and waits for.
enum class WaitedBox { RestoreQuestion, ImportChooser, ImportResult, ExportChooser };
// The rows of a dialog class, in the columns "dialogClass" and "box": the restore question,
// and with files the import's file chooser and its result box and the export's file chooser.
void addWaitedBoxRows(const char* dialogClass, bool files);
// A confirmed Restore Defaults, then the box opened 300 ms later and held open across the end
// of the restore's wait of waitMs: the dialog ends with 1, once, and takes the box along; the
// answer given after that end reaches the device with nothing, shows no box and writes no file.
// folder: where the chooser's files lie.
void verifyBoxEndsWithTheDialog(QDialog& dialog, Sim::Bench& bench, ManualProgramTime& time, const char* serial,
                                int waitMs, WaitedBox box, const QString& folder);

// Every text a user can read on the widget's children: texts, tool tips and combo entries.
QStringList readableTexts(const QWidget& root);

// The registry's id of the bench device with this serial (a card: its PCI address) listed as
// the model (AppBench::deviceIdOf), for a device the registry lists by now; the test stops when
// it does not.
QString listedDeviceId(Sim::Bench& bench, const char* serial, TORV_DEVICE_TYPE type);

// Answers every modal box that opens while it lives with the named button, and keeps the
// class and message of each.
class ModalRecorder : public QObject {
    Q_OBJECT

public:
    explicit ModalRecorder(QString button = QStringLiteral("btnOk"));
    ~ModalRecorder() override;

    QStringList boxes;  // "<class>: <labelMessage or lblMessage text>"

private:
    void answerOpenBox();

    QString m_button;
    QObject* m_poll;
};

// Empty when the dialog classes a test lists are those of every model whose dialog it holds:
// test_group_b_hdmi_dialogs group B's own forms (`groupBForms`), test_hdmi_dialog_members every
// other (the reference form's group B members too); else the whole difference, by model key.
QByteArray membersGap(const QStringList& dialogClasses, bool groupBForms);

// The same for a test's member table (rows with a `dialogClass`).
template <typename Members>
QByteArray membersGap(const Members& members, bool groupBForms)
{
    QStringList classes;
    for (const auto& member : members)
        classes << QString::fromLatin1(member.dialogClass);
    return membersGap(classes, groupBForms);
}

} // namespace HdmiDialogFixture

Q_DECLARE_METATYPE(HdmiDialogFixture::TimingSpec)
Q_DECLARE_METATYPE(HdmiDialogFixture::WaitedBox)
Q_DECLARE_METATYPE(QList<HdmiDialogFixture::TimingSpec>)

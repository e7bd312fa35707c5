#pragma once

#include "pages/hdmi-dialogs/EdidDialogHelpers.h"
#include "services/TorvDeviceType.h"

#include <nlohmann/json.hpp>

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QSignalSpy;
class QWidget;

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

// An 18-byte detailed timing descriptor that decodes to exactly the given timing.
Bytes descriptor(const TimingSpec& timing);
// A 256-byte image: the timings in descriptor slots 0 to 4 (two in the base block, the rest
// in the CTA block), the screen size in cm, and the FreeSync block when vrr is set.
Bytes edidImage(const QList<TimingSpec>& timings, int widthCm, int heightCm, bool vrr = false);
Bytes fromHex(const std::string& text);
QString timingText(const TimingSpec& timing);

// What a dialog shows, for the tests that do not keep their own copies.
namespace Views {
// The texts of the five slot buttons and of the replaceable list's rows; a click on a row.
QStringList slotTexts(const QWidget& dialog);
QStringList listTexts(const QWidget& dialog);
void clickRow(QWidget& dialog, int row);
QStringList textsOf(const QList<TimingSpec>& timings);
// The results a dialog ended with, in order.
QList<int> results(const QSignalSpy& finished);
} // namespace Views

// The call kinds the device saw since the log was last cleared, in order; only those of the
// serial.
QStringList calls(Sim::Bench& bench, const char* serial);
// Those of the calls that change the device.
QStringList writes(Sim::Bench& bench, const char* serial, const QStringList& writeKinds);

// A file for the dialog to read, written whole; the test stops when it cannot be.
QString writeTestFile(const QString& path, const QByteArray& content);
// What a file holds; empty when it cannot be read.
QByteArray fileContent(const QString& path);
// Every text a user can read on the widget's children: texts, tool tips and combo entries.
QStringList readableTexts(const QWidget& root);

// The registry's id of the bench device with this serial (a card: its PCI address) listed as
// the model; empty while the registry does not list it.
QString deviceIdOf(Sim::Bench& bench, const char* serial, TORV_DEVICE_TYPE type);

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

} // namespace HdmiDialogFixture

#pragma once

#include "pages/hdmi-dialogs/EdidDialogHelpers.h"

#include <nlohmann/json.hpp>

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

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

// The call kinds the device saw since the log was last cleared, in order; only those of the
// serial.
QStringList calls(Sim::Bench& bench, const char* serial);
// Those of the calls that change the device.
QStringList writes(Sim::Bench& bench, const char* serial, const QStringList& writeKinds);

// Answers every modal box that opens while it lives with the named button, and keeps the
// class and message of each.
class ModalRecorder : public QObject {
    Q_OBJECT

public:
    explicit ModalRecorder(QString button = QStringLiteral("btnOk"));
    ~ModalRecorder() override;

    QStringList boxes;  // "<class>: <labelMessage text>"

private:
    void answerOpenBox();

    QString m_button;
    QObject* m_poll;
};

} // namespace HdmiDialogFixture

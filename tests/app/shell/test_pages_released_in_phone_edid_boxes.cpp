#include "HdmiDialogFixture.h"
#include "PageReleaseSteps.h"
#include "PageReleaseTest.h"

#include "pages/hdmi-dialogs/DlgCustomEDIDMessageBox.h"
#include "pages/hdmi-dialogs/DlgEDIDMessageBox.h"

#include "sim/Bench.h"
#include "sim/FaultPlan.h"

#include <QtTest>

#include <string>

using namespace PageReleaseSteps;
using nlohmann::json;

namespace {

constexpr int kDetectionTickMs = 3500;
const char* const kPhoneTableWrite = "chip.AT_EDID_Flash_Set_table";

// A VX48Pro that holds its phone EDID (one timing, twice) and forces that timing; the phone on
// its input locks on the timings listed.
json phoneEdidHeld(const HdmiDialogFixture::TimingSpec& forced, const json& phoneLocksOn)
{
    constexpr int kTable20 = 2;
    return {{"edidDefaultTable", kTable20},
            {"edidTables", {{std::to_string(kTable20), HdmiDialogFixture::edidImage({forced, forced}, 60, 34)}}},
            {"phone", {{"locksOn", phoneLocksOn}, {"asleep", false}}}};
}

// The device refuses every phone image; then answer.
Answer refusingThePhoneImage(Answer answer)
{
    return [answer](World& world) {
        world.bench.faults().failAlways(world.serial, kPhoneTableWrite, Sim::Fault{});
        answer(world);
    };
}

}  // namespace

// The phone EDID of the VX48Pro's compatibility dialog: its agreement, its load and its
// detection.
class TestPagesReleasedInPhoneEdidBoxes : public PageReleaseTest {
    Q_OBJECT

protected:
    const std::vector<PageReleaseCase>& cases() const override
    {
        static const std::vector<PageReleaseCase> table{
            // The phone EDID first takes the internal EDID mode, which the device is not in.
            {"phone EDID agreement", "VX48Pro", "RL48PRB", false, false, {},
             leaveAtBoxOfDialog<DlgCustomEDIDMessageBox>("DlgVX48ProHdmi", "Internal Mode",
                                                         clickInDialog("ckbMobileMode")),
             clickOn("btnVideoSetting"), {{"edidMode", 4}}},
            {"phone EDID not loaded", "VX48Pro", "RL48PRC", false, false, {},
             refusingThePhoneImage(leaveAtBoxOfDialog<DlgEDIDMessageBox>(
                 "DlgVX48ProHdmi", "Sorry, failed to load due to an unknown error.",
                 clickInDialog("ckbMobileMode", 300))),
             clickOn("btnVideoSetting")},
            // The phone locks on none of the candidates.
            {"phone EDID detection finding nothing", "VX48Pro", "RL48PRD", false, false, {},
             leaveAtBoxOfDialog<DlgCustomEDIDMessageBox>("DlgVX48ProHdmi", "No matching resolution found.",
                                                         clickInDialog("rbAuto", 6 * kDetectionTickMs)),
             clickOn("btnVideoSetting"), phoneEdidHeld({1920, 1080, 120}, json::array())},
            // The device keeps forcing a timing the detection never tries, whatever it is told.
            {"phone EDID detection at its time limit", "VX48Pro", "RL48PRE", false, false, {},
             refusingThePhoneImage(leaveAtBoxOfDialog<DlgCustomEDIDMessageBox>(
                 "DlgVX48ProHdmi", "Close this page and reset", clickInDialog("rbAuto", 19 * kDetectionTickMs))),
             clickOn("btnVideoSetting"), phoneEdidHeld({2560, 1440, 144}, json::array({{1920, 1080, 120}}))},
        };
        return table;
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestPagesReleasedInPhoneEdidBoxes)
#include "test_pages_released_in_phone_edid_boxes.moc"

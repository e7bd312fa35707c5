#include "PageReleaseSteps.h"
#include "PageReleaseTest.h"

#include "widgets/DlgTipMessageBox.h"
#include "widgets/DlgTipOldVersionMessageBox.h"

#include <QtTest>

using namespace PageReleaseSteps;

// The boxes that the information and settings pages run themselves: reminders, refusals while
// a capture application runs or the firmware is too old, the old-firmware tip and the PCIe
// details.
class TestPagesReleasedInPageBoxes : public PageReleaseTest {
    Q_OBJECT

protected:
    const std::vector<PageReleaseCase>& cases() const override
    {
        static const std::vector<PageReleaseCase> table{
            {"reminder before recording", "VX48G2", "RL48G2A", false, false, {},
             leaveAtBox<DlgTipMessageBox>("Please close all apps, then start recording"), clickOn("btnStart")},
            {"settings page, capture application running", "VX48G2", "RL48G2B", false, false, {"Capvault 4"},
             leaveAtBox<DlgTipMessageBox>("Please close Capvault 4 and try again."), clickOn("btnVideoSetting")},
            // The link switch needs firmware 1.1.3.0.
            {"information page, capture application running", "NQ24G2", "RL24G2A", true, false, {"Flowdesk"},
             leaveAtBox<DlgTipMessageBox>("Please close Flowdesk and try again."), clickOn("rbScaling"),
             {{"customerVersion", "1.1.3.0"}}},
            // The compatibility dialog needs firmware newer than 1.0.6.7.
            {"firmware too old for the compatibility dialog", "VX48G2", "RL48G2G", false, false, {},
             leaveAtBox<DlgTipMessageBox>("Please update the firmware to the latest version."),
             clickOn("btnVideoSetting"), {{"customerVersion", "1.0.6.7"}}},
            // The page shows it a second after it is shown, while the window starts.
            {"old firmware tip", "VX48G2", "RL48G2H", true, false, {},
             leaveAtBox<DlgTipOldVersionMessageBox>("Reminder", "btnCancel"), {}, {{"customerVersion", "1.0.4.3"}}},
            {"PCIe details", "VX17", "RL17A", false, false, {}, leaveAtDialog("DlgPCIeDetails"),
             clickOn("btnDeviceDetails")},
        };
        return table;
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestPagesReleasedInPageBoxes)
#include "test_pages_released_in_page_boxes.moc"

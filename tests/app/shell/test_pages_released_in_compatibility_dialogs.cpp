#include "PageReleaseSteps.h"
#include "PageReleaseTest.h"
#include "ScriptedFileChooser.h"

#include "pages/hdmi-dialogs/DlgEDIDMessageBox.h"
#include "platform/FileChooser.h"

#include <QtTest>

using namespace PageReleaseSteps;

namespace {

// The EDID file of the world that the import takes.
DialogStep importEdid(QString PageReleaseCase::World::* file)
{
    return [file](QDialog& dialog, World& world) {
        world.files.answer(world.*file);
        click(dialog, "btnEDIDImport");
    };
}

}  // namespace

// The compatibility dialogs that the settings page opens, and the boxes and file dialog they
// run.
class TestPagesReleasedInCompatibilityDialogs : public PageReleaseTest {
    Q_OBJECT

protected:
    const std::vector<PageReleaseCase>& cases() const override
    {
        static const std::vector<PageReleaseCase> table{
            // The dialog ends with 1 as it does once a write is over.
            {"compatibility dialog after a write", "VX48G2", "RL48G2C", false, false, {},
             [](World& world) {
                 whenDialogRuns("DlgVX48G2Hdmi", [&world](QDialog& dialog) {
                     world.leave();
                     dialog.done(1);
                 });
             },
             clickOn("btnVideoSetting")},
            // The VX48Pro page takes its controller again after every run of its dialog.
            {"compatibility dialog closed", "VX48Pro", "RL48PRA", false, false, {}, leaveAtDialog("DlgVX48ProHdmi"),
             clickOn("btnVideoSetting")},
            {"restore question of the compatibility dialog", "VX48G2", "RL48G2D", false, false, {},
             leaveAtBoxOfDialog<DlgEDIDMessageBox>("DlgVX48G2Hdmi",
                                                   "Do you want to restore the device's default settings?",
                                                   clickInDialog("btnEDIDDefault")),
             clickOn("btnVideoSetting")},
            // A loaded file ends the dialog with 1 once its box is answered.
            {"EDID file loaded in the compatibility dialog", "VX48", "RL48A1", false, false, {},
             leaveAtBoxOfDialog<DlgEDIDMessageBox>("DlgVX48Hdmi", "Resolution loaded successfully.",
                                                   importEdid(&PageReleaseCase::World::edidFile)),
             clickOn("btnVideoSetting")},
            {"short EDID file in the compatibility dialog", "VX48", "RL48A2", false, false, {},
             leaveAtBoxOfDialog<DlgEDIDMessageBox>("DlgVX48Hdmi", "The file holds 100 bytes",
                                                   importEdid(&PageReleaseCase::World::shortEdidFile)),
             clickOn("btnVideoSetting")},
            // The system's own file dialog, which nothing scripts.
            {"EDID file dialog of the compatibility dialog", "VX48", "RL48A3", false, false, {},
             [](World& world) {
                 FileChooser::install(nullptr);
                 whenDialogRuns("DlgVX48Hdmi", [&world](QDialog& dialog) {
                     leaveAtDialog("QFileDialog")(world);
                     click(dialog, "btnEDIDImport");
                     closeIfOpen(dialog);
                 });
             },
             clickOn("btnVideoSetting")},
        };
        return table;
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestPagesReleasedInCompatibilityDialogs)
#include "test_pages_released_in_compatibility_dialogs.moc"

#include "PageReleaseSteps.h"
#include "PageReleaseTest.h"

#include "online/DlgNewVersionMessageBox.h"

#include <QtTest>

using namespace PageReleaseSteps;

namespace {

// The offer of the version is accepted; the device leaves while its download runs.
Answer leaveAtDownloadOf(const char* version)
{
    return [version](World& world) {
        whenModalOpens<DlgNewVersionMessageBox>(QString::fromLatin1(version), QStringLiteral("btnOk"),
                                                [&world](DlgNewVersionMessageBox&) {
                                                    leaveAtDialog("DlgDownloadMessageBox")(world);
                                                });
    };
}

// The button's check of the network waits for the public site's answer; the device leaves
// meanwhile.
Open clickWhileTheProbeWaits(const char* button)
{
    return [button](QWidget& page, World& world) {
        whenRequestWaits(world.service, "/", world.leave);
        click(page, button);
    };
}

}  // namespace

// The settings page's firmware and application updates: the offer, the download it starts and
// the check of the network before the service is asked.
class TestPagesReleasedInUpdateOffers : public PageReleaseTest {
    Q_OBJECT

protected:
    const std::vector<PageReleaseCase>& cases() const override
    {
        static const std::vector<PageReleaseCase> table{
            // The construction's silent check has the same answer and shows nothing.
            {"firmware offer", "VX48G2", "RL48G2E", false, true, {}, leaveAtBox<DlgNewVersionMessageBox>("7.7.7.7"),
             clickOn("btnVX48G2FWUpdate")},
            {"firmware download", "VX48G2", "RL48G2I", false, true, {}, leaveAtDownloadOf("7.7.7.7"),
             clickOn("btnVX48G2FWUpdate")},
            {"network check before the firmware query", "VX48G2", "RL48G2J", false, true, {}, {},
             clickWhileTheProbeWaits("btnVX48G2FWUpdate")},
            {"application offer", "VX48G2", "RL48G2F", false, true, {}, leaveAtBox<DlgNewVersionMessageBox>("9.9.9"),
             clickOn("btnSoftwareUpdate")},
            {"application download", "VX48G2", "RL48G2K", false, true, {}, leaveAtDownloadOf("9.9.9"),
             clickOn("btnSoftwareUpdate")},
            {"network check before the application query", "VX48G2", "RL48G2L", false, true, {}, {},
             clickWhileTheProbeWaits("btnSoftwareUpdate")},
        };
        return table;
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestPagesReleasedInUpdateOffers)
#include "test_pages_released_in_update_offers.moc"

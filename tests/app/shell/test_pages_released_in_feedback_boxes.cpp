/*
 * Checks two message boxes of the feedback form, each open while the device of the page leaves. A
 * table row pairs a step that arms the answer to the box with a step that fills in the form and
 * presses the button that opens it. Arming comes first, because the click that opens a modal box
 * returns only after the box has closed.
 */
#include "PageReleaseSteps.h"
#include "PageReleaseTest.h"
#include "ScriptedHttpServer.h"

#include "online/DlgFeedback.h"
#include "online/DlgFeedbackMessageBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using namespace PageReleaseSteps;

namespace {

// The feedback form that the page opens, filled in as a suggestion (which waits for no system
// facts); then its button.
Open inFeedbackClick(const char* button)
{
    return [button](QWidget& page, World&) {
        click(page, "btnFeedback");
        // The form is looked up right after the click, so it must open without blocking and be a
        // descendant of the page.
        auto* feedback = page.findChild<DlgFeedback*>();
        QVERIFY(feedback);
        feedback->findChild<QComboBox*>(QStringLiteral("cbSuggestCategory"))->setCurrentIndex(1);
        QTest::keyClicks(feedback->findChild<QLineEdit*>(QStringLiteral("edReportEmail")),
                         QStringLiteral("ann@example.com"));
        QTest::keyClicks(feedback->findChild<QLineEdit*>(QStringLiteral("edReportName")), QStringLiteral("Ann"));
        feedback->findChild<QPlainTextEdit*>(QStringLiteral("edSuggestDescribe"))->setPlainText(QStringLiteral("idea"));
        click(*feedback, button);
    };
}

}  // namespace

// The boxes of the feedback form that the settings page opens.
class TestPagesReleasedInFeedbackBoxes : public PageReleaseTest {
    Q_OBJECT

protected:
    const std::vector<PageReleaseCase>& cases() const override
    {
        // Static because the caller gets a reference, which has to outlive this call.
        static const std::vector<PageReleaseCase> table{
            // OK would close the form.
            {"closing the feedback form", "VX48G2", "RL48G2M", false, false, {},
             leaveAtBox<DlgFeedbackMessageBox>("Hints"), inFeedbackClick("btnCancel")},
            {"feedback sent", "VX48G2", "RL48G2N", false, true, {},
             [](World& world) {
                 // The reply is set before the form is sent, so the request finds it waiting.
                 world.service.answer("/Capvault_support/capvault_support_api.php",
                                      ScriptedHttpServer::reply(200, "ok"));
                 leaveAt<DlgFeedbackMessageBox>("Submission Complete", "btnOk", world);
             },
             inFeedbackClick("btnSend")},
        };
        return table;
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestPagesReleasedInFeedbackBoxes)
#include "test_pages_released_in_feedback_boxes.moc"

/*
 * Drives the custom EDID message box through named steps and compares what it then shows as one
 * line of text. run() turns a step's name into a call on the box, and look() reads the child
 * widgets back into a string, so a row of the operations table is only a step list and an expected
 * line. Each case builds its own box, but the installed language is shared: English is set once at
 * the start, and the case that switches languages puts it back for whatever runs later.
 */
#include "pages/hdmi-dialogs/DlgCustomEDIDMessageBox.h"
#include "shell/LanguageCatalogues.h"

#include "DialogParts.h"
#include "ShellTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <map>

using namespace DialogParts;

namespace {

using Box = DlgCustomEDIDMessageBox;

// Every operation by name; "setEDIDState2:X" passes "X".
void run(Box& box, const QString& step)
{
    // Section 0 is the name and everything from section 1 on is the argument, so "setEDIDState1:O"
    // gives setEDIDState1 and "O". A step without a colon gets an empty argument, which the
    // operations that take none ignore.
    const QString name = step.section(QLatin1Char(':'), 0, 0);
    const QString argument = step.section(QLatin1Char(':'), 1);
    // Built once, on the first call. clickStop presses the real button, so it works on a hidden
    // Stop but does nothing on a disabled one, just as QAbstractButton::click() behaves.
    static const std::map<QString, std::function<void(Box&, const QString&)>> kOperations = {
        {"showAgreeQuestion", [](Box& b, const QString&) { b.showAgreeQuestion(); }},
        {"showSwitching", [](Box& b, const QString&) { b.showSwitching(); }},
        {"showChecking", [](Box& b, const QString&) { b.showChecking(); }},
        {"showChangeFailed", [](Box& b, const QString&) { b.showChangeFailed(); }},
        {"showRestoreDefault", [](Box& b, const QString&) { b.showRestoreDefault(); }},
        {"clearEDIDStates", [](Box& b, const QString&) { b.clearEDIDStates(); }},
        {"showEDIDStates", [](Box& b, const QString&) { b.showEDIDStates(); }},
        {"showScreenOnWarning", [](Box& b, const QString&) { b.showScreenOnWarning(); }},
        {"setEDIDState1", [](Box& b, const QString& text) { b.setEDIDState1(text); }},
        {"setEDIDState2", [](Box& b, const QString& text) { b.setEDIDState2(text); }},
        {"setEDIDState3", [](Box& b, const QString& text) { b.setEDIDState3(text); }},
        {"showStopButton", [](Box& b, const QString&) { b.showStopButton(); }},
        {"showPleaseWait", [](Box& b, const QString&) { b.showPleaseWait(); }},
        {"clickStop", [](Box& b, const QString&) { b.findChild<QPushButton*>("btnStop")->click(); }},
    };
    const auto operation = kOperations.find(name);
    // A misspelt step aborts the run instead of being skipped, and the call below may rely on the
    // iterator because qFatal does not return.
    if (operation == kOperations.end())
        qFatal("no operation %s", qPrintable(name));
    operation->second(box, argument);
}

// What the box shows: title | message | the list, OK, Cancel and Stop shown (1) or hidden (0)
// | Stop enabled | Stop's text | warning | the three row states.
QString look(const Box& box)
{
    // isHidden() reports a child's own state even while the box is off screen, where isVisible()
    // would be false for every child.
    const auto shown = [&box](const char* name) {
        return part<QWidget>(box, name)->isHidden() ? QStringLiteral("0") : QStringLiteral("1");
    };
    const auto labelText = [&box](const char* name) { return part<QLabel>(box, name)->text(); };
    const QPushButton* stop = part<QPushButton>(box, "btnStop");
    // The order here is the column order of every expected line. The four flags run together:
    // "1001" means the list and Stop are shown while OK and Cancel are hidden. Empty labels still
    // take their place between the separators, which is why expected lines can end in bare bars.
    const QStringList parts{labelText("lblTitle"),
                            labelText("lblMessage").left(20),
                            shown("widgetEDIDState") + shown("btnOk") + shown("btnCancle") + shown("btnStop"),
                            stop->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                            stop->text(),
                            labelText("lblWarning").left(20),
                            labelText("lblEDIDState_1"),
                            labelText("lblEDIDState_2"),
                            labelText("lblEDIDState_3")};
    return parts.join(QLatin1String(" | "));
}

// Serves both as the title of the checking state and as a row text passed to setEDIDState3.
const QString kChecking = QStringLiteral("Checking..");
// Exactly 20 characters, like the warning below, because look() cuts the message and the warning
// to that length. A change to the cut means changing both.
const QString kCheckingMessage = QStringLiteral("Checking mobile / ta");
const QString kWarning = QStringLiteral("Please check whether");

} // namespace

class TestCustomEdidBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_catalogues.install(LanguageCatalogues::English); }

    // The candidate rows are fixed, the tip is set, and every control starts visible.
    void builtWithItsFixedTexts()
    {
        Box box;
        QCOMPARE(box.windowTitle(), QStringLiteral("Information"));
        // The whole flag set is compared, so an additional window hint fails here just as a
        // missing one does.
        QCOMPARE(box.windowFlags(), Qt::Dialog | Qt::FramelessWindowHint);
        QCOMPARE(box.width(), 450);
        QCOMPARE(part<QLabel>(box, "lblEDID_1")->text(), QStringLiteral("1920x1080P@120"));
        QCOMPARE(part<QLabel>(box, "lblEDID_2")->text(), QStringLiteral("1920x1080P@144"));
        QCOMPARE(part<QLabel>(box, "lblEDID_3")->text(), QStringLiteral("2560x1440P@120"));
        QCOMPARE(part<QLabel>(box, "lblTip")->text(),
                 QStringLiteral("Important:Please keep your mobile / tablet from entering sleep mode."));
        // A fresh box has no title, message, warning or row text, while Stop is already enabled
        // and labelled. All four flags are 1, so the list and every button stay visible until a
        // state is chosen.
        QCOMPARE(look(box), QStringLiteral(" |  | 1111 | enabled | Stop |  |  |  | "));
    }

    // Each operation after the steps before it: full states set title, message and what is
    // shown; partial ones change only what they name.
    void operations_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        QTest::addRow("agree question")
            << QStringList{"showAgreeQuestion"}
            << "Do you agree? | When the mobile/tabl | 0110 | enabled | Stop |  |  |  | ";
        // All four flags end at 0: while the box is switching, no button is left to press.
        QTest::addRow("switching") << QStringList{"showStopButton", "showSwitching"}
                                   << "Waiting... | Switching to mobile/ | 0000 | enabled | Stop |  |  |  | ";
        // The warning gets a text, row 1 gets "X" and the click disables Stop. showChecking then
        // empties the warning, leaves the "X", hides the three buttons and enables Stop although
        // it is hidden, which gives 1000 with "enabled".
        QTest::addRow("checking empties the warning, keeps the rows, enables a hidden Stop")
            << QStringList{"showScreenOnWarning", "setEDIDState1:X", "showStopButton", "clickStop", "showChecking"}
            << QStringLiteral("Checking.. | %1 | 1000 | enabled | Stop |  | X |  | ").arg(kCheckingMessage);
        // From 1000 to 0100: the failure hides the list that checking had shown and leaves OK as
        // the only button.
        QTest::addRow("change failed") << QStringList{"showChecking", "showChangeFailed"}
                                       << "Activation Failed | Close this page and  | 0100 | enabled | Stop |  |  |  | ";
        QTest::addRow("restore default")
            << QStringList{"showAgreeQuestion", "showRestoreDefault"}
            << "Restore Defaults | No matching resoluti | 0100 | enabled | Stop |  |  |  | ";
        // All three rows and the warning are filled first, so the empty row columns at the end can
        // only come from clearEDIDStates.
        QTest::addRow("clear states keeps the warning")
            << QStringList{"showChecking", "setEDIDState1:O", "setEDIDState2:X", "setEDIDState3:" + kChecking,
                           "showScreenOnWarning", "clearEDIDStates"}
            << QStringLiteral("Checking.. | %1 | 1000 | enabled | Stop | %2 |  |  | ").arg(kCheckingMessage, kWarning);
        // The agree question alone gives 0110. showEDIDStates turns on just the first flag, giving
        // 1110, and leaves title, message and buttons as they were.
        QTest::addRow("states shown again, warning emptied")
            << QStringList{"showScreenOnWarning", "showAgreeQuestion", "showEDIDStates"}
            << "Do you agree? | When the mobile/tabl | 1110 | enabled | Stop |  |  |  | ";
        QTest::addRow("screen-on warning")
            << QStringList{"showAgreeQuestion", "showScreenOnWarning"}
            << QStringLiteral("Do you agree? | When the mobile/tabl | 1110 | enabled | Stop | %1 |  |  | ").arg(kWarning);
        // showRestoreDefault leaves the list hidden at 0100, so 1100 shows that setting a row's
        // state also brings the list back. The next two rows check the same for the other labels.
        QTest::addRow("row 1") << QStringList{"showRestoreDefault", "setEDIDState1:O"}
                               << "Restore Defaults | No matching resoluti | 1100 | enabled | Stop |  | O |  | ";
        QTest::addRow("row 2") << QStringList{"showRestoreDefault", "setEDIDState2:X"}
                               << "Restore Defaults | No matching resoluti | 1100 | enabled | Stop |  |  | X | ";
        QTest::addRow("row 3") << QStringList{"showRestoreDefault", "setEDIDState3:" + kChecking}
                               << "Restore Defaults | No matching resoluti | 1100 | enabled | Stop |  |  |  | Checking..";
        // The click reaches Stop while showChecking has it hidden and disables it; showStopButton
        // must therefore both show it and enable it again.
        QTest::addRow("stop button")
            << QStringList{"showChecking", "clickStop", "showStopButton"}
            << QStringLiteral("Checking.. | %1 | 1001 | enabled | Stop |  |  |  | ").arg(kCheckingMessage);
        // Differs from the row above by one last step: Stop stays visible at 1001 and takes a new
        // text, but the click that disabled it still holds.
        QTest::addRow("please wait keeps Stop disabled")
            << QStringList{"showChecking", "showStopButton", "clickStop", "showPleaseWait"}
            << QStringLiteral("Checking.. | %1 | 1001 | disabled | Please wait |  |  |  | ").arg(kCheckingMessage);
    }

    void operations()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        Box box;
        for (const QString& step : steps)
            run(box, step);
        QCOMPARE(look(box), expected);
    }

    // One notifyStop per click; Stop stays disabled until showStopButton or showChecking.
    void stopSignalsOnceAndStaysDisabled_data()
    {
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("enabledAgain");
        QTest::addRow("stop button") << "showStopButton" << true;
        QTest::addRow("checking") << "showChecking" << true;
        QTest::addRow("please wait") << "showPleaseWait" << false;
        QTest::addRow("switching") << "showSwitching" << false;
        QTest::addRow("warning") << "showScreenOnWarning" << false;
    }

    void stopSignalsOnceAndStaysDisabled()
    {
        QFETCH(QString, next);
        QFETCH(bool, enabledAgain);
        Box box;
        box.showChecking();
        box.showStopButton();
        // Attached after the setup calls, so it counts only what the clicks emit.
        QSignalSpy stopped(&box, &Box::notifyStop);
        auto* stop = part<QPushButton>(box, "btnStop");
        stop->click();
        // click() ignores a disabled button, so the count of 1 depends on the box disabling Stop
        // during the first click.
        stop->click();
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!stop->isEnabled());
        run(box, next);
        QCOMPARE(stop->isEnabled(), enabledAgain);
    }

    // The shared rows have to supply the columns "button" and "result" that modalResults()
    // fetches.
    void modalResults_data() { addButtonResultRows(); }

    void modalResults()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        Box box;
        box.showAgreeQuestion();
        QCOMPARE(runModal(box, QStringLiteral("When the mobile/tablet"), button), result);
    }

    // Every state's texts are translated in every language.
    void textsInEveryLanguage_data() { addLanguageRows(); }

    void textsInEveryLanguage()
    {
        QFETCH(int, language);
        m_catalogues.install(language);
        Box box;
        for (const char* state : {"showAgreeQuestion", "showSwitching", "showChecking", "showChangeFailed",
                                  "showRestoreDefault", "showScreenOnWarning", "showStopButton", "clickStop",
                                  "showPleaseWait"}) {
            // All states run on one box in this order; clickStop comes after showStopButton so
            // that showPleaseWait follows a real stop.
            run(box, QLatin1String(state));
            // look() leaves out the window title, the tip and the texts of OK and Cancel, so they
            // are appended for the check.
            const QString shown = look(box) + box.windowTitle() + part<QLabel>(box, "lblTip")->text()
                                + part<QPushButton>(box, "btnOk")->text() + part<QPushButton>(box, "btnCancle")->text();
            // A text that still holds a "LAB_" key counts as untranslated. The cut to 20
            // characters cannot hide this, as the prefix stands at the start of a key.
            QVERIFY2(!shown.contains(QLatin1String("LAB_")), qPrintable(shown));
        }
        m_catalogues.install(LanguageCatalogues::English);
    }

private:
    LanguageCatalogues m_catalogues;
};

#include "QtTestRegistry.h"
// A Q_OBJECT class defined in a .cpp file needs its moc output compiled into the same unit, hence
// the include that follows.
ORDWELL_QTEST_MAIN(TestCustomEdidBox)
#include "test_custom_edid_box.moc"

/*
 * Checks the small helpers behind the EDID dialogs table by table, then the looks, results and
 * text sizes of their shared message box. Timings are built with timing() and compared through
 * texts(), so a list matches only when its entries and their order do. The box is set up anew in
 * each case, and the language case restores English because the catalogue is shared by the whole
 * class.
 */
#include "pages/hdmi-dialogs/DlgEDIDMessageBox.h"
#include "pages/hdmi-dialogs/EdidDialogHelpers.h"
#include "services/UiText.h"
#include "shell/LanguageCatalogues.h"

#include "DialogParts.h"
#include "ShellTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace DialogParts;
using namespace EdidDialogHelpers;

namespace {

// The denominator defaults to 1, so the constants below carry whole rates; only the row
// "denominator not compared" passes another value.
Timing timing(int width, int height, unsigned rate, unsigned denominator = 1)
{
    return Timing(KYTSDK::KytResolution(width, height), KYTSDK::KytFrameRate(rate, denominator));
}

QStringList texts(const QList<Timing>& timings)
{
    QStringList shown;
    for (const Timing& entry : timings)
        shown << timingText(entry);
    return shown;
}

const Timing k2160p30 = timing(3840, 2160, 30);
const Timing k1080p60 = timing(1920, 1080, 60);
const Timing k720p60 = timing(1280, 720, 60);
const Timing k1440p60 = timing(2560, 1440, 60);

} // namespace

// Lets the data tables carry lists of timings through addColumn and QFETCH.
Q_DECLARE_METATYPE(QList<Timing>)

class TestEdidDialogHelpers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_catalogues.install(LanguageCatalogues::English); }

    void screenSizeOfEveryEntry_data()
    {
        QTest::addColumn<int>("inches");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Inches, then width and height in cm. The positive sizes match a 16:9 screen of that
        // diagonal, rounded: 24 inches are 60.96 cm, which gives about 53.1 by 29.9 and so 53 and
        // 30. Both -1 and 0 give 0 by 0.
        const int sizes[][3] = {{22, 49, 27}, {23, 51, 29},  {24, 53, 30},  {25, 55, 31},  {27, 60, 34},  {28, 62, 35},
                                {29, 64, 36}, {32, 71, 40},  {34, 75, 42},  {39, 86, 49},  {42, 93, 52},  {46, 102, 57},
                                {48, 106, 60}, {55, 122, 68}, {64, 142, 80}, {-1, 0, 0},    {0, 0, 0}};
        for (const auto& size : sizes)
            QTest::addRow("%d", size[0]) << size[0] << size[1] << size[2];
    }

    void screenSizeOfEveryEntry()
    {
        QFETCH(int, inches);
        QFETCH(int, width);
        QFETCH(int, height);
        QCOMPARE(screenSizeFromInches(inches), (QList<int>{width, height}));
    }

    void sizeTextToNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addRow("53 cm") << "53 cm" << 53;
        // A value past 255 has to come through whole, so the result must not be narrowed to a
        // byte.
        QTest::addRow("256 cm") << "256 cm" << 256;
        QTest::addRow("bare suffix") << " cm" << 0;
        // The suffix is matched with its case: "53 CM" gives 0, not 53.
        QTest::addRow("capitals") << "53 CM" << 0;
        QTest::addRow("empty") << "" << 0;
    }

    void sizeTextToNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(cmTextToInt(text), value);
    }

    void activeTimingsLeaveTheReplaceableList_data()
    {
        QTest::addColumn<QList<Timing>>("active");
        QTest::addColumn<QList<Timing>>("supported");
        QTest::addColumn<QList<Timing>>("replaceable");
        // What remains keeps the order of the supported list, not that of the active one.
        QTest::addRow("two active") << QList{k1080p60, k720p60} << QList{k2160p30, k1080p60, k720p60, k1440p60}
                                    << QList{k2160p30, k1440p60};
        // The supported entry goes although its denominator is 1001 and the active one's is 1:
        // size and rate alone decide.
        QTest::addRow("denominator not compared") << QList{k1080p60} << QList{timing(1920, 1080, 60, 1001), k720p60}
                                                  << QList{k720p60};
        // The second, equal active entry finds nothing left to remove and must not take a
        // neighbour with it.
        QTest::addRow("active twice") << QList{k1080p60, k1080p60} << QList{k720p60, k1080p60, k1440p60}
                                      << QList{k720p60, k1440p60};
        QTest::addRow("no active") << QList<Timing>{} << QList{k720p60, k1080p60} << QList{k720p60, k1080p60};
        QTest::addRow("no supported") << QList{k1080p60} << QList<Timing>{} << QList<Timing>{};
        // Every copy of an active timing goes, not just the first: both 1080p60 entries vanish and
        // only 2160p30 stays.
        QTest::addRow("equal replaceable pair") << QList{k1080p60, k720p60} << QList{k1080p60, k2160p30, k1080p60}
                                                << QList{k2160p30};
    }

    void activeTimingsLeaveTheReplaceableList()
    {
        QFETCH(QList<Timing>, active);
        QFETCH(QList<Timing>, supported);
        QFETCH(QList<Timing>, replaceable);
        // Both groups' names for the removal.
        for (const auto remove : {&removeDuplicateTimings, &removeCommonTimings}) {
            // The removal edits its second argument in place, so each function starts from its own
            // copy; a shared one would reach the second function already filtered.
            QList<Timing> kept = supported;
            // Kept to show that the active list comes back unchanged from the call.
            const QList<Timing> activeBefore = active;
            remove(active, kept);
            QCOMPARE(texts(kept), texts(replaceable));
            QCOMPARE(texts(active), texts(activeBefore));
        }
    }

    void timingShowsAsItsText() { QCOMPARE(timingText(k1080p60), QStringLiteral("1920x1080P@60HZ (FPS)")); }

    // OK gives 1; Cancel, the title-bar button and Escape give 0.
    void boxButtonsGiveTheirResults_data()
    {
        addButtonResultRows();
        // Added after the shared rows, because those also set up the columns this row fills.
        QTest::addRow("title bar") << "btnClose" << 0;
    }

    void boxButtonsGiveTheirResults()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        DlgEDIDMessageBox box;
        // The restore question is the look that shows Cancel, so every button in the rows can be
        // pressed.
        box.setRestoreQuestion();
        QCOMPARE(runModal(box, QStringLiteral("Restore Defaults"), button), result);
    }

    void boxLooks_data()
    {
        // Selects the setter: 0 the restore question, 1 and 2 the load result, 3 a failure whose
        // title and message the caller supplies.
        QTest::addColumn<int>("look");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("cancel");
        QTest::addRow("restore question") << 0 << "Restore Defaults"
                                          << "Do you want to restore the device's default settings?"
                                          << ":/images/component_pic_info.png" << true;
        QTest::addRow("loaded") << 1 << "Load" << "Resolution loaded successfully."
                                << ":/images/component_pic_done.png" << false;
        QTest::addRow("load failed") << 2 << "Load" << "Sorry, failed to load due to an unknown error."
                                     << ":/images/component_pic_warning.png" << false;
        QTest::addRow("failure") << 3 << "Export" << "The EDID could not be saved."
                                 << ":/images/component_pic_warning.png" << false;
    }

    void boxLooks()
    {
        QFETCH(int, look);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, picture);
        QFETCH(bool, cancel);
        DlgEDIDMessageBox box;
        // Only 1 and 2 reach the last branch, where look == 1 turns them into true for loaded and
        // false for failed.
        if (look == 0)
            box.setRestoreQuestion();
        else if (look == 3)
            box.setFailure(uiText("DlgEDIDMessageBox", "LAB_EXPORT"), uiText("DlgEDIDMessageBox", "LAB_EXPORT_FAIL"));
        else
            box.setLoadResult(look == 1);
        // Needed for the Cancel check below: isVisible() is false for any child while its window
        // is not shown.
        box.show();
        QCOMPARE(box.windowTitle(), QStringLiteral("Information"));
        QCOMPARE(part<QLabel>(box, "labelTitle")->text(), title);
        QCOMPARE(part<QLabel>(box, "labelMessage")->text(), message);
        QCOMPARE(part<QLabel>(box, "labelIcon")->pixmap().toImage(), QPixmap(picture).toImage());
        // Two null pixmaps would also compare equal above, so a missing resource is caught here.
        QVERIFY(!QPixmap(picture).isNull());
        QCOMPARE(part<QPushButton>(box, "btnCancle")->isVisible(), cancel);
        // OK keeps this place in all four looks, whether or not Cancel is beside it.
        QCOMPARE(part<QPushButton>(box, "btnOk")->geometry(), QRect(193, 96, 80, 24));
        QCOMPARE(part<QPushButton>(box, "btnOk")->text(), QStringLiteral("OK"));
        QCOMPARE(box.size(), QSize(285, 161));
    }

    // The box is never resized: every failure text fits its 180 x 60 label in every language.
    void failureTextsFitTheLabel_data() { addLanguageRows(); }

    void failureTextsFitTheLabel()
    {
        QFETCH(int, language);
        m_catalogues.install(language);
        // 255 is the largest count that is still too short for 256 bytes, so the text is measured
        // with three digits in both places.
        const QStringList messages{uiText("DlgEDIDMessageBox", "LAB_LOAD_FAIL_SHORT").arg(255).arg(256),
                                   uiText("DlgEDIDMessageBox", "LAB_EXPORT_FAIL"),
                                   uiText("DlgEDIDMessageBox", "LAB_LOAD_FAIL")};
        for (const QString& message : messages) {
            DlgEDIDMessageBox box;
            box.setFailure(uiText("DlgEDIDMessageBox", "LAB_LOAD"), message);
            auto* label = part<QLabel>(box, "labelMessage");
            // A bare key is short and could pass the height check below, so it is rejected first.
            QVERIFY2(!message.startsWith(QLatin1String("LAB_")), qPrintable(message));
            // The height the wrapped text needs at the label's width of 180; anything above 60
            // would be cut off.
            QVERIFY2(label->heightForWidth(180) <= 60, qPrintable(message));
        }
        m_catalogues.install(LanguageCatalogues::English);
    }

private:
    LanguageCatalogues m_catalogues;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestEdidDialogHelpers)
#include "test_edid_dialog_helpers.moc"

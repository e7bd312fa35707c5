/*
 * Checks the small dialogs the program shares: their look, their texts and the result they end
 * with. A table of factories sends eight dialog classes through one common look test; the other
 * tests call the setters of single dialogs or end them through runModal. Texts are read from child
 * widgets by object name, so renaming a child in a dialog breaks tests here. One catalogue object
 * serves all tests and is set back to English before each, which the expected strings rely on.
 */
#include "ShellTestSupport.h"

#include "services/NetworkEndpoints.h"
#include "shell/DlgNoDeviceMessageBox.h"
#include "widgets/DlgDebugMessageBox.h"
#include "widgets/DlgHdmiInfo.h"
#include "widgets/DlgMultiDeviceMessageBox.h"
#include "widgets/DlgPCIeDetails.h"
#include "widgets/DlgTipMessageBox.h"
#include "widgets/DlgTipOldVersionMessageBox.h"
#include "widgets/DlgWaitingMessageBox.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using DialogFactory = std::function<QDialog*()>;
// Makes the factory type known to Qt's meta-type system, which addColumn and QFETCH need to carry
// it through a table column.
Q_DECLARE_METATYPE(DialogFactory)

namespace {

template <class Dialog>
DialogFactory factoryOf()
{
    // Nothing is built until the returned function runs, so a table row holds no widget. The
    // dialog has no parent, which leaves its deletion to the caller.
    return [] { return new Dialog(nullptr); };
}

// The name must belong to a QLabel below the dialog, because the pointer found is used at once.
QString labelText(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QLabel*>(name)->text();
}

// Gives null when no button has this name, and the callers here use the result unchecked.
QPushButton* buttonOf(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(name);
}

} // namespace

class TestSharedDialogs : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each table row, so a test that installs
    // another language does not change what the next one reads. The _data functions run ahead of
    // it and must not count on English.
    void init() { m_catalogues.install(LanguageCatalogues::English); }

    void everyDialogIsFramelessAndDrawnFromItsOwnPictures_data()
    {
        QTest::addColumn<DialogFactory>("make");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("windowTitle");
        QTest::newRow("DlgDebugMessageBox") << factoryOf<DlgDebugMessageBox>() << "DlgDebugMessageBox"
                                            << QSize(285, 161) << "Information";
        QTest::newRow("DlgWaitingMessageBox") << factoryOf<DlgWaitingMessageBox>() << "DlgWaitingMessageBox"
                                              << QSize(285, 161) << "Information";
        QTest::newRow("DlgTipMessageBox") << factoryOf<DlgTipMessageBox>() << "DlgTipMessageBox" << QSize(330, 191)
                                          << "Information";
        QTest::newRow("DlgTipOldVersionMessageBox") << factoryOf<DlgTipOldVersionMessageBox>()
                                                    << "DlgTipOldVersionMessageBox" << QSize(360, 221)
                                                    << "Information";
        QTest::newRow("DlgNoDeviceMessageBox") << factoryOf<DlgNoDeviceMessageBox>() << "DlgNoDeviceMessageBox"
                                               << QSize(345, 220) << "Dialog";
        QTest::newRow("DlgHdmiInfo") << factoryOf<DlgHdmiInfo>() << "DlgHdmiInfo" << QSize(357, 260) << "Dialog";
        QTest::newRow("DlgPCIeDetails") << factoryOf<DlgPCIeDetails>() << "DlgPCIeDetails" << QSize(655, 481)
                                        << "Dialog";
        QTest::newRow("DlgMultiDeviceMessageBox") << factoryOf<DlgMultiDeviceMessageBox>()
                                                  << "DlgMultiDeviceMessageBox" << QSize(400, 270)
                                                  << "Information";
    }

    void everyDialogIsFramelessAndDrawnFromItsOwnPictures()
    {
        QFETCH(DialogFactory, make);
        QFETCH(QString, className);
        QFETCH(QSize, size);
        QFETCH(QString, windowTitle);
        // Deletes the parentless dialog even when a comparison below fails and leaves the function
        // early.
        std::unique_ptr<QDialog> dialog(make());
        QCOMPARE(dialog->metaObject()->className(), className);
        QCOMPARE(dialog->objectName(), className);
        // 0x803 is Qt::FramelessWindowHint (0x800) together with Qt::Dialog (0x3). The comparison
        // is exact, so one extra window flag fails it too.
        QCOMPARE(int(dialog->windowFlags()), 0x803);
        QCOMPARE(dialog->size(), size);
        QCOMPARE(dialog->windowTitle(), windowTitle);
        // A style sheet with a wrong picture path still loads and draws nothing there, so the
        // paths are looked up one by one.
        for (const QString& image : styleSheetImages(dialog.get()))
            QVERIFY2(QFile::exists(image), qPrintable(image));
        // Icon labels are picked by the end of their name; a dialog without one passes this loop.
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->objectName().endsWith("TitleIcon"))
                QVERIFY2(!label->pixmap().isNull(), qPrintable(label->objectName()));
        }
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }

    void tipBoxWithoutSetterHasOnlyItsButton()
    {
        DlgTipMessageBox box;
        QCOMPARE(labelText(box, "lblTitle"), QString());
        QCOMPARE(labelText(box, "lblMessage"), QString());
        QCOMPARE(buttonOf(box, "btnOk")->text(), QStringLiteral("OK"));
    }

    void tipBoxSettersReplaceTitleAndMessage()
    {
        DlgTipMessageBox box;
        // One box goes through the setters in turn, so each comparison also shows that the earlier
        // message was replaced, not added to. setMessage takes a finished text and leaves the
        // title alone.
        box.setCloseAppMessage(QStringLiteral("OBS Studio"));
        QCOMPARE(labelText(box, "lblTitle"), QStringLiteral("Reminder"));
        QCOMPARE(labelText(box, "lblMessage"), QStringLiteral("Please close OBS Studio and try again."));
        box.setUpdateFirmwareMessage();
        QCOMPARE(labelText(box, "lblMessage"), QStringLiteral("Please update the firmware to the latest version."));
        box.setMessage(QStringLiteral("Already translated."));
        QCOMPARE(labelText(box, "lblMessage"), QStringLiteral("Already translated."));
        QCOMPARE(labelText(box, "lblTitle"), QStringLiteral("Reminder"));
        QCOMPARE(box.windowTitle(), QStringLiteral("Information"));
        // An empty name is put in as it is: the spaces on either side of it meet, hence the two
        // spaces in the expected text.
        box.setCloseAppMessage(QString());
        QCOMPARE(labelText(box, "lblMessage"), QStringLiteral("Please close  and try again."));
    }

    void tipBoxShowsApplicationNamesAsPlainText()
    {
        DlgTipMessageBox box;
        box.setCloseAppMessage(QStringLiteral("<img src=x>App"));
        // text() returns the string that was set, however the label draws it, so the second check
        // alone would not notice markup being interpreted. Under Qt's default, AutoText, a name
        // with a tag could be drawn as rich text.
        QCOMPARE(box.findChild<QLabel*>("lblMessage")->textFormat(), Qt::PlainText);
        QVERIFY(labelText(box, "lblMessage").contains(QStringLiteral("<img src=x>App")));
    }

    void tipBoxOkEndsWithZero()
    {
        DlgTipMessageBox box;
        // OK ends this box with 0, the value of QDialog::Rejected, so the result cannot be read as
        // a confirmation.
        QCOMPARE(runModal(box, "Information", "btnOk"), 0);
        QVERIFY(!box.isVisible());
    }

    void oldFirmwarePromptOkOpensTheDownloadPage()
    {
        UrlCatcher browser;
        DlgTipOldVersionMessageBox box;
        QCOMPARE(labelText(box, "lblTitle"), QStringLiteral("Reminder"));
        QVERIFY(labelText(box, "lblMessage").contains('\n'));
        QCOMPARE(runModal(box, "Reminder", "btnOk"), 1);
        QCOMPARE(browser.opened.size(), 1);
        const QUrl page = browser.opened.first();
        // Scheme and host are joined again for the comparison, so makerSite must be just these
        // two, without a path or closing slash.
        QCOMPARE(page.scheme() + "://" + page.host(), NetworkEndpoints::current().makerSite);
        QCOMPARE(page.path(), QStringLiteral("/product-detail/VX48G2"));
        QCOMPARE(page.fragment(), QStringLiteral("download"));
    }

    void oldFirmwarePromptCancelAndEscapeOpenNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }

    void oldFirmwarePromptCancelAndEscapeOpenNothing()
    {
        QFETCH(bool, escape);
        UrlCatcher browser;
        DlgTipOldVersionMessageBox box;
        // An empty button name stands for the Escape key, as in the other tables here. Both ways
        // give 0, where OK gives 1.
        QCOMPARE(runModal(box, "Reminder", escape ? "" : "btnCancel"), 0);
        QVERIFY(browser.opened.isEmpty());
    }

    void noDeviceBoxResults_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        // Detect alone gives 1; the three ways of leaving share the result 0.
        QTest::newRow("Detect") << "btnDeviceDetect" << 1;
        QTest::newRow("Close") << "btnCloseApp" << 0;
        QTest::newRow("title-bar close") << "btnClose" << 0;
        QTest::newRow("Escape") << "" << 0;
    }

    void noDeviceBoxResults()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        DlgNoDeviceMessageBox box;
        QCOMPARE(runModal(box, "Please make sure the device is connected", button), result);
    }

    void noDeviceBoxSetMessageReplacesOnlyTheMessage()
    {
        DlgNoDeviceMessageBox box;
        QCOMPARE(labelText(box, "lblMsg"),
                 QStringLiteral("Please make sure the device is connected, then click [Detect], or choose [Close] "
                                "to exit the program."));
        box.setMessage(QStringLiteral("Another text"));
        QCOMPARE(labelText(box, "lblMsg"), QStringLiteral("Another text"));
        QCOMPARE(labelText(box, "labelTitle"), QStringLiteral("No Device Detected"));
        QCOMPARE(buttonOf(box, "btnCloseApp")->text(), QStringLiteral("Close"));
        QCOMPARE(buttonOf(box, "btnDeviceDetect")->text(), QStringLiteral("Detect"));
    }

    void boxesSpeakTheInstalledLanguage()
    {
        // Language 4 supplies the German texts. It has to be installed before the boxes are built,
        // since nothing retranslates them afterwards.
        m_catalogues.install(4);
        DlgTipOldVersionMessageBox oldFirmware;
        QCOMPARE(labelText(oldFirmware, "lblTitle"), QStringLiteral("Erinnerung"));
        QCOMPARE(buttonOf(oldFirmware, "btnCancel")->text(), QStringLiteral("Abbrechen"));
        DlgDebugMessageBox wait;
        QCOMPARE(labelText(wait, "labelMessage"), QStringLiteral("Bitte warten"));
    }

    void hdmiTableCellsReadTheSameInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 0; language < LanguageCatalogues::LanguageCount; ++language)
            QTest::newRow(qPrintable(LanguageCatalogues::resourcePaths()[language])) << language;
    }

    void hdmiTableCellsReadTheSameInEveryLanguage()
    {
        QFETCH(int, language);
        m_catalogues.install(language);
        DlgHdmiInfo panel;
        // The label numbers do not follow the table's order: lblInfo_4 goes with lblInfo_8,
        // lblInfo_6 with lblInfo_11.
        const std::pair<const char*, const char*> cells[] = {
            {"lblInfo_4", "HDMI 2.1(144Hz)"}, {"lblInfo_8", "4K144Hz"}, {"lblInfo_5", "HDMI 2.1(120Hz)"},
            {"lblInfo_9", "4K120Hz"},         {"lblInfo_6", "HDMI 2.0"}, {"lblInfo_11", "4K60Hz"},
            {"lblInfo_7", "HDMI 1.4"},        {"lblInfo_10", "4K30Hz"}};
        for (const auto& [name, text] : cells)
            QCOMPARE(labelText(panel, name), QString::fromLatin1(text));
        // These three may differ by language, so the check is just that the lookup worked: a key
        // without a translation shows up as itself, beginning with LAB_.
        QVERIFY(!labelText(panel, "lblInfo").startsWith("LAB_"));
        QVERIFY(!labelText(panel, "lblInfo_2").startsWith("LAB_"));
        QVERIFY(!labelText(panel, "lblInfo_3").startsWith("LAB_"));
    }

    void pcieValuesAreEmptyUntilSet()
    {
        DlgPCIeDetails dialog;
        QCOMPARE(labelText(dialog, "lblCurrentGen"), QString());
        QCOMPARE(labelText(dialog, "lblCurrentLane"), QString());
        QCOMPARE(labelText(dialog, "label_11"), QStringLiteral("Current PCIe Generation"));
        QCOMPARE(labelText(dialog, "label_14"), QStringLiteral("Current PCIe Lane Count"));
    }

    void pcieValuesFormatGenerationAndLanes_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QString>("generation");
        QTest::addColumn<QString>("lanes");
        // The values are current and highest generation, then current and highest lane count: {2,
        // 3, 1, 4} gives "2.0 / 3.0" and "x1 / x4".
        QTest::newRow("Gen2 x1 of Gen3 x4") << QList<int>{2, 3, 1, 4} << "2.0 / 3.0" << "x1 / x4";
        QTest::newRow("zeros") << QList<int>{0, 0, 0, 0} << "0.0 / 0.0" << "x0 / x0";
        // The dialog does not filter its input: -1 is formatted like other numbers, to "-1.0" and
        // "x-1".
        QTest::newRow("failed read passed through") << QList<int>{-1, 4, -1, 16} << "-1.0 / 4.0" << "x-1 / x16";
    }

    void pcieValuesFormatGenerationAndLanes()
    {
        QFETCH(QList<int>, values);
        QFETCH(QString, generation);
        QFETCH(QString, lanes);
        DlgPCIeDetails dialog;
        dialog.setPCIeInfo(values[0], values[1], values[2], values[3]);
        QCOMPARE(labelText(dialog, "lblCurrentGen"), generation);
        QCOMPARE(labelText(dialog, "lblCurrentLane"), lanes);
    }

    void pcieDialogClosesOnOkCloseAndEscape_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("OK") << "btnOK";
        QTest::newRow("close") << "btnClose";
        QTest::newRow("Escape") << "";
    }

    void pcieDialogClosesOnOkCloseAndEscape()
    {
        QFETCH(QString, button);
        DlgPCIeDetails dialog;
        QCOMPARE(runModal(dialog, "About Capture Card", button), 0);
        QVERIFY(!dialog.isVisible());
    }

    void multiDeviceBoxRetranslatesWhileShown()
    {
        DlgMultiDeviceMessageBox box;
        QCOMPARE(labelText(box, "labelTitle"), QStringLiteral("Information"));
        QVERIFY(labelText(box, "labelMessage").startsWith("The VX92 can only connect to one device at a time."));
        QVERIFY(box.findChild<QLabel*>("labelMessage")->wordWrap());
        box.show();
        m_catalogues.install(4);
        // The box was built with English texts and reads them again here. The title is
        // "Information" in both languages, so the message is what proves the change. The window
        // title goes from "Information" after construction to "Dialog".
        box.retranslate();
        QCOMPARE(labelText(box, "labelTitle"), QStringLiteral("Information"));
        QVERIFY(labelText(box, "labelMessage").startsWith("Der VX92"));
        QCOMPARE(box.windowTitle(), QStringLiteral("Dialog"));
        // Background lowest, content on top.
        const QObjectList& stack = box.children();
        // Qt keeps sibling widgets in children() from the lowest to the topmost, so a smaller
        // index means further down.
        QVERIFY(stack.indexOf(box.findChild<QWidget*>("background")) <
                stack.indexOf(box.findChild<QWidget*>("widgetTitleBar")));
        QVERIFY(stack.indexOf(box.findChild<QWidget*>("widgetTitleBar")) <
                stack.indexOf(box.findChild<QWidget*>("widgetContent")));
    }

private:
    LanguageCatalogues m_catalogues;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestSharedDialogs)
#include "test_shared_dialogs.moc"

/*
 * Tests the legibility checker itself. The contrast function is compared with known ratios in both
 * argument orders, and faults() is run on small dark windows, where a table row supplies a
 * function that builds one widget and a piece of the message expected for it. That function runs
 * inside the test, once the page has its style and size but before it is shown, because the faults
 * are taken from the exposed window.
 */
#include "TextLegibility.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <functional>

// The check of what a user cannot read, on a dark window of its own: each row builds one widget
// and names the fault it must find (empty for none).
namespace {

// Without a selector, the rule also reaches the widgets placed on the page, which then have the
// same background unless they set their own.
constexpr auto kPage = "background-color:rgb(24,24,25);";

// The page becomes the parent and deletes the widget. The object name matters, as expected
// messages begin with "checked". The widget is returned so that a row can alter it further.
QWidget* label(QWidget& page, const char* text, const char* look, QRect geometry, bool wrapped = false)
{
    auto* widget = new QLabel(QString::fromUtf8(text), &page);
    widget->setObjectName(QStringLiteral("checked"));
    widget->setStyleSheet(QLatin1String(look));
    widget->setGeometry(geometry);
    widget->setWordWrap(wrapped);
    return widget;
}

using Build = std::function<void(QWidget& page)>;

}  // namespace

// Must stand outside the unnamed namespace, because the macro specialises a Qt template.
Q_DECLARE_METATYPE(Build)

class TestTextLegibility : public QObject {
    Q_OBJECT

private slots:
    void theContrastOfTwoColours_data()
    {
        QTest::addColumn<QRgb>("first");
        QTest::addColumn<QRgb>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << qRgb(0, 0, 0) << qRgb(255, 255, 255) << 21.0;
        QTest::newRow("black on the page") << qRgb(0, 0, 0) << qRgb(24, 24, 25) << 1.18;
        QTest::newRow("the same colour") << qRgb(24, 24, 25) << qRgb(24, 24, 25) << 1.0;
    }

    void theContrastOfTwoColours()
    {
        QFETCH(QRgb, first);
        QFETCH(QRgb, second);
        QFETCH(double, ratio);
        // Both sides are compared as whole hundredths, so a result of 1.184 and the table's 1.18
        // both become 118. The second line swaps the colours, which must not change the ratio.
        QCOMPARE(qRound(TextLegibility::contrast(first, second) * 100), qRound(ratio * 100));
        QCOMPARE(qRound(TextLegibility::contrast(second, first) * 100), qRound(ratio * 100));
    }

    void eachUnreadableTextIsNamed_data()
    {
        QTest::addColumn<Build>("build");
        QTest::addColumn<QString>("fault");
        QTest::newRow("readable") << Build([](QWidget& page) {
            label(page, "Multi-channel", "color:rgba(255,255,255,180);font-size:13px;", {10, 10, 200, 24});
        }) << QString();
        QTest::newRow("coloured like its page") << Build([](QWidget& page) {
            label(page, "Multi-channel", "color:rgb(30,30,30);font-size:13px;", {10, 10, 200, 24});
        }) << QStringLiteral("checked (QLabel \"Multi-channel\"): contrast 1.0");
        QTest::newRow("black on the page") << Build([](QWidget& page) {
            label(page, "Multi-channel", "color:rgb(0,0,0);font-size:13px;", {10, 10, 200, 24});
        }) << QStringLiteral("contrast 1.1");
        // The same colours as in the failing row above, yet no fault is expected: disabled text is
        // exempt from the contrast check.
        QTest::newRow("dark but disabled") << Build([](QWidget& page) {
            label(page, "Multi-channel", "color:rgb(30,30,30);font-size:13px;", {10, 10, 200, 24})->setEnabled(false);
        }) << QString();
        QTest::newRow("narrowed") << Build([](QWidget& page) {
            label(page, "Firmware version 1.0.8.0 or above required", "color:white;font-size:13px;", {10, 10, 60, 24});
        }) << QStringLiteral("text needs");
        QTest::newRow("lower than its line") << Build([](QWidget& page) {
            label(page, "Multi-channel", "color:white;font-size:13px;", {10, 10, 200, 6});
        }) << QStringLiteral("beyond its height of 6");
        QTest::newRow("wrapped, too low") << Build([](QWidget& page) {
            label(page, "Make sure the firmware is the latest version, then test again.", "color:white;font-size:13px;",
                  {10, 10, 120, 14}, true);
        }) << QStringLiteral("wrapped text needs");
        QTest::newRow("wrapped, high enough") << Build([](QWidget& page) {
            label(page, "Make sure the firmware is the latest version.", "color:white;font-size:13px;",
                  {10, 10, 300, 60}, true);
        }) << QString();
        QTest::newRow("narrow button") << Build([](QWidget& page) {
            auto* button = new QPushButton(QStringLiteral("Go to Settings"), &page);
            button->setObjectName(QStringLiteral("checked"));
            button->setStyleSheet(QStringLiteral("QPushButton{color:white;border:none;padding-left:13px;"
                                                 "padding-right:13px;font-size:13px;}"));
            // The padding counts against the width: 60 less 13 on either side leaves 34 pixels for
            // the text.
            button->setGeometry(10, 10, 60, 24);
        }) << QStringLiteral("checked (QPushButton \"Go to Settings\"): text needs");
        QTest::newRow("pushed out of sight") << Build([](QWidget& page) {
            // The 98 spaces push the "11" past the 165 pixels of the box. Text placed out of view
            // like this must not be reported as cut off.
            auto* box = new QCheckBox(QString(98, QLatin1Char(' ')) + QStringLiteral("11"), &page);
            box->setStyleSheet(QStringLiteral("color:white;"));
            box->setGeometry(10, 10, 165, 46);
        }) << QString();
    }

    void eachUnreadableTextIsNamed()
    {
        QFETCH(Build, build);
        QFETCH(QString, fault);
        QWidget page;
        page.setObjectName(QStringLiteral("page"));
        page.setAttribute(Qt::WA_StyledBackground);
        page.setStyleSheet(QLatin1String(kPage));
        page.resize(400, 100);
        build(page);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QStringList faults = TextLegibility::faults(page);
        if (fault.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        } else {
            // Exactly one fault is allowed, so a widget reported for a second reason fails as
            // well. The expected text may be any part of the message.
            QCOMPARE(faults.size(), 1);
            QVERIFY2(faults.first().contains(fault), qPrintable(faults.first()));
        }
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestTextLegibility)
#include "test_text_legibility.moc"

/*
 * Answers modal boxes, catches opened addresses and prepares the settings for window tests. A
 * modal box blocks its caller in an event loop of its own, so answers and sweeps come from timers
 * that fire inside that loop. Handlers for addresses are global to the process, so a UrlCatcher
 * holds the three schemes only between its construction and destruction.
 */
#include "ShellTestSupport.h"

#include "SettingsFolder.h"

#include "services/Region.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QLabel>
#include <QTest>

#include <algorithm>

namespace {

bool shows(const QWidget& box, const QString& text)
{
    if (box.windowTitle().contains(text))
        return true;
    const QList<QLabel*> labels = box.findChildren<QLabel*>();
    return std::any_of(labels.cbegin(), labels.cend(), [&](const QLabel* label) { return label->text().contains(text); });
}

QAbstractButton* buttonNamed(const QWidget& box, const QString& name)
{
    const QList<QAbstractButton*> buttons = box.findChildren<QAbstractButton*>();
    const auto found = std::find_if(buttons.cbegin(), buttons.cend(), [&](const QAbstractButton* button) {
        // text() returns a copy, so the button keeps its "&": one labelled "&Save" is found as
        // "Save".
        return button->objectName() == name || button->text().remove(QLatin1Char('&')) == name;
    });
    return found == buttons.cend() ? nullptr : *found;
}

void refuse(QWidget& modal, const QString& why)
{
    // qFail records the failure but does not leave the test function; closing the box is what lets
    // a waiting exec() return.
    QTest::qFail(qPrintable(why), __FILE__, __LINE__);
    modal.close();
}

}  // namespace

void ModalAnswer::answer(QWidget& modal, bool isOfClass, const char* className, const QString& text,
                         const QString& button, const Before& before)
{
    if (!isOfClass)
        return refuse(modal, QStringLiteral("a %1 opened, not a %2").arg(modal.metaObject()->className(), className));
    if (!shows(modal, text))
        return refuse(modal, QStringLiteral("the %1 does not show \"%2\"").arg(className, text));
    // Runs before the button is looked up, so it can still change which buttons the box has.
    before(modal);
    if (button.isEmpty())
        return QTest::keyClick(&modal, Qt::Key_Escape);
    QAbstractButton* pressed = buttonNamed(modal, button);
    if (!pressed)
        return refuse(modal, QStringLiteral("the %1 has no button \"%2\"").arg(className, button));
    pressed->click();
}

UrlCatcher::UrlCatcher()
{
    // Qt calls the slot by this name at run time, so renaming open() would still compile but catch
    // nothing.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

UrlCatcher::~UrlCatcher()
{
    // Without this, Qt would keep handing addresses to a destroyed object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void prepareWindowTests(const SettingsFolder& settings)
{
    setRegionNameOverride(QStringLiteral("us"));
    keepNetworkOnLoopback();
    settings.writeFile("FirstExecuteProgram=false\nEndofServiceNotice=false\n");
}

ModalSweeper::ModalSweeper(std::function<void(QWidget&)> seen)
{
    connect(&m_poll, &QTimer::timeout, this, [this, seen] {
        // Looks afresh at each timeout, so a box still open after Escape is noted again.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown << QString::fromLatin1(modal->metaObject()->className());
            if (seen)
                seen(*modal);
            QTest::keyClick(modal, Qt::Key_Escape);
        }
    });
    m_poll.start(0);
}

/*
 * Builds the shared button style sheets as strings on each call and sets the dialogs' window
 * flags, so two buttons that look alike can take one built string.
 */
#include "widgets/DialogStyle.h"

#include <QDialog>
#include <QPushButton>

namespace DialogStyle {

QString smallDarkButton(const QString& textColour, int fontSizePx)
{
    // A size of 13 gives "font-size:13px;"; zero or a negative size gives an empty string, so the
    // rule then sets no font size.
    const QString font = fontSizePx > 0 ? QStringLiteral("font-size:%1px;").arg(fontSizePx) : QString();
    // Hover and pressed both match while the mouse holds the button down, and the later rule wins,
    // so pressed has to stay after hover.
    return QStringLiteral("QPushButton{background-image:url(:/images/component_btn_black_small_c.png);"
                          "color:%1;border:0px;%2}"
                          "QPushButton:hover{background-image:url(:/images/component_btn_black_small_m.png);}"
                          "QPushButton:pressed{background-image:url(:/images/component_btn_black_small_c.png);}"
                          "QPushButton:disabled{background-image:url(:/images/component_btn_black_small_d.png);}")
        .arg(textColour, font);
}

QString windowCloseButton()
{
    return QStringLiteral("QPushButton{background-image:url(:/images/component_btn_window_close_n.png);border:0px;}"
                          "QPushButton:hover{background-image:url(:/images/component_btn_window_close_m.png);}"
                          "QPushButton:disabled{background-image:url(:/images/component_btn_window_close_d.png);}"
                          "QPushButton:pressed{background-image:url(:/images/component_btn_window_close_c.png);}");
}

void makeFrameless(QDialog* dialog)
{
    // This replaces all the window flags, and Qt hides a visible window when they change, so call
    // it before the dialog is shown.
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

void styleMessageButtons(QPushButton* ok, QPushButton* cancel, QPushButton* close)
{
    const QString button = smallDarkButton(QStringLiteral("rgba(255,255,255,180)"), 13);
    ok->setStyleSheet(button);
    cancel->setStyleSheet(button);
    close->setStyleSheet(windowCloseButton());
}

} // namespace DialogStyle

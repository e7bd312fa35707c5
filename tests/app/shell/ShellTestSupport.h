#pragma once

#include "shell/LanguageCatalogues.h"

#include <QDialog>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <functional>

// Runs the dialog modally and performs the action once the modal loop is running.
inline int runModal(QDialog& dialog, const std::function<void()>& action)
{
    QTimer::singleShot(0, &dialog, action);
    return dialog.exec();
}

// Every "url(...)" that the style sheets of the widget and its children name.
inline QStringList styleSheetImages(const QWidget* root)
{
    static const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<QWidget*>())
        widgets << child;
    QStringList images;
    for (const QWidget* widget : widgets) {
        auto matches = url.globalMatch(widget->styleSheet());
        while (matches.hasNext())
            images << matches.next().captured(1).remove(QLatin1Char('"'));
    }
    return images;
}

// Collects the addresses handed to QDesktopServices::openUrl while it lives.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    UrlCatcher();
    ~UrlCatcher() override;
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

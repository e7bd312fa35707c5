#pragma once

#include "shell/LanguageCatalogues.h"

#include <QApplication>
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

// Runs action once a modal dialog of class Dialog is open and its loop runs, for dialogs that
// the code under test opens with exec.
template <class Dialog>
void whenModalOpens(const std::function<void(Dialog*)>& action)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, action] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            action(dialog);
        }
    });
    poll->start(0);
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

#pragma once

#include "services/NetworkEndpoints.h"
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
#include <type_traits>

// Tests answer every modal box the same way: by its class, a text it shows (in its title or
// in one of its labels) and the button to press (the button's object name, or its text
// without "&"; empty presses Escape). before runs on the box first, to fill in a field or
// look at more than its text. A box of another class or without the text fails the test
// and is closed.
namespace ModalAnswer {
using Before = std::function<void(QWidget&)>;
// Answers modal, which isOfClass tells apart, as described above.
void answer(QWidget& modal, bool isOfClass, const char* className, const QString& text, const QString& button,
            const Before& before);
}  // namespace ModalAnswer

// What a test does to a box before pressing its button; never deduced from the argument, so
// that a lambda can be passed.
template <class Dialog>
using BeforeAnswer = typename std::common_type<std::function<void(Dialog&)>>::type;

// Runs act once on the next modal widget of the class that the code under test opens, once its
// loop runs.
template <class Modal>
void whenNextModalRuns(std::type_identity_t<std::function<void(Modal&)>> act)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, act] {
        auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
        if (!modal)
            return;
        poll->stop();
        poll->deleteLater();
        act(*modal);
    });
    poll->start(0);
}

// Answers the next modal box that the code under test opens, once its loop runs.
template <class Dialog>
void whenModalOpens(const QString& text, const QString& button, const BeforeAnswer<Dialog>& before = {})
{
    whenNextModalRuns<QWidget>([text, button, before](QWidget& modal) {
        ModalAnswer::answer(modal, qobject_cast<Dialog*>(&modal) != nullptr, Dialog::staticMetaObject.className(),
                            text, button, [before](QWidget& box) {
                                if (before)
                                    before(static_cast<Dialog&>(box));
                            });
    });
}

// Runs the dialog modally and answers it like whenModalOpens; returns what exec returns.
template <class Dialog>
int runModal(Dialog& dialog, const QString& text, const QString& button, const BeforeAnswer<Dialog>& before = {})
{
    whenModalOpens<Dialog>(text, button, before);
    return dialog.exec();
}

// The pages of a main window check the network when they are made.
inline void keepNetworkOnLoopback()
{
    NetworkEndpoints::setCurrent(NetworkEndpoints::closedLoopback());
}

class SettingsFolder;

// For window tests that are not about the first-run notices, which are modal: the settings say
// both were shown, the region is "us" and the network checks stay on this machine.
void prepareWindowTests(const SettingsFolder& settings);

// While it lives, closes every modal widget that opens with Escape, noting its class in order;
// seen looks at each first. A case that expects no box fails on one instead of waiting for an
// answer that never comes.
class ModalSweeper : public QObject {
public:
    explicit ModalSweeper(std::function<void(QWidget&)> seen = {});

    QStringList shown;

private:
    QTimer m_poll;
};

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

// Collects the addresses (web pages and local files) handed to QDesktopServices::openUrl while
// it lives.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    UrlCatcher();
    ~UrlCatcher() override;
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

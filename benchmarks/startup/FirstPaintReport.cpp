// Loaded into a window program with LD_PRELOAD: prints "painted" on standard output once
// the first paint of a main window has been delivered (a message box such as the
// one-instance warning does not count), then ends the program. The program itself stays
// as it is built, so that the installed Ordwell is started and timed as it ships.

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QObject>
#include <QTimer>

#include <cstdio>

namespace {

class FirstPaintReport : public QObject {
public:
    explicit FirstPaintReport(QCoreApplication* application) : QObject(application)
    {
        application->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && qobject_cast<QMainWindow*>(watched)) {
            m_seen = true;
            QTimer::singleShot(0, qApp, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                QApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

// Runs while the program constructs its application object, before its event loop.
void watchFirstPaint()
{
    new FirstPaintReport(QCoreApplication::instance());
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)

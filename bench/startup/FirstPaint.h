#pragma once

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QObject>
#include <QTimer>

#include <cstdio>

// Prints "painted" on standard output once the first paint of a main window has been
// delivered (a message box such as the one-instance warning does not count), then ends
// the program. It watches the whole application, so a program is timed as it starts.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QApplication& application) { application.installEventFilter(this); }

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

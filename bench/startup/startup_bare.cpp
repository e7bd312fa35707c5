#include "FirstPaint.h"

#include <QMainWindow>

// The reference: a bare Qt Widgets program with one empty main window.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    FirstPaint firstPaint(window);
    window.show();
    return application.exec();
}

#include "FirstPaint.h"

#include "shell/MainWindow.h"

// Ordwell's main window as the program builds it, on whatever bench KYTSDK_SIM_BENCH names.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    MainWindow window;
    FirstPaint firstPaint(window);
    window.show();
    return application.exec();
}

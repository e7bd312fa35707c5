#include <QApplication>
#include <QMainWindow>

// The reference: a bare Qt Widgets program with one empty main window, as large as
// Ordwell's, so that both paint as many pixels.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(800, 600);
    window.show();
    return application.exec();
}

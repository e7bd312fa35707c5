#include "shell/ProgramStart.h"

#include <QApplication>
#include <QtPlugin>

// The program's PNG pictures never wait for every image plug-in to load.
Q_IMPORT_PLUGIN(PngPicturePlugin)

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    return ProgramStart::run(application);
}

#include "platform/ProgramBackends.h"
#include "shell/ProgramStart.h"

#include <QApplication>
#include <QtPlugin>

// The program's PNG pictures never wait for every image plug-in to load.
Q_IMPORT_PLUGIN(PngPicturePlugin)

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The seams' backends are chosen on the GUI thread, before anything waits or asks.
    ProgramBackends::chosen();
    return ProgramStart::run(application);
}

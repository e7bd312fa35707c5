#include "platform/ProgramBackends.h"
#include "shell/ProgramStart.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The seams' backends are chosen on the GUI thread, before anything waits or asks.
    ProgramBackends::chosen();
    return ProgramStart::run(application);
}

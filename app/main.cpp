#include "shell/ProgramStart.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    return ProgramStart::run(application);
}

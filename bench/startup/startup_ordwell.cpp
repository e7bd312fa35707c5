#include "FirstPaint.h"

#include "shell/ProgramStart.h"

// Ordwell's start as the program runs it, on whatever bench KYTSDK_SIM_BENCH names.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    FirstPaint firstPaint(application);
    return ProgramStart::run(application);
}

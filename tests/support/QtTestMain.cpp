/*
 * Hands the command line to the test registry and returns its result.
 */
#include "QtTestRegistry.h"

int main(int argc, char** argv)
{
    return QtTestRegistry::run(argc, argv);
}

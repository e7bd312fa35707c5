// Builds the tests' bench of one device of the model named first (with the serial named second,
// "MODEL1" without one), as a fixture would, and exits 0 once it stands; what a test learns from
// it is how it stops on a bench it cannot build.

#include "AppBench.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: app_bench_of_model MODEL [SERIAL]\n");
        return 2;
    }
    const AppBench bench{{{argv[1], argc == 3 ? argv[2] : "MODEL1"}}};
    return 0;
}

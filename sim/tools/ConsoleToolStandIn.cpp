// Stands in for the VX64 console tool on Linux: answers "-c" from the bench that
// KYTSDK_SIM_BENCH names, as the VX64 or VX64PRO on it would have the tool print.
#include "sim/Bench.h"
#include "sim/ConsoleTool.h"
#include "sim/ProcessBench.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::shared_ptr<Sim::Bench> bench = Sim::processBench();
    if (!bench) {
        std::fprintf(stderr, "%s: no bench (set KYTSDK_SIM_BENCH)\n", Sim::ConsoleTool::kProgramName);
        return 1;
    }
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const Sim::CallResult result = Sim::ConsoleTool::run(*bench, arguments);
    // The real tool leaves its own log in the folder it runs in.
    std::ofstream("log") << "console run\n";
    if (result.status == Sim::CallStatus::Timeout) {
        for (;;)
            pause();
    }
    std::fwrite(result.reply.data(), 1, result.reply.size(), stdout);
    return result.status == Sim::CallStatus::Ok ? 0 : 1;
}

/*
 * Packs the arguments into one request and passes it to the first device whose family has a
 * handler for the call kind.
 */
#include "ConsoleTool.h"

#include "Bench.h"

namespace Sim {

CallResult ConsoleTool::run(Bench& bench, const std::vector<std::string>& arguments)
{
    Bytes request;
    for (const std::string& argument : arguments) {
        // The arguments "a" and "bc" become the bytes 61 00 62 63 00.
        request.insert(request.end(), argument.begin(), argument.end());
        request.push_back(0);
    }
    for (const auto& device : bench.devices()) {
        if (bench.protocols().find(device->model().family, kCallKind))
            return bench.call(*device, kCallKind, request);
    }
    return {CallStatus::Unhandled, {}};
}

}  // namespace Sim

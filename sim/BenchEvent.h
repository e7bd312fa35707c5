#pragma once

#include <memory>

namespace Sim {

class BenchDevice;

// A device arriving on or leaving the bench.
struct BenchEvent {
    enum class Kind { Plugged, Unplugged };

    Kind kind;
    std::shared_ptr<BenchDevice> device;
};

}  // namespace Sim

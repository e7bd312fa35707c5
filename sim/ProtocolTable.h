#pragma once

#include "CallRequest.h"
#include "CallResult.h"
#include "ModelInfo.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Sim {

// The device side of every protocol, one handler per family and call kind. A channel
// brings its device's answers by adding handlers for its call kinds here. Thread-safe.
class ProtocolTable {
public:
    // Answers one call; may read and change the device's state.
    using Handler = std::function<CallResult(const CallRequest& request)>;

    // Replaces any handler already added for this family and kind.
    void add(Family family, const std::string& callKind, Handler handler);
    // An empty handler when the family does not answer this kind.
    Handler find(Family family, const std::string& callKind) const;
    // The call kinds the family answers, in name order.
    std::vector<std::string> callKinds(Family family) const;

private:
    mutable std::mutex m_mutex;
    std::map<std::pair<Family, std::string>, Handler> m_handlers;
};

}  // namespace Sim

/*
 * Builds display names for capture nodes, adding the bus info only where card names clash.
 */
#include "shared/CaptureNodeNames.h"

#include <algorithm>

namespace KYTSDK::Platform {

std::vector<std::string> captureNodeNames(const std::vector<CaptureNode>& nodes)
{
    std::vector<std::string> names;
    names.reserve(nodes.size());
    for (const CaptureNode& node : nodes) {
        // The count includes the node itself, so 1 means unique. Two "Cam" nodes on "p1" and "p2"
        // become "Cam [p1]" and "Cam [p2]".
        const auto sameCard = std::count_if(nodes.begin(), nodes.end(),
                                            [&](const CaptureNode& other) { return other.cardName == node.cardName; });
        names.push_back(sameCard > 1 ? node.cardName + " [" + node.busInfo + "]" : node.cardName);
    }
    return names;
}

}  // namespace KYTSDK::Platform

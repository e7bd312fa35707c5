#pragma once

#include <string>
#include <vector>

namespace KYTSDK::Platform {

// A V4L2 capture node as naming sees it: its card name and its bus info (the USB port path).
struct CaptureNode {
    std::string cardName;
    std::string busInfo;
};

// The names of the present capture nodes, in their order. A node whose card name another
// present node shares is named "<card name> [<bus info>]", so that a unit of several outputs
// with one card name (the VX92's four) gives each output a name no other contains; every other
// node keeps its card name. Apply it to the whole set again whenever a node comes or goes.
std::vector<std::string> captureNodeNames(const std::vector<CaptureNode>& nodes);

}  // namespace KYTSDK::Platform

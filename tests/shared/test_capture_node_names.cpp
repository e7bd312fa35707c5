#include "shared/CaptureNodeNames.h"

#include <gtest/gtest.h>

namespace {

using KYTSDK::Platform::CaptureNode;
using KYTSDK::Platform::captureNodeNames;

TEST(CaptureNodeNames, NodesSharingACardNameTakeTheirBusInfo)
{
    const std::vector<CaptureNode> nodes{{"Ambrel", "usb-0000:00:14.0-1"},
                                         {"Desk camera", "usb-0000:00:14.0-2"},
                                         {"Ambrel", "usb-0000:00:14.0-10"}};
    EXPECT_EQ(captureNodeNames(nodes), (std::vector<std::string>{"Ambrel [usb-0000:00:14.0-1]", "Desk camera",
                                                                  "Ambrel [usb-0000:00:14.0-10]"}));
}

// The names follow the present set: once one of the two has gone, the other is plain again.
TEST(CaptureNodeNames, ARemovalGivesTheOtherItsPlainName)
{
    EXPECT_EQ(captureNodeNames({{"Ambrel", "usb-1-1"}, {"Ambrel", "usb-1-2"}}),
              (std::vector<std::string>{"Ambrel [usb-1-1]", "Ambrel [usb-1-2]"}));
    EXPECT_EQ(captureNodeNames({{"Ambrel", "usb-1-2"}}), std::vector<std::string>{"Ambrel"});
    EXPECT_TRUE(captureNodeNames({}).empty());
}

// A search by name takes the first node whose name contains the text: no output's name may
// contain another's, even where one port path begins another ("-1" and "-10").
TEST(CaptureNodeNames, NoOutputsNameContainsAnothers)
{
    std::vector<CaptureNode> nodes;
    for (const char* port : {"usb-1-1", "usb-1-10", "usb-1-11", "usb-1-2"})
        nodes.push_back({"Ambrel", port});
    const std::vector<std::string> names = captureNodeNames(nodes);
    for (std::size_t one = 0; one < names.size(); ++one) {
        for (std::size_t other = 0; other < names.size(); ++other) {
            if (one == other)
                continue;
            EXPECT_EQ(names[other].find(names[one]), std::string::npos) << names[one] << " in " << names[other];
        }
    }
}

}  // namespace

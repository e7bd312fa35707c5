#pragma once

#include "platform/CardProperties.h"

namespace KYTSDK::Platform {

// Linux has no driver interface for the vendor property sets of the PCIe cards, so no
// card answers here and opening one fails as a device that cannot be opened.
class LinuxCardPropertySource final : public CardPropertySource {
public:
    std::unique_ptr<CardProperties> open(const std::string& devicePath) override;
};

}  // namespace KYTSDK::Platform

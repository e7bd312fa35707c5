#pragma once

#include "platform/XuTransport.h"
#include "platform/sim/UvcControlPipe.h"

#include <optional>

namespace KYTSDK::Platform {

// Extension-unit requests to a bench device, sent as the UVC class requests they are on the
// wire (GET_LEN, GET_CUR, SET_CUR to the VideoControl interface).
class SimXuChannel final : public XuChannel {
public:
    SimXuChannel(UvcControlPipe pipe, std::vector<std::uint32_t> unitIds);

    std::vector<std::uint32_t> unitIds() const override;
    std::uint32_t queryLength(std::uint32_t unitId, std::uint32_t selector) override;
    bool getCurrent(std::uint32_t unitId, std::uint32_t selector, std::uint8_t* data,
                    std::size_t length) override;
    bool setCurrent(std::uint32_t unitId, std::uint32_t selector, const std::uint8_t* data,
                    std::size_t length) override;

private:
    // The reply to one request; nullopt when the ids do not fit a UVC request or the device refuses.
    std::optional<Sim::Bytes> send(const char* callKind, std::uint8_t requestType, std::uint8_t code,
                                      std::uint32_t unitId, std::uint32_t selector, std::size_t length,
                                   const std::uint8_t* data = nullptr) const;

    const UvcControlPipe m_pipe;
    const std::vector<std::uint32_t> m_unitIds;
};

}  // namespace KYTSDK::Platform

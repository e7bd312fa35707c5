#pragma once

#include "shared/Clock.h"

namespace KYTSDK::Platform {

// Real steady time and real sleeps.
class SystemClock final : public Clock {
public:
    TimePoint now() const override;
    void sleepFor(Duration duration) override;
};

}  // namespace KYTSDK::Platform

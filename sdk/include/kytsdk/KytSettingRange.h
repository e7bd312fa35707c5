#pragma once

namespace KYTSDK {

// The range of a numeric device setting.
template <typename T>
struct KytSettingRange {
    T minimum{};
    T maximum{};
    T defaultValue{};
    T step{};
};

}  // namespace KYTSDK

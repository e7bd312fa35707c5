#pragma once

#include <string>

namespace KYTSDK {

// The private text behind the exported string wrappers of every character width.
template <typename Char>
struct TextStorage {
    void assign(const Char* value)
    {
        if (value) {
            text = value;
        } else {
            text.clear();
        }
    }

    std::basic_string<Char> text;
};

}  // namespace KYTSDK

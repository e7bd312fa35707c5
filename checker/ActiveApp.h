#pragma once

#include <string>

namespace Vistrel {

// An application that holds a camera node open.
struct ActiveApp {
    // Its Flatpak or Snap id when packaged, else the name of its program's file.
    std::string name;
    bool packaged = false;

    bool operator==(const ActiveApp& other) const { return name == other.name && packaged == other.packaged; }
};

}  // namespace Vistrel

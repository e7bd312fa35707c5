#pragma once

#include <QString>

// The user's folders that the program makes (cache, configuration) are the user's alone, as
// the XDG base directory rules ask: anyone who can open a folder can hold the kernel's lock of
// it or read what lies inside. A folder that exists keeps the mode its owner gave it.
namespace PrivateFolders {

// Makes each missing folder of the path, mode 0700. True when the path is a folder then.
bool make(const QString& path);

}  // namespace PrivateFolders

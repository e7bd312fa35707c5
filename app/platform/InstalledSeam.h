#pragma once

#include "platform/ProgramBackends.h"

#include <atomic>
#include <memory>

// The backend a test installed for Seam, else the one chosen for the process at program start.
template <class Seam>
class InstalledSeam {
public:
    static Seam& current(std::unique_ptr<Seam> ProgramBackends::*chosen)
    {
        if (Seam* installed = slot().load())
            return *installed;
        return *(ProgramBackends::chosen().*chosen);
    }

    // Null returns to the chosen backend. The caller keeps ownership.
    static void install(Seam* seam) { slot().store(seam); }

private:
    static std::atomic<Seam*>& slot()
    {
        static std::atomic<Seam*> installed{nullptr};
        return installed;
    }
};

#pragma once

#include <QString>

// Switches the KM63R's autofocus between continuous and one-shot through its chip's focus-mode
// register, by way of the chip vendor's camera library. The library is loaded on first use from
// the program's own folder only, and kept; without it (or with one that lacks a function) every
// operation logs " Fail" and does nothing.
class FixAutoFocusController {
public:
    // The one helper of the process, created on first use and never deleted; any thread.
    static FixAutoFocusController* instance();

    // The register's byte (0 to 255); left as the caller set it when nothing could be read.
    void getCurrentState(int& state);
    // Register 0x510 to 0x20, unless it holds 0x11 or 0x21.
    void setContinueAutoFocusMode();
    // Register 0x510 to 0x10 (one more focus), unless it holds 0x11 or 0x21.
    void setOnceAutoFocusMode();

    // Tests: the folder the library is loaded from (the program's folder unless set).
    static void setLibraryFolder(const QString& folder);

private:
    FixAutoFocusController() = default;
    void setMode(const char* operation, unsigned char mode);
};

#pragma once

#include <QString>

// Asks the camera-occupancy library which application holds a camera. The library is
// loaded from one folder only (the program's own), never through the library search path,
// and stays loaded after the first successful load.
class VistrelOccupancyQuery {
public:
    // Size of each text buffer the library fills, NUL included.
    static constexpr int BufferSize = 260;

    explicit VistrelOccupancyQuery(QString folder);

    // For every checker device whose path contains key, lets the library write the occupying
    // process and the camera users into the two caller-owned buffers of BufferSize bytes;
    // the last match stands. A library that cannot be loaded, or lacks a function, leaves
    // them as the caller prepared them.
    void query(const QString& key, char* occupyingProcess, char* cameraUsers) const;

private:
    QString m_libraryPath;
};

#pragma once

#include <QFile>
#include <QString>

#include <memory>
#include <stop_token>

// A private copy of a downloaded installer, so that the bytes that are checked are the bytes
// that start: any program of the user can replace a file in the Downloads folder, or rewrite
// a file the user owns, and the elevation prompt leaves seconds between the check and the
// start. The copy lives in memory only, sealed once written: no program, this one included,
// can change it, and nothing names it but its open descriptor, which is what starts
// (startPath()).
class InstallerCopy {
public:
    // The download's own bound: nothing larger could have been downloaded, and the copy lives
    // in memory.
    static constexpr qint64 kSizeLimitBytes = qint64(4) * 1024 * 1024 * 1024;

    // None when the source is no regular file (a link, a FIFO, a device, a folder), is larger
    // than sizeLimitBytes (refused before anything is copied), cannot be read, the copy cannot
    // be made or a stop is asked for, which the copy sees between blocks. Never blocks on the
    // source, but copies it whole: call it off the GUI thread.
    static std::unique_ptr<InstallerCopy> make(const QString& sourcePath, std::stop_token stop = {},
                                               qint64 sizeLimitBytes = kSizeLimitBytes);

    // The copy, open for reading.
    QFile& file() { return m_file; }
    int descriptor() const { return m_file.handle(); }
    // The copy's path for a process started from this one while the descriptor is inherited:
    // the kernel resolves it in the started process, to the same sealed copy.
    QString startPath() const;
    // Lets a process started next inherit the descriptor; false takes that back.
    bool setInheritable(bool inheritable) const;

private:
    InstallerCopy() = default;
    bool fillFrom(int source, qint64 size, const QString& fileName, const std::stop_token& stop);

    QFile m_file;
};

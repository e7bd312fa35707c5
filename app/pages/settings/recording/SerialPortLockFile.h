#pragma once

#include <QString>

// The lock file Qt's serial port takes for a port it opens, so that a port another process
// holds (or a lock that this account cannot take over, left by a run of another) can be named.
class SerialPortLockFile {
public:
    // "LCK.." and the port's path below /dev, each "/" as "_", in the first of Qt's lock
    // folders, in its order, that can be read and either holds that file or can be written.
    // Empty when no folder fits.
    static QString pathFor(const QString& systemLocation);
};

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a test sees of the troubleshooting recording from outside the page: the diagnostic
// lines it writes and how this process holds a log port open.
namespace RecordingDiagnostics {

// From now on the recording's debug lines are kept, and shown nowhere else.
void collect();
// The lines kept since collect() or the last clear().
QStringList lines();
void clear();
// The access modes (O_RDONLY, O_WRONLY, O_RDWR) of this process's open files on the path.
QList<int> accessModesOn(const QString& path);

}  // namespace RecordingDiagnostics

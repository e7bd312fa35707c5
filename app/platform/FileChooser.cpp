/*
 * Gives callers the installed file chooser, or the one in ProgramBackends when none is installed.
 */
#include "platform/FileChooser.h"

#include "platform/InstalledSeam.h"

FileChooser& FileChooser::current()
{
    return InstalledSeam<FileChooser>::current(&ProgramBackends::fileChooser);
}

void FileChooser::install(FileChooser* chooser)
{
    InstalledSeam<FileChooser>::install(chooser);
}

#pragma once

#include <QFile>
#include <QString>
#include <QTextStream>

#include <memory>

// The rotating log files of one recording: the folder "<model>_<port>" under the
// application-data folder, files "<model>_yyyyMMdd_hhmmss.log" of text written in UTF-8, each
// piece flushed at once; a file past kRotationBytes is followed by a new one and only the four
// newest older files stay.
class TroubleshootingLogWriter {
public:
    static constexpr qint64 kRotationBytes = 0x1200000;
    static constexpr int kKeptOlderLogs = 4;

    // How a line feed of the text is stored.
    enum class LineEnds { Lf, CrLf };
    // A new file whose name is taken (a rotation within the same second): another name with a
    // counter, or the taken file opened and emptied.
    enum class TakenName { Numbered, Emptied };

    TroubleshootingLogWriter(QString modelCode, LineEnds lineEnds, TakenName takenName);

    // The folder of a port's recordings (the model code and "_" alone for an empty name).
    QString folderOf(const QString& portName) const;

    // Removes the oldest "*.log" files of the port's folder beyond the four newest.
    void removeOldLogs(const QString& portName) const;
    // Closes the current file and starts a new one in the port's folder, creating the folder
    // (and the application-data folder) when missing. False when it cannot be opened.
    bool createLogFile(const QString& portName);
    // Appends one record: a line end, the header, a line end and the text. False when it did
    // not reach the file (a full disk).
    bool writeRecord(const QString& header, const QString& text);
    // Appends a chunk as received; an empty file begins with the stamp and a line end. False as
    // writeRecord.
    bool writeChunk(const QString& stamp, const QString& text);
    // The current file has passed kRotationBytes.
    bool isPastLimit() const;
    bool isOpen() const { return m_out != nullptr && m_file.isOpen(); }
    void close();

    // The file of the last recording, open or closed; empty before the first.
    QString fileName() const { return m_fileName; }
    // Why the last write or opening failed.
    QString errorString() const { return m_file.errorString(); }

private:
    QString newFileName(const QString& folder) const;
    bool put(const QString& text);

    QString m_modelCode;
    LineEnds m_lineEnds;
    TakenName m_takenName;
    QFile m_file;
    // A file opened by its descriptor, as it is, no longer names itself.
    QString m_fileName;
    std::unique_ptr<QTextStream> m_out;
};

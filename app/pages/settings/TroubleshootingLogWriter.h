#pragma once

#include <QFile>
#include <QString>
#include <QTextStream>

#include <memory>

// The rotating log files of one recording: the folder "<model>_<port>" under the
// application-data folder, files "<model>_yyyyMMdd_hhmmss.log" of records written in UTF-8,
// each flushed at once; a file past kRotationBytes is followed by a new one and only the four
// newest older files stay.
class TroubleshootingLogWriter {
public:
    static constexpr qint64 kRotationBytes = 0x1200000;
    static constexpr int kKeptOlderLogs = 4;

    explicit TroubleshootingLogWriter(QString modelCode);

    // The folder of a port's recordings (the model code and "_" alone for an empty name).
    QString folderOf(const QString& portName) const;

    // Removes the oldest "*.log" files of the port's folder beyond the four newest.
    void removeOldLogs(const QString& portName) const;
    // Closes the current file and starts a new one in the port's folder, creating the folder
    // (and the application-data folder) when missing. False when it cannot be opened.
    bool createLogFile(const QString& portName);
    // Appends one record: a line end, the header, a line end and the text; flushed.
    void writeRecord(const QString& header, const QString& text);
    // The current file has passed kRotationBytes.
    bool isPastLimit() const;
    bool isOpen() const { return m_out != nullptr && m_file.isOpen(); }
    void close();

    // The file of the last recording, open or closed; empty before the first.
    QString fileName() const { return m_file.fileName(); }

private:
    QString newFileName(const QString& folder) const;

    QString m_modelCode;
    QFile m_file;
    std::unique_ptr<QTextStream> m_out;
};

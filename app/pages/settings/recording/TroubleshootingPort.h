#pragma once

#include "pages/settings/recording/LogTextDecoder.h"
#include "pages/settings/recording/TroubleshootingRecording.h"
#include "platform/LogPorts.h"

#include <QSerialPort>

#include <functional>

// One source's serial port: opened at 115200 8N1 without flow control, its chunks cleaned or
// kept as they are and decoded as UTF-8 by a decoder of its own, so a character split between
// two reads, or across a new log file, arrives whole. The decoder starts afresh at every
// opening.
class TroubleshootingPort {
public:
    // Bytes the port holds before it leaves the rest to the system: data that no log file
    // takes stay unread without growing the program.
    static constexpr qint64 kReadBufferBytes = 64 * 1024;

    // dataReady: the port has data. failed: reading it failed for good (its terminal hung up,
    // its device went), told with the reason ("hung up", else the failing read's error) once
    // the port's own handling is over; the port is still open then. Both run on the GUI
    // thread.
    TroubleshootingPort(TroubleshootingLogSource source, std::function<void()> dataReady,
                        std::function<void(const QString& reason)> failed);

    const TroubleshootingLogSource& source() const { return m_source; }

    // Opens the listed port; modemLines: switch DTR and RTS on (a failure there is ignored).
    // A port that another process's lock keeps shut is said, naming the lock file.
    bool open(const LogPortInfo& info, QIODevice::OpenMode mode, bool modemLines);
    // Closes the port and blocks its signals until the next opening.
    void close();
    bool isOpen() const { return m_port.isOpen(); }
    // The name of the port of the last opening ("ttyACM0").
    const QString& portName() const { return m_portName; }

    // Reads every byte available and decodes it, cleaned as the layout's entries take it: raw
    // entries as received, tagged ones keeping a line end at the start.
    QString read(TroubleshootingRecordingRow::EntryLayout layout);
    // The end of the port's text: a character left incomplete as U+FFFD, else nothing.
    QString finishText() { return m_decoder.finish(); }

    // The chunk clean-up: "\n\r\n\r" and "\n\r" become "\n", "\n " becomes "\n", tabs go, and
    // a line end at the start goes unless it is kept.
    static QByteArray clean(QByteArray chunk, bool keepLeadingLineEnd);

private:
    void sayLockHolding(const LogPortInfo& info);
    QString readFailure() const;

    TroubleshootingLogSource m_source;
    QSerialPort m_port;
    QString m_portName;
    LogTextDecoder m_decoder;
    // A failure of the current opening is reported.
    bool m_failing = false;
    // The lock file said since the port was last closed.
    QString m_saidLock;
};

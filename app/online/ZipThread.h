#pragma once

#include <QString>
#include <QThread>

// Packs a folder's contents (the archive's top level) into one zip archive, in-process, on its
// own thread; an existing archive is replaced. An interruption request ends the packing and
// discards the partial archive. Created without a parent and deleted by its user once
// finished.
class ZipThread : public QThread {
    Q_OBJECT

public:
    ZipThread(QString sourceFolder, QString archivePath, QObject* parent = nullptr);
    // Requests an interruption and waits for the end.
    ~ZipThread() override;

    // libzip's result of the last run: 0 when the archive was written.
    int result() const { return m_result; }

signals:
    // About once a second while the archive is written.
    void processing();

protected:
    void run() override;

private:
    int startCompress();

    QString m_sourceFolder;
    QString m_archivePath;
    int m_result = -1;
};

#pragma once

#include "online/SystemInfoReader.h"
#include "services/AnalyticsEvent.h"

#include <QString>
#include <QThread>

// Describes the PC once per run, off the GUI thread: the usage event "SystemInfoPC" with the
// system language, the platform and the processor, and the texts the feedback form sends.
// Owners read the members only after the thread has finished.
class KytSystemInfoV4Thread : public QThread {
public:
    explicit KytSystemInfoV4Thread(QObject* parent = nullptr);
    // Waits for a run still going.
    ~KytSystemInfoV4Thread() override;

    EventParams m_params;
    QString m_eventName;
    QString m_os;
    QString m_ram;
    QString m_cpu;
    QString m_gpu;
    QString m_motherboard;
    QString m_productPlatform;

    // Of the adapters, the first NVIDIA, AMD or Radeon one (any case), else the first named.
    static QString chooseGpu(const QStringList& names);
    // Whole gibibytes, rounded half up, as "%1 GB".
    static QString memoryText(qint64 bytes);

protected:
    void run() override;

private:
    void readOsVersion();
    void readGpu();
    void readMotherboard();

    SystemInfoReader m_reader;
};

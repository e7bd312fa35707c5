#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class DlgReportLog;
}

// Lists the troubleshooting log files of one model and serial port, one row per file, to view
// or delete. Shown modeless; a new dialog for each opening.
class DlgReportLog : public QDialog {
    Q_OBJECT

public:
    DlgReportLog(QWidget* parent, QString model, QString portName);
    ~DlgReportLog() override;

    // The folder listed: <application data>/<model>_<port>, or the application-data folder
    // itself when either is empty.
    QString logFolder() const;

public slots:
    void eventDeleteLog();

private:
    void loadLogList();

    std::unique_ptr<Ui::DlgReportLog> m_ui;
    QString m_model;
    QString m_portName;
};

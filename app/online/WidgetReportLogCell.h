#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class WidgetReportLogCell;
}

// One row of the report-log dialog: a log file's name, View and Delete.
class WidgetReportLogCell : public QWidget {
    Q_OBJECT

public:
    explicit WidgetReportLogCell(QWidget* parent = nullptr);
    ~WidgetReportLogCell() override;

    void setData(QString fileName, QString filePath);

signals:
    // The row's file was removed (or could not be): the list is rebuilt.
    void notifyDeleteLog();

private:
    void openLog();
    void deleteLog();

    std::unique_ptr<Ui::WidgetReportLogCell> m_ui;
    QString m_filePath;
};

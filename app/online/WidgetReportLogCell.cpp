/*
 * Shows a log file's name and keeps its path for two buttons, one opening the file in the
 * desktop's program, the other removing it and telling the list.
 */
#include "online/WidgetReportLogCell.h"

#include "ui_WidgetReportLogCell.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

WidgetReportLogCell::WidgetReportLogCell(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::WidgetReportLogCell>())
{
    m_ui->setupUi(this);
    connect(m_ui->btnCheck, &QPushButton::clicked, this, &WidgetReportLogCell::openLog);
    connect(m_ui->btnDelete, &QPushButton::clicked, this, &WidgetReportLogCell::deleteLog);
}

// Defined here, where the form class is complete: unique_ptr needs the full type to delete it.
WidgetReportLogCell::~WidgetReportLogCell() = default;

void WidgetReportLogCell::setData(QString fileName, QString filePath)
{
    m_ui->lblReportName->setText(fileName);
    m_filePath = std::move(filePath);
}

void WidgetReportLogCell::openLog()
{
    (void)QDesktopServices::openUrl(QUrl::fromLocalFile(m_filePath));
}

void WidgetReportLogCell::deleteLog()
{
    QFile::remove(m_filePath);
    emit notifyDeleteLog();
}

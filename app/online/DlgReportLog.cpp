/*
 * Lists a folder's log files as rows, each an item in the list widget with a cell widget laid over
 * it. The constructor fills the list once, and a cell's notifyDeleteLog signal makes the dialog
 * discard the rows and read the folder again, so the list follows the disk rather than a record of
 * its own.
 */
#include "online/DlgReportLog.h"

#include "ui_DlgReportLog.h"

#include "online/WidgetReportLogCell.h"
#include "services/UiText.h"
#include "widgets/DialogStyle.h"

#include <QDir>
#include <QListWidgetItem>
#include <QStandardPaths>

DlgReportLog::DlgReportLog(QWidget* parent, QString model, QString portName)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgReportLog>())
    , m_model(std::move(model))
    , m_portName(std::move(portName))
{
    DialogStyle::makeFrameless(this);
    m_ui->setupUi(this);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(m_ui->btnQuit, &QPushButton::clicked, this, &QDialog::close);
    loadLogList();
}

DlgReportLog::~DlgReportLog() = default;

QString DlgReportLog::logFolder() const
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Both parts are needed: model "M1" with port "P2" gives "M1_P2", but "M1" with an empty port
    // falls back to the application-data folder.
    const QString folderName =
        m_model.isEmpty() || m_portName.isEmpty() ? QString() : QStringLiteral("%1_%2").arg(m_model, m_portName);
    return folderName.isEmpty() ? appData : appData + QLatin1Char('/') + folderName;
}

void DlgReportLog::loadLogList()
{
    const QString folder = logFolder();
    // A folder that does not exist gives an empty list, and so no rows.
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        auto* cell = new WidgetReportLogCell(this);
        connect(cell, &WidgetReportLogCell::notifyDeleteLog, this, &DlgReportLog::eventDeleteLog);
        cell->setData(name, folder + QLatin1Char('/') + name);
        // Constructing the item with the list appends it and hands over its ownership; the cell
        // can be attached only after that.
        auto* item = new QListWidgetItem(m_ui->listWidget);
        item->setSizeHint(QSize(566, 40));
        m_ui->listWidget->setItemWidget(item, cell);
    }
}

// Called from a row's own button: the rows go once control is back in the event loop.
void DlgReportLog::eventDeleteLog()
{
    // The cells are reachable only through their items, so this loop has to run before clear()
    // deletes those.
    for (int row = 0; row < m_ui->listWidget->count(); ++row) {
        if (QWidget* cell = m_ui->listWidget->itemWidget(m_ui->listWidget->item(row)))
            cell->deleteLater();
    }
    m_ui->listWidget->clear();
    loadLogList();
}

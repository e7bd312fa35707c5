// Renders the main window once per model, with that model's tab bar and pages, on whatever
// bench KYTSDK_SIM_BENCH names, into <folder>/<value>-<model>.png; then every
// device-information page this build has, in the device list's place, into
// <folder>/info-<value>-<model>.png, and its whole scrolling column into
// <folder>/info-<value>-<model>-full.png.

#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/DeviceInfoPageRow.h"
#include "shell/MainWindow.h"
#include "shell/PageFactory.h"
#include "shell/WidgetDeviceList.h"
#include "shell/WidgetPlaceholderPage.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

QString fileName(const QString& prefix, const TorvModel& model, const QString& suffix = QString())
{
    return QStringLiteral("%1%2-%3%4.png").arg(prefix).arg(int(model.type), 2, 10, QLatin1Char('0')).arg(model.key, suffix);
}

bool save(const QPixmap& picture, const QDir& folder, const QString& file)
{
    if (picture.save(folder.filePath(file)))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(file)));
    return false;
}

void showModel(MainWindow& window, const TorvModel& model, const QString& deviceId)
{
    QMetaObject::invokeMethod(&window, "torvDeviceChanged", Q_ARG(TORV_DEVICE_TYPE, model.type),
                              Q_ARG(QString, deviceId));
    QApplication::processEvents();
}

// The bench's first device of the model; none when the bench has no such device.
QString deviceOf(TORV_DEVICE_TYPE type)
{
    const DeviceRecognition::DeviceMap devices = UtilityToolSdkManager::instance()->getDeviceMap();
    return devices.key(type);
}

// A page that polls on a worker shows the worker's previous run: let the first run end, then
// take one refresh as the state timer would.
void settle(QWidget& page)
{
    const auto workers = page.findChildren<QThread*>();
    for (QThread* worker : workers)
        worker->wait();
    if (!workers.isEmpty())
        QMetaObject::invokeMethod(&page, "onNotifyDeviceState", Qt::DirectConnection);
    QApplication::processEvents();
}

// The whole scrolling column, on the colour the main window shows behind the page.
QPixmap fullColumn(QWidget& page, const QColor& behind)
{
    QWidget* column = page.findChild<QScrollArea*>()->widget();
    QPixmap picture(column->size());
    picture.fill(behind);
    column->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

bool renderInfoPage(MainWindow& window, const TorvModel& model, const QDir& folder)
{
    const QString deviceId = deviceOf(model.type);
    showModel(window, model, deviceId);
    auto* list = window.findChild<WidgetDeviceList*>();
    auto* area = list->findChild<QWidget*>(QStringLiteral("widgetDeviceInfo"));
    const QString pageClass = findDeviceInfoPageRow(model.type)->pageClass();
    std::unique_ptr<QWidget> page(PageFactory::create({pageClass, area, {deviceId}}));
    if (!page || qobject_cast<WidgetPlaceholderPage*>(page.get()) || !page->findChild<QScrollArea*>())
        return true;
    // The list's own page would show through the transparent parts of this one.
    const QPointer<QWidget> listPage = list->currentPage();
    if (listPage)
        listPage->hide();
    page->setGeometry(area->rect());
    page->show();
    settle(*page);
    const QPixmap shot = window.grab();
    const QColor behind = shot.toImage().pixelColor(area->mapTo(&window, QPoint(2, 2)));
    const bool saved = save(shot, folder, fileName(QStringLiteral("info-"), model))
        && save(fullColumn(*page, behind), folder, fileName(QStringLiteral("info-"), model, QStringLiteral("-full")));
    if (listPage)
        listPage->show();
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    MainWindow window;
    window.show();
    QApplication::processEvents();
    const QString shownDevice = UtilityToolSdkManager::instance()->getDeviceMap().keys().value(0);
    for (const TorvModel& model : torvModelTable()) {
        showModel(window, model, shownDevice);
        if (!save(window.grab(), folder, fileName(QString(), model)))
            return 1;
    }
    for (const TorvModel& model : torvModelTable()) {
        if (!renderInfoPage(window, model, folder))
            return 1;
    }
    return 0;
}

// Renders the main window once per model, with that model's tab bar and pages, on whatever
// bench KYTSDK_SIM_BENCH names, into <folder>/<value>-<model>.png.

#include "shell/MainWindow.h"
#include "shell/TorvModelTable.h"
#include "shell/UtilityToolSdkManager.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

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
        QMetaObject::invokeMethod(&window, "torvDeviceChanged", Q_ARG(TORV_DEVICE_TYPE, model.type),
                                  Q_ARG(QString, shownDevice));
        QApplication::processEvents();
        const QString file = folder.filePath(QStringLiteral("%1-%2.png").arg(int(model.type), 2, 10, QLatin1Char('0')).arg(model.key));
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

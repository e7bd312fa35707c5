#include "shell/DeviceInfoPageRow.h"
#include "shell/ModelPageSet.h"
#include "shell/PageFactory.h"
#include "shell/PageWiring.h"
#include "shell/TorvModelTable.h"
#include "shell/WidgetPlaceholderPage.h"

#include <QPointer>
#include <QtTest>

namespace {

// A page that holds a device: it must let go of it the moment it leaves.
class DevicePage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
    bool released = false;

public slots:
    void releaseDevice() { released = true; }
};

class Counter : public QObject {
    Q_OBJECT

public:
    int calls = 0;

public slots:
    void count() { ++calls; }
};

} // namespace

class TestPageFactory : public QObject {
    Q_OBJECT

private slots:
    // Every page the list and the host ask for by name has a creator, and the wiring they
    // make by name finds its signals on the page.
    void everyModelsPagesAreBuiltAndWired()
    {
        QWidget parent;
        for (const TorvModel& model : torvModelTable()) {
            const DeviceInfoPageRow& row = *findDeviceInfoPageRow(model.type);
            const ModelPageSet& pages = *findModelPageSet(model.type);
            QStringList classes{row.pageClass(), pages.settingsPageClass()};
            if (model.extraPage != TorvExtraPage::None)
                classes << pages.extraPageClass();
            for (const QString& pageClass : classes) {
                std::unique_ptr<QWidget> page(PageFactory::create({pageClass, &parent, {}}));
                QVERIFY2(page, qPrintable(pageClass));
                QCOMPARE(qobject_cast<WidgetPlaceholderPage*>(page.get())->pageName(), pageClass);
            }
            std::unique_ptr<QWidget> info(PageFactory::create({row.pageClass(), &parent, {}}));
            for (const DeviceInfoPageRow::Connection& connection : row.connections)
                QVERIFY(info->metaObject()->indexOfSignal(connection.pageSignal) >= 0);
            QCOMPARE(pages.settingsPosition(), model.tabCount() - 1);
        }
    }

    void anUnknownPageClassBuildsNothing()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No page class"));
        QVERIFY(!PageFactory::create({QStringLiteral("WidgetVX99DevInfo"), nullptr, {}}));
    }

    void aReleasedPageLetsGoAtOnceAndIsDeletedLater()
    {
        QWidget host;
        QPointer<DevicePage> page = new DevicePage(&host);
        PageWiring::releasePage(page);
        QVERIFY(page->released);
        QVERIFY(!page->parent());
        QVERIFY(page->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(page.isNull());
    }

    void wiringIsUniqueAndRefusesMissingSignals()
    {
        WidgetPlaceholderPage page(nullptr, QStringLiteral("WidgetVX48G2Settings"));
        Counter counter;
        QVERIFY(PageWiring::connectUnique(&page, "notifyExitApp()", &counter, "count()"));
        QVERIFY(PageWiring::connectUnique(&page, "notifyExitApp()", &counter, "count()"));
        emit page.notifyExitApp();
        QCOMPARE(counter.calls, 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot connect"));
        QVERIFY(!PageWiring::connectUnique(&page, "notifyNothing()", &counter, "count()"));
    }
};

QTEST_MAIN(TestPageFactory)
#include "test_page_factory.moc"

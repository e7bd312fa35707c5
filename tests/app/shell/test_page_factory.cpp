#include "ModelSets.h"

#include "pages/capture-info/CaptureInfoPageRow.h"
#include "pages/common/DevicePage.h"
#include "platform/PageTimer.h"
#include "services/TorvModelTable.h"
#include "shell/DeviceInfoPageRow.h"
#include "shell/ModelPageStack.h"
#include "shell/PageFactory.h"

#include "ManualProgramTime.h"
#include "SettingsFolder.h"

#include <QDialog>
#include <QLabel>
#include <QMetaMethod>
#include <QPointer>
#include <QtTest>

namespace {

// A page that holds a device: it must let go of it the moment it leaves.
class HoldingPage : public DevicePage {
    Q_OBJECT

public:
    explicit HoldingPage(QWidget* parent)
        : DevicePage(parent)
    {
    }
    bool released = false;

    void releaseDevice() override { released = true; }
};

// The page that takes a released one's place: it notes whether that one still lived when it
// was first painted.
class NextPage : public QWidget {
public:
    NextPage(QWidget* host, const QPointer<QWidget>& previous) : QWidget(host), m_previous(previous) {}
    bool painted = false;
    bool previousLivedAtPaint = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!painted)
            previousLivedAtPaint = !m_previous.isNull();
        painted = true;
    }

private:
    QPointer<QWidget> m_previous;
};

QString builtClass(const QWidget& page)
{
    return QString::fromLatin1(page.metaObject()->className());
}

int runningTimers(const QWidget& page)
{
    const QList<PageTimer*> timers = page.findChildren<PageTimer*>();
    return int(std::count_if(timers.cbegin(), timers.cend(), [](const PageTimer* timer) { return timer->isActive(); }));
}

// The pages of each constructor shape a member may have; each keeps what it was given.
class ShapedPage : public DevicePage {
    Q_OBJECT

public:
    explicit ShapedPage(QWidget* parent, const QStringList& given = {})
        : DevicePage(parent)
        , ids(given)
    {
    }

    QStringList ids;
};

struct ParentOnlyPage : ShapedPage {
    explicit ParentOnlyPage(QWidget* parent) : ShapedPage(parent) {}
};

struct OneIdPage : ShapedPage {
    OneIdPage(QWidget* parent, const QString& deviceId) : ShapedPage(parent, {deviceId}) {}
};

struct TwoIdPage : ShapedPage {
    TwoIdPage(QWidget* parent, const QString& deviceId, const QString& secondId)
        : ShapedPage(parent, {deviceId, secondId})
    {
    }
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
    // Every page the list and the host ask for by name has a creator and comes as its own
    // class.
    void everyModelsPagesAreBuilt()
    {
        QWidget parent;
        for (const TorvModel& model : torvModelTable()) {
            const DeviceInfoPageRow& row = ModelSets::deviceInfoPageRowOf(model.type);
            const ModelPageStack& pages = *findModelPageStack(model.type);
            QStringList classes{row.pageClass(), pages.settingsPageClass()};
            if (model.extraPage != TorvExtraPage::None)
                classes << pages.extraPageClass();
            for (const QString& pageClass : classes) {
                std::unique_ptr<QWidget> page(PageFactory::create({pageClass, &parent, {}}));
                QVERIFY2(page, qPrintable(pageClass));
                QCOMPARE(builtClass(*page), pageClass);
            }
            QCOMPARE(pages.settingsPosition(), model.tabCount() - 1);
        }
    }

    void eachPageIsBuiltAsItsOwnClass_data()
    {
        QTest::addColumn<QString>("pageClass");
        for (const char* pageClass : {"WidgetVX48G2DevInfo", "WidgetVX85DevInfo", "WidgetVX17DevInfo",
                                      "WidgetVX19DevInfo", "WidgetVX16DUO1DevInfo", "WidgetVX16DUO2DevInfo",
                                      "WidgetVX18DevInfo", "WidgetVX92DevInfo", "WidgetVX48G2Rgb",
                                      "WidgetVX92PerformanceTest", "WidgetKM87DevInfo", "WidgetKM89DevInfo",
                                      "WidgetKM65DevInfo", "WidgetKM63DevInfo", "WidgetKM60PDevInfo",
                                      "WidgetKM63LDevInfo", "WidgetKM63RDevInfo", "WidgetVX83DevInfo",
                                      "WidgetNQ24DevInfo", "WidgetVX83V2DevInfo", "WidgetVX46G2DevInfo",
                                      "WidgetNQ24G2DevInfo", "WidgetVX64PRODevInfo", "WidgetVX64DevInfo",
                                      "WidgetVX62DevInfo", "WidgetVX27DevInfo", "WidgetVX29DevInfo",
                                      "WidgetVX48ProDevInfo", "WidgetVX48DevInfo", "WidgetVX62G2DevInfo"})
            QTest::newRow(pageClass) << QString::fromLatin1(pageClass);
        // The capture settings pages of group A.
        for (const char* pageClass : {"WidgetVX48G2Settings", "WidgetVX85Settings", "WidgetVX17Settings",
                                      "WidgetVX19Settings", "WidgetVX16DUO1Settings", "WidgetVX16DUO2Settings",
                                      "WidgetVX18Settings", "WidgetVX92Settings"})
            QTest::newRow(pageClass) << QString::fromLatin1(pageClass);
        // The webcam and microphone settings pages, and the microphones' logo pages.
        for (const char* pageClass : {"WidgetKM87Settings", "WidgetKM65Settings", "WidgetKM63Settings",
                                      "WidgetKM60PSettings", "WidgetKM63RSettings", "WidgetKM63LSettings",
                                      "WidgetKM89Settings", "WidgetHZ40Settings", "WidgetHZ45Settings",
                                      "WidgetHZ40G2Settings", "WidgetHZ40DevInfo", "WidgetHZ45DevInfo",
                                      "WidgetHZ40G2DevInfo"})
            QTest::newRow(pageClass) << QString::fromLatin1(pageClass);
        // The capture settings pages of group B.
        for (const char* pageClass : {"WidgetVX48ProSettings", "WidgetVX62G2Settings", "WidgetVX83V2Settings",
                                      "WidgetVX29Settings", "WidgetVX83Settings", "WidgetNQ24G2Settings",
                                      "WidgetVX46G2Settings", "WidgetVX48Settings", "WidgetVX62Settings",
                                      "WidgetNQ24Settings", "WidgetVX27Settings", "WidgetVX64PROSettings",
                                      "WidgetVX64Settings"})
            QTest::newRow(pageClass) << QString::fromLatin1(pageClass);
    }

    // Built for a device that is not there: the page still comes, as its own class. Who holds
    // the video is another process's text: it never shows as markup, also on this page, whose
    // language change asks all the same.
    void eachPageIsBuiltAsItsOwnClass()
    {
        QFETCH(QString, pageClass);
        std::unique_ptr<QWidget> page(PageFactory::create({pageClass, nullptr, {QStringLiteral("no-such-device")}}));
        QVERIFY(page);
        QCOMPARE(builtClass(*page), pageClass);
        for (const QLabel* holder : page->findChildren<QLabel*>(QRegularExpression("^lblOccupied[A-D]?$")))
            QVERIFY2(holder->textFormat() == Qt::PlainText, qPrintable(holder->objectName()));
    }

    // The list's connections fire from a real page, its hooks reach it (the troubleshooting
    // log's switches only where the page follows them), and taking the page away stops its
    // polling at once.
    void aRealDeviceInfoPageTakesTheListsWiring_data()
    {
        QTest::addColumn<int>("type");
        for (TORV_DEVICE_TYPE type : {TORV_DEVICE_VX48G2, TORV_DEVICE_VX85, TORV_DEVICE_VX17, TORV_DEVICE_VX19,
                                      TORV_DEVICE_VX16DUO1, TORV_DEVICE_VX16DUO2, TORV_DEVICE_VX18, TORV_DEVICE_VX83,
                                      TORV_DEVICE_NQ24, TORV_DEVICE_VX83V2, TORV_DEVICE_VX46G2, TORV_DEVICE_NQ24G2,
                                      TORV_DEVICE_VX62, TORV_DEVICE_VX27, TORV_DEVICE_VX29, TORV_DEVICE_VX48Pro,
                                      TORV_DEVICE_VX48, TORV_DEVICE_VX62G2})
            QTest::newRow(qPrintable(QString(ModelSets::modelOf(type).key))) << int(type);
    }

    void aRealDeviceInfoPageTakesTheListsWiring()
    {
        QFETCH(int, type);
        const DeviceInfoPageRow& row = ModelSets::deviceInfoPageRowOf(type);
        QWidget host;
        DevicePage* page = PageFactory::create({row.pageClass(), &host, {}});
        QVERIFY(page);
        const QPointer<DevicePage> alive = page;
        Counter counter;
        for (const DeviceInfoPageRow::Connection& connection : row.connections) {
            connect(page, connection.pageSignal, &counter, &Counter::count);
            (page->*connection.pageSignal)();
        }
        QCOMPARE(counter.calls, row.connections.size());
        QVERIFY(runningTimers(*page) > 0);
        page->stopStateTimer();
        QCOMPARE(runningTimers(*page), 0);
        page->onCdcState(DEVICE_CDC_OFF);
        QCOMPARE(runningTimers(*page) > 0, ModelSets::captureInfoPageRowOf(TORV_DEVICE_TYPE(type)).followsCdcState);
        page->retranslate();
        page->releasePage();
        QCOMPARE(runningTimers(*page), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alive.isNull());
    }

    // The creator a member registers reads the shape of its constructor, and the list learns
    // from it which ids to hand over.
    void eachCreatorShapeHandsThePageItsIds_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("arguments");
        QTest::addColumn<QStringList>("expected");
        const QStringList two{QStringLiteral("first-output"), QStringLiteral("second-output")};
        QTest::newRow("parent only") << 0 << int(PageArguments::None) << QStringList();
        QTest::newRow("device id") << 1 << int(PageArguments::DeviceId) << two.mid(0, 1);
        QTest::newRow("two device ids") << 2 << int(PageArguments::DeviceIdAndSecondOutput) << two;
    }

    void eachCreatorShapeHandsThePageItsIds()
    {
        QFETCH(int, shape);
        QFETCH(int, arguments);
        QFETCH(QStringList, expected);
        const PageCreator creators[] = {{&createPage<ParentOnlyPage>, pageArgumentsOf<ParentOnlyPage>()},
                                        {&createPage<OneIdPage>, pageArgumentsOf<OneIdPage>()},
                                        {&createPage<TwoIdPage>, pageArgumentsOf<TwoIdPage>()}};
        QWidget host;
        const PageCreator& creator = creators[shape];
        QCOMPARE(int(creator.arguments), arguments);
        QWidget* page = creator.create({QStringLiteral("ShapedPage"), &host,
                                        {QStringLiteral("first-output"), QStringLiteral("second-output")}});
        QCOMPARE(page->parentWidget(), &host);
        QCOMPARE(qobject_cast<ShapedPage*>(page)->ids, expected);
    }

    // What the list hands a model's device-information page and connects from it, as the
    // model row and the member's constructor give it.
    void aModelsInfoPageIsBuiltAndWiredAsItsRowSays_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("arguments");
        QTest::addColumn<QStringList>("signalsToList");
        const int id = int(PageArguments::DeviceId);
        QTest::newRow("VX48G2") << int(TORV_DEVICE_VX48G2) << id
                                << QStringList{"notifyExitApp", "notifyChangedUsbSpeed", "notifyMultiChannelChanged"};
        QTest::newRow("VX85") << int(TORV_DEVICE_VX85) << id << QStringList{"notifyExitApp", "notifyChangedUsbSpeed"};
        QTest::newRow("VX48Pro") << int(TORV_DEVICE_VX48Pro) << id << QStringList{"notifyMultiChannelChanged"};
        QTest::newRow("VX46G2") << int(TORV_DEVICE_VX46G2) << id << QStringList{"notifyHdcpChanged"};
        QTest::newRow("NQ24G2") << int(TORV_DEVICE_NQ24G2) << id << QStringList{"notifyLinkModeChanged"};
        QTest::newRow("VX18") << int(TORV_DEVICE_VX18) << id << QStringList();
        QTest::newRow("KM87") << int(TORV_DEVICE_KM87) << id << QStringList();
        QTest::newRow("VX92") << int(TORV_DEVICE_VX92) << int(PageArguments::DeviceIdAndSecondOutput) << QStringList();
        QTest::newRow("VX64") << int(TORV_DEVICE_VX64) << int(PageArguments::None) << QStringList();
        QTest::newRow("HZ45") << int(TORV_DEVICE_HZ45) << int(PageArguments::None) << QStringList();
    }

    void aModelsInfoPageIsBuiltAndWiredAsItsRowSays()
    {
        QFETCH(int, type);
        QFETCH(int, arguments);
        QFETCH(QStringList, signalsToList);
        const DeviceInfoPageRow& row = ModelSets::deviceInfoPageRowOf(type);
        QCOMPARE(int(row.arguments), arguments);
        QStringList connected;
        for (const DeviceInfoPageRow::Connection& connection : row.connections)
            connected << QString::fromLatin1(QMetaMethod::fromSignal(connection.pageSignal).name());
        QCOMPARE(connected, signalsToList);
    }

    // Only the VX48G2's lighting page sends the troubleshooting log's switches to the window.
    void onlyTheVX48G2sExtraPageReachesTheWindowsCdcState()
    {
        for (const ModelPageStack& pages : modelPageStacks())
            QCOMPARE(pages.extraPageCdcState, pages.type == TORV_DEVICE_VX48G2);
    }

    void anUnknownPageClassBuildsNothing()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No page class"));
        QVERIFY(!PageFactory::create({QStringLiteral("WidgetVX99DevInfo"), nullptr, {}}));
    }

    void aReleasedPageLetsGoAtOnceAndIsDeletedLater()
    {
        QWidget host;
        QPointer<HoldingPage> page = new HoldingPage(&host);
        page->releasePage();
        QVERIFY(page->released);
        QVERIFY(!page->parent());
        QVERIFY(page->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(page.isNull());
    }

    // What a released page scheduled never runs, its own and its parts' alike (a start still to
    // come would take the next page's device); a dialog it opened keeps its waits, which end it.
    void aReleasedPageCancelsWhatItScheduled()
    {
        ManualProgramTime time;
        QWidget host;
        auto* page = new HoldingPage(&host);
        auto* part = new QObject(page);
        auto* dialog = new QDialog(page);
        QStringList ran;
        for (const auto& [context, name] : {std::pair<QObject*, QString>(page, "page"), std::pair<QObject*, QString>(part, "part"),
                                            std::pair<QObject*, QString>(dialog, "dialog")})
            time.startSingleShot(100, context, [&ran, name = name] { ran << name; });
        page->releasePage();
        time.advance(100);
        QCOMPARE(ran, QStringList{"dialog"});
        QCOMPARE(time.pending(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Freeing a large page's tree takes a while: the user sees its successor first.
    void aReplacedPageIsFreedAfterItsSuccessorIsPainted()
    {
        QWidget window;
        window.resize(200, 100);
        auto* previousPage = new HoldingPage(&window);
        const QPointer<QWidget> previous = previousPage;
        previous->resize(window.size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Released from inside the event loop, as the device list does on a pick.
        NextPage* next = nullptr;
        QEventLoop loop;
        connect(previous, &QObject::destroyed, &loop, &QEventLoop::quit);
        QTimer::singleShot(0, &window, [&] {
            previousPage->releasePage();
            next = new NextPage(&window, previous);
            next->resize(window.size());
            next->show();
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(previous.isNull());
        QVERIFY(next->painted);
        QVERIFY(next->previousLivedAtPaint);
    }

private:
    // The pages read the usage-statistics consent.
    SettingsFolder m_settings;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestPageFactory)
#include "test_page_factory.moc"

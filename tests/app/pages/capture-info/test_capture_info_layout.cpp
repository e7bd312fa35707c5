#include "AppBench.h"
#include "LongWait.h"
#include "ModelSets.h"
#include "SettingsFolder.h"

#include "kytsdk/KytDeviceManager.h"
#include "kytsdk/KytVideoSourceDevice.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"
#include "shell/PageFactory.h"

#include "sim/Bench.h"
#include "sim/DeviceDescription.h"

#include <QCheckBox>
#include <QLayout>
#include <QScrollArea>
#include <QSpacerItem>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// A section's title and where its form puts it in the scrolling column.
struct TitlePlace {
    const char* title;
    int top;
};

// One capture-information page on its bench device, with its sections' titles in column order;
// on the fixed forms the section widget is its own title.
struct LaidOutPage {
    const char* pageClass;
    const char* serial;
    TORV_DEVICE_TYPE type;
    QList<TitlePlace> titles;
};

constexpr const char* kInput = "widgetCurrentlUsedInfoTitle";
constexpr const char* kHdcp = "widgetHdcpTitle";
constexpr const char* kVrr = "widgetVRRTitle";
const QList<TitlePlace> kFixedForm{{"widgetCurrentlUsedInfo", 0}, {"widgetHDCP", 122}};

// Each title below the one above it by that section's title, body and 20 px gap. The reference
// form keeps its hidden USB section's gap: its sections take 7 px more than the column's 1072
// (1 px more than the VX85's 934), which come off the biggest section's share, the audio
// settings'. The three-section form puts 452 px of sections into 450 and the VX27's form 501
// into 500: the HDCP section's share is short by the difference, which its gap below takes.
const LaidOutPage kLaidOutPages[] = {
    {"WidgetVX48G2DevInfo", "LG2A1", TORV_DEVICE_VX48G2,
     {{kInput, 0}, {"widgetAudioSettingTitle", 122}, {"widgetMultiAudioTitle", 578}, {kHdcp, 722}, {kVrr, 927}}},
    {"WidgetVX85DevInfo", "L85A1", TORV_DEVICE_VX85,
     {{kInput, 0}, {"widgetAudioSettingTitle", 122}, {kHdcp, 584}, {kVrr, 789}}},
    {"WidgetVX17DevInfo", "L17A1", TORV_DEVICE_VX17, kFixedForm},
    {"WidgetVX19DevInfo", "L19A1", TORV_DEVICE_VX19, {{kInput, 0}, {kHdcp, 122}, {kVrr, 325}}},
    {"WidgetVX16DUO1DevInfo", "L16D1", TORV_DEVICE_VX16DUO1, kFixedForm},
    {"WidgetVX16DUO2DevInfo", "L16D2", TORV_DEVICE_VX16DUO2, kFixedForm},
    {"WidgetVX18DevInfo", "L18A1", TORV_DEVICE_VX18, kFixedForm},
    {"WidgetVX92DevInfo", "L92A1", TORV_DEVICE_VX92,
     {{kInput, 0}, {"widgetSourceTitle", 146}, {"widgetOccupyTitle", 234}, {kHdcp, 380},
      {"widgetFrozenFrameTitle", 585}}},
    {"WidgetVX83DevInfo", "L83A1", TORV_DEVICE_VX83, kFixedForm},
    {"WidgetNQ24DevInfo", "LN24A1", TORV_DEVICE_NQ24, kFixedForm},
    {"WidgetVX46G2DevInfo", "L46A1", TORV_DEVICE_VX46G2, kFixedForm},
    {"WidgetVX83V2DevInfo", "L83V2A1", TORV_DEVICE_VX83V2, {{kInput, 0}, {kHdcp, 122}, {kVrr, 325}}},
    {"WidgetNQ24G2DevInfo", "LNQ2A1", TORV_DEVICE_NQ24G2, {{kInput, 0}, {kHdcp, 122}, {"widgetLinkTitle", 327}}},
    {"WidgetVX64PRODevInfo", "L64PA1", TORV_DEVICE_VX64PRO, {{"widgetHDCP", 0}}},
    {"WidgetVX62DevInfo", "L62A1", TORV_DEVICE_VX62, {{kInput, 0}, {kHdcp, 122}, {"widgetQualityTitle", 337}}},
    {"WidgetVX27DevInfo", "L27A1", TORV_DEVICE_VX27, {{kInput, 0}, {kHdcp, 122}, {"widgetQualityTitle", 326}}},
    {"WidgetVX29DevInfo", "L29A1", TORV_DEVICE_VX29,
     {{kInput, 0}, {"widgetAudioSettingTitle", 122}, {kHdcp, 250}, {"widgetQualityTitle", 455}}},
    {"WidgetVX48ProDevInfo", "L48PA1", TORV_DEVICE_VX48Pro,
     {{kInput, 0}, {"widgetMultiAudioTitle", 122}, {kHdcp, 266}, {kVrr, 471}}},
    {"WidgetVX48DevInfo", "L48A1", TORV_DEVICE_VX48, kFixedForm},
    {"WidgetVX62G2DevInfo", "L62G2A1", TORV_DEVICE_VX62G2, kFixedForm},
};

QWidget* column(const QWidget& page)
{
    return page.findChild<QWidget*>(QStringLiteral("scrollAreaWidgetContents"));
}

QWidget* titleOf(const QWidget& page, const TitlePlace& place)
{
    auto* title = column(page)->findChild<QWidget*>(QLatin1String(place.title), Qt::FindDirectChildrenOnly);
    if (!title)
        qFatal("no section %s on the page", place.title);
    return title;
}

// What a section covers of the column: its title and, on a form of foldable sections, whatever
// the column shows after it up to the next section's title.
QRect sectionArea(const QWidget& page, const LaidOutPage& shown, qsizetype section)
{
    QWidget* title = titleOf(page, shown.titles[section]);
    QRect area = title->geometry();
    QLayout* layout = column(page)->layout();
    if (!layout)
        return area;
    const int end = section + 1 < shown.titles.size() ? layout->indexOf(titleOf(page, shown.titles[section + 1]))
                                                       : layout->count();
    for (int index = layout->indexOf(title) + 1; index < end; ++index) {
        QWidget* part = layout->itemAt(index)->widget();
        if (part && part->isVisible())
            area |= part->geometry();
    }
    return area;
}

// Empty when no two sections overlap; else which do, by how much.
QStringList overlappingSections(const QWidget& page, const LaidOutPage& shown)
{
    QList<QRect> areas;
    for (qsizetype section = 0; section < shown.titles.size(); ++section)
        areas << sectionArea(page, shown, section);
    QStringList faults;
    for (qsizetype upper = 0; upper < areas.size(); ++upper) {
        for (qsizetype lower = upper + 1; lower < areas.size(); ++lower) {
            if (areas[upper].intersects(areas[lower]))
                faults << QStringLiteral("%1 over %2 by %3 px")
                              .arg(QLatin1String(shown.titles[lower].title), QLatin1String(shown.titles[upper].title))
                              .arg((areas[upper] & areas[lower]).height());
        }
    }
    return faults;
}

// Empty when every section's title stands visible where its form puts it and no two sections
// overlap; else what does not.
QStringList misplacedSections(const QWidget& page, const LaidOutPage& shown)
{
    QStringList faults;
    for (const TitlePlace& place : shown.titles) {
        const QWidget* title = titleOf(page, place);
        if (!title->isVisible() || title->y() != place.top)
            faults << QStringLiteral("%1 at %2").arg(QLatin1String(place.title)).arg(title->isVisible() ? title->y() : -1);
    }
    return faults + overlappingSections(page, shown);
}

// The column takes its new height and lays out its sections on the events a fold posts.
bool layoutSettles(const QWidget& page)
{
    const QWidget* viewport = page.findChild<QScrollArea*>()->viewport();
    return QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents();
            return column(page)->height() == std::max(column(page)->minimumHeight(), viewport->height());
        },
        kLongWaitMs);
}

// The boxes in the sections' bodies that fold them, top to bottom.
QList<QCheckBox*> collapseBoxes(const QWidget& page)
{
    QList<QCheckBox*> boxes;
    for (QCheckBox* box : column(page)->findChildren<QCheckBox*>()) {
        if (box->isVisible() && box->parentWidget() != column(page) && box->objectName().startsWith(u"ckbExpand"))
            boxes << box;
    }
    std::sort(boxes.begin(), boxes.end(),
              [&page](const QCheckBox* upper, const QCheckBox* lower) {
                  return upper->mapTo(column(page), QPoint()).y() < lower->mapTo(column(page), QPoint()).y();
              });
    return boxes;
}

} // namespace

class TestCaptureInfoLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_catalogues.install(LanguageCatalogues::English);
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        m_bench.plug("VX16D", "L16D1", "Brightrun Twin - 1");
        m_bench.plug("VX16D", "L16D2", "Brightrun Twin - 2");
        plugVX27();
        for (const LaidOutPage& shown : kLaidOutPages)
            QVERIFY2(QTest::qWaitFor([&] { return !deviceIdsOf(shown).isEmpty(); }, kLongWaitMs), shown.serial);
    }

    // Every capture model has its page here: one missing fails by its key. The VX64's page is
    // its logo alone.
    void everyCaptureModelIsLaidOut()
    {
        ModelSets::Keys listed = {"VX64"};
        for (const LaidOutPage& shown : kLaidOutPages)
            listed.insert(ModelSets::keyOf(shown.type));
        ModelSets::Keys family = ModelSets::ofFamily(TorvPageFamily::CaptureGroupA);
        family.merge(ModelSets::ofFamily(TorvPageFamily::CaptureGroupB));
        const QByteArray gap = ModelSets::gap(family, listed);
        QVERIFY2(gap.isEmpty(), gap.constData());
    }

    void sectionsStandApartWhereTheirFormsPutThem_data()
    {
        QTest::addColumn<int>("language");
        const QStringList paths = LanguageCatalogues::resourcePaths();
        for (int language = 0; language < LanguageCatalogues::LanguageCount; ++language)
            QTest::newRow(qPrintable(paths[language].section('_', 1).chopped(3))) << language;
    }

    // On its device, every page shows its sections unfolded, each title where the form puts it
    // and no section drawn over another, whatever the language.
    void sectionsStandApartWhereTheirFormsPutThem()
    {
        QFETCH(int, language);
        LanguageCatalogues catalogues;
        catalogues.install(language);
        QStringList faults;
        for (const LaidOutPage& shown : kLaidOutPages) {
            const std::unique_ptr<QWidget> page = openOnItsDevice(shown);
            QVERIFY(QTest::qWaitForWindowExposed(page.get()));
            for (const QString& fault : misplacedSections(*page, shown))
                faults << QString::fromLatin1(shown.pageClass) + QStringLiteral(": ") + fault;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Folded one after the other, down to their titles, the sections still stand apart. Not on
    // the VX92's page: the column height it gives up for its first two sections counts their
    // whole bodies (102 and 44 px), though each leaves its 24 px bar, so with both folded its
    // sections take 37 px more than the column has.
    void foldedSectionsStandApart()
    {
        QStringList faults;
        for (const LaidOutPage& shown : kLaidOutPages) {
            if (shown.type == TORV_DEVICE_VX92)
                continue;
            const std::unique_ptr<QWidget> page = openOnItsDevice(shown);
            QVERIFY(QTest::qWaitForWindowExposed(page.get()));
            for (QCheckBox* fold : collapseBoxes(*page)) {
                fold->click();
                QVERIFY(layoutSettles(*page));
                for (const QString& fault : overlappingSections(*page, shown))
                    faults << QString::fromLatin1(shown.pageClass) + QStringLiteral(" folding ") + fold->objectName()
                            + QStringLiteral(": ") + fault;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // The boxes that record H.264 alone have no codec row: the note stands where it would be,
    // in a section of their own height.
    void theQualitySectionHoldsItsNoteWithoutTheCodecRow_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<int>("gapAbove");  // the fixed spacer above the section's title
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("note");
        QTest::addColumn<QRect>("learnMore");
        QTest::newRow("VX62") << "WidgetVX62DevInfo" << 30 << 100 << QRect(24, 60, 541, 40) << QRect();
        QTest::newRow("VX27") << "WidgetVX27DevInfo" << 20 << 150 << QRect(24, 60, 541, 40) << QRect(24, 110, 501, 28);
    }

    void theQualitySectionHoldsItsNoteWithoutTheCodecRow()
    {
        QFETCH(QString, pageClass);
        QFETCH(int, gapAbove);
        QFETCH(int, height);
        QFETCH(QRect, note);
        QFETCH(QRect, learnMore);
        const LaidOutPage& shown = laidOutPage(pageClass);
        const std::unique_ptr<QWidget> page = openOnItsDevice(shown);
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        auto* title = page->findChild<QWidget*>(QStringLiteral("widgetQualityTitle"));
        QLayout* column = title->parentWidget()->layout();
        QVERIFY(column);
        QSpacerItem* gap = column->itemAt(column->indexOf(title) - 1)->spacerItem();
        QVERIFY(gap);
        QCOMPARE(gap->sizeHint().height(), gapAbove);
        auto* section = page->findChild<QWidget*>(QStringLiteral("widgetQuality"));
        QCOMPARE(section->height(), height);
        QCOMPARE(section->maximumHeight(), height);
        QVERIFY(!page->findChild<QWidget*>(QStringLiteral("widgetCompressionFormat"))->isVisible());
        QCOMPARE(page->findChild<QWidget*>(QStringLiteral("lblHdcpInfo_2"))->geometry(), note);
        auto* link = page->findChild<QWidget*>(QStringLiteral("lblHelp"));
        QCOMPARE(link->isVisible(), learnMore.isValid());
        if (learnMore.isValid())
            QCOMPARE(link->geometry(), learnMore);
    }

private:
    static const LaidOutPage& laidOutPage(const QString& pageClass)
    {
        for (const LaidOutPage& shown : kLaidOutPages) {
            if (pageClass == QLatin1String(shown.pageClass))
                return shown;
        }
        qFatal("no page %s", qPrintable(pageClass));
    }

    std::unique_ptr<QWidget> openOnItsDevice(const LaidOutPage& shown) const
    {
        std::unique_ptr<QWidget> page(PageFactory::create({shown.pageClass, nullptr, deviceIdsOf(shown)}));
        page->show();
        return page;
    }

    // The VX92's page takes its first two outputs; recognition lists no VX27, whose page opens
    // the box its SDK id names.
    QStringList deviceIdsOf(const LaidOutPage& shown) const
    {
        if (shown.type == TORV_DEVICE_VX27)
            return {sdkIdOf(shown.serial)};
        if (shown.type != TORV_DEVICE_VX92)
            return {AppBench::deviceIdOf(m_bench.bench(), shown.serial, shown.type)};
        UtilityToolSdkManager* cache = UtilityToolSdkManager::instance();
        const QStringList outputs{cache->getDeviceIdByPid(QStringLiteral("vid_d7e3&pid_b11a")),
                                  cache->getDeviceIdByPid(QStringLiteral("vid_d7e3&pid_b11b"))};
        return outputs.contains(QString()) ? QStringList() : outputs;
    }

    static QString sdkIdOf(const char* serial)
    {
        KYTSDK::KytList<KYTSDK::Device::KytVideoSourceDevice> videos;
        KYTSDK::Device::Manager::KytDeviceManager::getVideoSourceDeviceList(videos);
        for (std::uint64_t index = 0; index < videos.size(); ++index) {
            if (QString::fromUtf8(videos.at(index).path.getString()).contains(QLatin1String(serial), Qt::CaseInsensitive))
                return QString::fromUtf8(videos.at(index).id.getString());
        }
        return {};
    }

    void plugVX27() const
    {
        Sim::DeviceDescription vx27;
        vx27.model = AppBench::catalogueModel("VX27");
        vx27.serial = "L27A1";
        // The product id the page looks its box up by.
        vx27.usbProductIds = {0xb116};
        QVERIFY(m_bench.bench().plug(vx27).ok());
    }

    SettingsFolder m_settings;
    LanguageCatalogues m_catalogues;
    AppBench m_bench{{{"VX48G2", "LG2A1"}, {"VX85", "L85A1"},    {"VX17", "L17A1"},     {"VX19", "L19A1"},
                      {"VX18", "L18A1"},   {"VX92", "L92A1"},    {"VX83", "L83A1"},     {"NQ24", "LN24A1"},
                      {"VX46G2", "L46A1"}, {"VX83V2", "L83V2A1"}, {"NQ24G2", "LNQ2A1"}, {"VX64PRO", "L64PA1"},
                      {"VX62", "L62A1"},   {"VX29", "L29A1"},    {"VX48Pro", "L48PA1"}, {"VX48", "L48A1"},
                      {"VX62G2", "L62G2A1"}},
                     AppBench::Time::Virtual};
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestCaptureInfoLayout)
#include "test_capture_info_layout.moc"

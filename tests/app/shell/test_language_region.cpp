/*
 * Checks the translation catalogues and the lookup from region to first-run language. Some tests
 * parse the .ts sources and compare each locale with English; others load the built .qm files
 * through LanguageCatalogues and read texts back with uiText, whose answer depends on the
 * translator installed at that moment. The region tests set a region name override and follow it
 * through getCountryCode to a language index. The override outlives a test function, so it is
 * reset after each one, while a translator goes when the test's own LanguageCatalogues is
 * destroyed.
 */
#include "services/Region.h"
#include "services/UiText.h"
#include "shell/LanguageCatalogues.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct CatalogueEntry {
    QString translation;
    // True by default, so an entry looked up under a key that is not there counts as finished; the
    // tests therefore check for an empty translation as well.
    bool finished = true;
};

// context + "/" + key -> entry, read from one Qt Linguist source.
QMap<QString, CatalogueEntry> readCatalogueSource(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty map, not an error, so a caller has to notice for itself
    // that entries are lacking.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, CatalogueEntry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    // atEnd() is also true after a parse error, so malformed XML ends the loop and the entries
    // read up to there are returned.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            // A context names itself once, ahead of its messages, so the value is kept for each
            // translation that follows until the next name element.
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            CatalogueEntry entry;
            // Linguist marks entries that are not in normal use with a type attribute, such as
            // "unfinished"; whatever its value, the entry is not counted as finished.
            entry.finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            entry.translation = xml.readElementText();
            // The context is part of the key because the same source text may occur in several
            // classes. A repeated key keeps the last entry read.
            entries.insert(context + '/' + source, entry);
        }
    }
    return entries;
}

QString catalogueSource(const QString& locale)
{
    return QStringLiteral(ORDWELL_CATALOGUE_DIR "/language_%1.ts").arg(locale);
}

// English must stay first, as mid(1) drops it below. The order is also that of the language
// indexes used in these tests: 0 is en_US, 4 de_DE, 7 fr_FR and 9 th_TH.
const QStringList kLocales{"en_US", "zh_TW", "ja_JP", "zh_CN", "de_DE",
                           "es_ES", "ru_RU", "fr_FR", "ko_KR", "th_TH"};

} // namespace

class TestLanguageRegion : public QObject {
    Q_OBJECT

public:
    // Before the application reads the locale: the system's region is Hong Kong.
    static void initMain() { qputenv("LC_ALL", "zh_HK.UTF-8"); }

private slots:
    // Runs after each data row too, even a failed one. Without it
    // systemRegionIsTheLocalesTerritory would see the last row's override instead of the system
    // locale.
    void cleanup() { setRegionNameOverride(std::nullopt); }

    void everyCatalogueTranslatesEveryEnglishKey_data()
    {
        QTest::addColumn<QString>("locale");
        for (const QString& locale : kLocales.mid(1))
            QTest::newRow(qPrintable(locale)) << locale;
    }

    void everyCatalogueTranslatesEveryEnglishKey()
    {
        QFETCH(QString, locale);
        const auto english = readCatalogueSource(catalogueSource("en_US"));
        const auto other = readCatalogueSource(catalogueSource(locale));
        // Fails if the English source could not be read: with an empty map the loop below would
        // have nothing to compare.
        QVERIFY(english.contains("WidgetVX48G2Taskbar/LAB_SETTINGS"));
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            QVERIFY2(other.contains(it.key()), qPrintable("missing " + it.key()));
            QVERIFY2(other[it.key()].finished && !other[it.key()].translation.isEmpty(),
                     qPrintable("untranslated " + it.key()));
        }
        // The loop has shown that each English key is in the other catalogue, so equal sizes mean
        // that it has no extra keys either.
        QCOMPARE(other.size(), english.size());
    }

    void englishCatalogueGivesTheEnglishTexts()
    {
        const auto english = readCatalogueSource(catalogueSource("en_US"));
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            // section('/', 1) is what follows the first slash: "WidgetVX48G2Taskbar/LAB_SETTINGS"
            // gives "LAB_SETTINGS". The website text is the one key allowed without that prefix.
            QVERIFY2(it.key().section('/', 1).startsWith("LAB_") || it.key().endsWith("/TORVANE_OFFICIAL_WEBSITE"),
                     qPrintable(it.key()));
            QVERIFY2(it->finished && !it->translation.isEmpty(), qPrintable(it.key()));
        }
    }

    void everyBuiltInCatalogueLoads()
    {
        const QStringList paths = LanguageCatalogues::resourcePaths();
        QCOMPARE(paths.size(), LanguageCatalogues::LanguageCount);
        // The ends of the list are pinned because a path's position is its language index, with
        // English at 0.
        QCOMPARE(paths.first(), QStringLiteral(":/languages/language_en_US.qm"));
        QCOMPARE(paths.last(), QStringLiteral(":/languages/language_th_TH.qm"));
        for (const QString& path : paths) {
            QTranslator translator;
            // The translator is loaded but not installed, so the texts uiText gives are not
            // affected.
            QVERIFY2(translator.load(path), qPrintable(path));
            QVERIFY2(!translator.isEmpty(), qPrintable(path));
        }
    }

    void installedLanguageTranslatesInTheClassContext()
    {
        LanguageCatalogues catalogues;
        // install() returns the index that took effect, which differs from the argument when that
        // is out of range.
        QCOMPARE(catalogues.install(4), 4);
        QCOMPARE(uiText("WidgetVX48G2Taskbar", "LAB_SETTINGS"), QStringLiteral("Einstellungen"));
        // Model labels have no entry anywhere and show as written.
        QCOMPARE(uiText("WidgetVX19Taskbar", "VX19"), QStringLiteral("VX19"));
        // A key looked up in a context that does not hold it shows as the key.
        QCOMPARE(uiText("SomeOtherClass", "LAB_SETTINGS"), QStringLiteral("LAB_SETTINGS"));
        QCOMPARE(catalogues.install(0), 0);
        QCOMPARE(uiText("WidgetVX48G2Taskbar", "LAB_SETTINGS"), QStringLiteral("Settings"));
        QCOMPARE(uiText("MainWindow", "TORVANE_OFFICIAL_WEBSITE"), QStringLiteral("Torvane Official Website"));
    }

    void switchingLanguagesLeavesNoTextOfThePreviousOne()
    {
        // The second catalogue cannot be loaded: after switching to it the keys show,
        // not the English texts of the translator installed before.
        LanguageCatalogues catalogues({LanguageCatalogues::resourcePaths().first(), "/nonexistent/language.qm"});
        catalogues.install(0);
        QCOMPARE(uiText("WidgetVX48G2Taskbar", "LAB_SETTINGS"), QStringLiteral("Settings"));
        catalogues.install(1);
        QCOMPARE(uiText("WidgetVX48G2Taskbar", "LAB_SETTINGS"), QStringLiteral("LAB_SETTINGS"));
    }

    // Returning to a language that was already replaced once must bring its texts back, with no
    // French left over.
    void japaneseThenFrenchThenJapanese()
    {
        LanguageCatalogues catalogues;
        catalogues.install(2);
        QCOMPARE(uiText("DlgTipMessageBox", "LAB_REMINDER"), QStringLiteral("お知らせ"));
        catalogues.install(7);
        QCOMPARE(uiText("DlgTipMessageBox", "LAB_REMINDER"), QStringLiteral("Rappel"));
        catalogues.install(2);
        QCOMPARE(uiText("DlgTipMessageBox", "LAB_REMINDER"), QStringLiteral("お知らせ"));
    }

    void indexOutsideTheTableInstallsEnglish_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("negative") << -1;
        // The indexes run from 0 to 9, so 10 is the first one past the end.
        QTest::newRow("ten") << 10;
        QTest::newRow("large") << 1000;
    }

    void indexOutsideTheTableInstallsEnglish()
    {
        QFETCH(int, index);
        LanguageCatalogues catalogues;
        // Starts from Russian, so that the English found afterwards must come from the call with
        // the bad index.
        catalogues.install(6);
        QCOMPARE(catalogues.install(index), 0);
        QCOMPARE(catalogues.installedIndex(), 0);
        QCOMPARE(uiText("WidgetVX48G2Taskbar", "LAB_SETTINGS"), QStringLiteral("Settings"));
    }

    void destroyingTheCataloguesUninstallsTheirTranslator()
    {
        {
            LanguageCatalogues catalogues;
            catalogues.install(4);
        }
        QCOMPARE(uiText("WidgetVX48G2Taskbar", "LAB_SETTINGS"), QStringLiteral("LAB_SETTINGS"));
    }

    void regionNameGivesCountryCodeAndFirstRunLanguage_data()
    {
        QTest::addColumn<QString>("regionName");
        QTest::addColumn<QString>("countryCode");
        QTest::addColumn<int>("languageIndex");
        QTest::newRow("Hong Kong") << "HK" << "cn" << 3;
        // Region names match in either case. Hong Kong, Macao and China share the code "cn" and
        // index 3, while Taiwan has its own.
        QTest::newRow("Macao") << "mo" << "cn" << 3;
        QTest::newRow("China") << "CN" << "cn" << 3;
        QTest::newRow("Taiwan mixed case") << "Tw" << "tw" << 1;
        QTest::newRow("Taiwan") << "tw" << "tw" << 1;
        QTest::newRow("Japan") << "JP" << "jp" << 2;
        QTest::newRow("Germany") << "DE" << "de" << 4;
        QTest::newRow("Spain") << "ES" << "es" << 5;
        QTest::newRow("Russia") << "RU" << "ru" << 6;
        QTest::newRow("France") << "FR" << "fr" << 7;
        QTest::newRow("Korea") << "KR" << "kr" << 8;
        QTest::newRow("Thailand") << "TH" << "th" << 9;
        QTest::newRow("United States") << "US" << "us" << 0;
        // A region can have a code of its own and still start in English; one outside the table
        // gets "others" and index 0.
        QTest::newRow("Great Britain") << "GB" << "gb" << 0;
        QTest::newRow("outside the table") << "BR" << "others" << 0;
        QTest::newRow("missing value") << "other" << "others" << 0;
        QTest::newRow("empty") << "" << "others" << 0;
        // The name is not trimmed, so a leading space makes it unknown.
        QTest::newRow("padded") << " us" << "others" << 0;
    }

    void regionNameGivesCountryCodeAndFirstRunLanguage()
    {
        QFETCH(QString, regionName);
        QFETCH(QString, countryCode);
        QFETCH(int, languageIndex);
        // An empty name is still an override: its row expects "others", where std::nullopt would
        // lead to the system's HK and "cn".
        setRegionNameOverride(regionName);
        QCOMPARE(getCountryCode(), countryCode);
        QCOMPARE(LanguageCatalogues::languageIndexOfCountryCode(getCountryCode()), languageIndex);
    }

    // Without an override the region is the system locale's territory (initMain).
    void systemRegionIsTheLocalesTerritory()
    {
        QCOMPARE(getRegionName(), QStringLiteral("HK"));
        QCOMPARE(getCountryCode(), QStringLiteral("cn"));
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestLanguageRegion)
#include "test_language_region.moc"

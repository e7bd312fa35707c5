/*
 * Builds each page by class name through the page factory, inside a parent of 830 by 640, and
 * measures its single label and picture. It then switches the language and compares geometry,
 * picture, object count and queued usage events with what it found before. The rows share one set
 * of catalogues, so each run starts and ends in English.
 */
#include "SettingsFolder.h"

#include "services/DelegateGoogleAnalyticsV4.h"
#include "shell/LanguageCatalogues.h"
#include "shell/PageFactory.h"

#include <QLabel>
#include <QPixmap>
#include <QtTest>

#include <memory>

// The microphones' information pages: the logo alone, the same in every language, whatever
// size the information area gives them.
class TestMicrophoneInfoPage : public QObject {
    Q_OBJECT

private slots:
    void eachShowsTheLogoAndNothingElse_data()
    {
        QTest::addColumn<QString>("pageClass");
        for (const char* pageClass : {"WidgetHZ40DevInfo", "WidgetHZ45DevInfo", "WidgetHZ40G2DevInfo"})
            QTest::newRow(pageClass) << QString::fromLatin1(pageClass);
    }

    void eachShowsTheLogoAndNothingElse()
    {
        QFETCH(QString, pageClass);
        m_catalogues.install(LanguageCatalogues::English);
        const int events = DelegateGoogleAnalyticsV4::instance()->queuedEventCount();
        QWidget area;
        area.resize(830, 640);
        // Declared after its parent, the page is destroyed first and leaves it; the other way
        // round it would be deleted twice.
        std::unique_ptr<QWidget> page(PageFactory::create({pageClass, &area, {}}));
        QVERIFY(page);
        QCOMPARE(QString::fromLatin1(page->metaObject()->className()), pageClass);
        QCOMPARE(page->objectName(), pageClass);
        page->setGeometry(area.rect());

        const QList<QWidget*> children = page->findChildren<QWidget*>();
        QCOMPARE(children.size(), 1);
        auto* logo = qobject_cast<QLabel*>(children.first());
        QVERIFY(logo);
        QCOMPARE(logo->geometry(), QRect(45, 45, 524, 212));
        QVERIFY(logo->hasScaledContents());
        QVERIFY(logo->text().isEmpty());
        const QPixmap picture = logo->pixmap();
        QVERIFY(!picture.isNull());
        const double aspect = double(picture.width()) / picture.height();
        // The label stretches its picture to 524 by 212, a ratio of about 2.47, so a picture
        // within these bounds is hardly distorted.
        QVERIFY2(aspect > 2.4 && aspect < 2.55, qPrintable(QString::number(aspect)));

        m_catalogues.install(4);
        // Delivers queued language-change events before the page is measured again.
        QCoreApplication::processEvents();
        QCOMPARE(logo->geometry(), QRect(45, 45, 524, 212));
        QCOMPARE(logo->pixmap().toImage(), picture.toImage());
        // Counts plain objects too, so a layout or timer under the page would fail here.
        QCOMPARE(page->findChildren<QObject*>().size(), children.size());
        QCOMPARE(DelegateGoogleAnalyticsV4::instance()->queuedEventCount(), events);
        m_catalogues.install(LanguageCatalogues::English);
    }

private:
    SettingsFolder m_settings;
    LanguageCatalogues m_catalogues;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestMicrophoneInfoPage)
#include "test_microphone_info_page.moc"

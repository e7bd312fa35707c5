#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>
#include <QtPlugin>

#include <link.h>

Q_IMPORT_PLUGIN(PngPicturePlugin)

namespace {

int countImagePlugin(dl_phdr_info* info, size_t, void* data)
{
    if (info->dlpi_name != nullptr && QByteArray(info->dlpi_name).contains("/imageformats/"))
        ++*static_cast<int*>(data);
    return 0;
}

// Image plug-ins mapped into this process.
int loadedImagePlugins()
{
    int count = 0;
    dl_iterate_phdr(countImagePlugin, &count);
    return count;
}

// Qt's built-in decoder, reached without the plug-in: the reader goes by the content.
QImage builtInDecoding(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QBuffer buffer;
    buffer.setData(file.readAll());
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

}  // namespace

class TestPngPicturePlugin : public QObject {
    Q_OBJECT

private slots:
    // The first picture of a style sheet, named by its file as style sheets name them.
    void pngPictureLoadsNoImagePlugin()
    {
        QCOMPARE(loadedImagePlugins(), 0);
        QImageReader reader(u":/images/mainpage_bg.png"_qs);
        const QImage picture = reader.read();
        QVERIFY(!picture.isNull());
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(loadedImagePlugins(), 0);
    }

    void everyPngPictureReadsAsQtsOwnDecoderReadsIt()
    {
        const QStringList pictures = QDir(u":/images"_qs).entryList({u"*.png"_qs});
        QVERIFY(pictures.size() > 100);
        for (const QString& name : pictures) {
            const QString path = u":/images/"_qs + name;
            const QImage picture(path);
            QVERIFY2(!picture.isNull(), qPrintable(name));
            QCOMPARE(picture, builtInDecoding(path));
        }
    }

    // Other formats keep their own plug-ins, and what is no PNG is not taken for one.
    void otherFormatsStayWithTheirPlugins()
    {
        QVERIFY(!QImage(u":/images/component_btn_back_n.svg"_qs).isNull());
        QBuffer notPng;
        notPng.setData("GIF89a not a png at all");
        notPng.open(QIODevice::ReadOnly);
        QImageReader reader(&notPng, "png");
        QVERIFY(reader.read().isNull());
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_GUILESS_MAIN(TestPngPicturePlugin)
#include "test_png_picture_plugin.moc"

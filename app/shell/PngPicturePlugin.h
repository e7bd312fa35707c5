#pragma once

#include <QImageIOPlugin>

// Reads the program's PNG pictures with Qt's own PNG decoder. A picture named by a file reaches
// the plug-in that claims its suffix first; with none claiming "png", Qt loads and asks every
// image plug-in installed (GIF, ICO, JPEG with libjpeg, SVG...) before it falls back to the
// built-in decoder, and the first style sheet with a picture would pay for that on the way to
// the first paint. Built into the program and imported by its main; other formats stay with
// their plug-ins.
class PngPicturePlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "PngPicturePlugin.json")

public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override;
    QImageIOHandler* create(QIODevice* device, const QByteArray& format = QByteArray()) const override;
};

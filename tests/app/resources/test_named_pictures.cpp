// Every resource path the program's forms, style sheets and code name is in its resources:
// a missing picture leaves a button without its face and only a log line says so.

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kProgramFolder = QStringLiteral(ORDWELL_PROGRAM_SOURCE_DIR);

// ":/images/x.png", "url(:/images/a b.png)", "<pixmap>:/images/x.svg</pixmap>": a path runs to
// the quote, bracket or tag that ends it; one that goes on with a % placeholder is a template
// whose values are checked where they are named.
const QRegularExpression kResourcePath(QStringLiteral(":/(?!/)([^\"'()<>&;\\\\%\\n]*)(%?)"));
// A picture named by its file name alone, as the tables hand it to a ":/images/" template; a
// literal that follows a + is the tail of a composed name, which its table's own test checks.
const QRegularExpression kBareName(QStringLiteral("(\\+\\s*)?\"([^\"/%\\\\\\n]+\\.(?:png|svg|gif))\""));

struct NamedPath {
    int line;
    QString path;
};

int lineOf(const QString& text, qsizetype offset)
{
    return int(text.left(offset).count(u'\n')) + 1;
}

QList<NamedPath> namedPaths(const QString& file)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(source.readAll());
    QList<NamedPath> paths;
    for (const QRegularExpressionMatch& match : kResourcePath.globalMatch(text)) {
        if (match.captured(2).isEmpty())
            paths.append({lineOf(text, match.capturedStart()), QStringLiteral(":/") + match.captured(1)});
    }
    if (!file.endsWith(QLatin1String(".ui"))) {
        for (const QRegularExpressionMatch& match : kBareName.globalMatch(text)) {
            if (match.captured(1).isEmpty())
                paths.append({lineOf(text, match.capturedStart()), QStringLiteral(":/images/") + match.captured(2)});
        }
    }
    return paths;
}

}  // namespace

class NamedPicturesTest : public QObject {
    Q_OBJECT

private slots:
    // One row per form and source file of the program that names a resource.
    void everyNamedPathIsInTheResources_data()
    {
        QTest::addColumn<QString>("file");
        QDirIterator files(kProgramFolder, {QStringLiteral("*.ui"), QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        int rows = 0;
        while (files.hasNext()) {
            const QString file = files.next();
            if (namedPaths(file).isEmpty())
                continue;
            QTest::newRow(qPrintable(QDir(kProgramFolder).relativeFilePath(file))) << file;
            ++rows;
        }
        // The forms alone name dozens of pictures: no rows means the folder was not found.
        QVERIFY(rows > 0);
    }

    void everyNamedPathIsInTheResources()
    {
        QFETCH(QString, file);
        QStringList missing;
        for (const NamedPath& named : namedPaths(file)) {
            if (!QFileInfo::exists(named.path))
                missing << QStringLiteral("line %1: %2").arg(named.line).arg(named.path);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String("; "))));
    }

    // The scan itself: the shapes of naming that the program uses, and what it leaves to others.
    void theScanFindsEachWayOfNaming_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("paths");
        QTest::addRow("style sheet url") << "\"QPushButton{border-image:url(:/images/a_n.svg);}\""
                                         << QStringList{":/images/a_n.svg"};
        QTest::addRow("name with a blank") << "url(:/images/b selecte d_m.png)" << QStringList{":/images/b selecte d_m.png"};
        QTest::addRow("quoted url") << "url(\\\":/images/c.png\\\")" << QStringList{":/images/c.png"};
        QTest::addRow("form pixmap") << "<pixmap>:/images/d.svg</pixmap>" << QStringList{":/images/d.svg"};
        QTest::addRow("bare table name") << "{TYPE, \"KM87.png\", \"KM87_disalbe.png\"}"
                                         << QStringList{":/images/KM87.png", ":/images/KM87_disalbe.png"};
        QTest::addRow("template") << "\":/languages/language_%1.qm\"" << QStringList{};
        QTest::addRow("composed tail") << "base + \"c.png\"" << QStringList{};
        QTest::addRow("web address") << "\"https://www.example.com/a.png\"" << QStringList{};
    }

    void theScanFindsEachWayOfNaming()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, paths);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("sample.cpp")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(source.toUtf8());
        file.close();
        QStringList found;
        for (const NamedPath& named : namedPaths(file.fileName()))
            found << named.path;
        QCOMPARE(found, paths);
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_GUILESS_MAIN(NamedPicturesTest)
#include "test_named_pictures.moc"

// Every text context of a model's own is in each of the ten catalogues. A member's context holds
// only the texts in which it differs from its family, and where a catalogue lacks it the member
// shows its family's text without a word: this test names the model and the catalogue instead.

#include "ModelSets.h"

#include "services/TorvModelTable.h"
#include "shell/LanguageCatalogues.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>

namespace {

const QString kCatalogueFolder = QStringLiteral(ORDWELL_CATALOGUE_SOURCE_DIR);

// The contexts named after each model's classes that hold texts: the families' shared texts
// under their reference members, and a member's own where its texts differ.
const std::map<std::string, QStringList> kOwnContexts = {
    {"VX48", {"DlgVX48Hdmi"}},
    {"VX18", {"WidgetVX18Rgb"}},
    {"VX16DUO1", {"WidgetVX16DUO1Rgb"}},
    {"VX16DUO2", {}},
    {"VX48G2",
     {"DlgVX48G2Hdmi", "WidgetVX48G2DevInfo", "WidgetVX48G2Rgb", "WidgetVX48G2Settings", "WidgetVX48G2Taskbar"}},
    {"VX19", {}},
    {"VX17", {}},
    {"VX83", {"DlgVX83Hdmi"}},
    {"VX83V2", {"DlgVX83V2Hdmi"}},
    {"VX85", {}},
    {"VX64PRO", {}},
    {"VX64", {}},
    {"VX29", {"DlgVX29Hdmi"}},
    {"VX48Pro", {"DlgVX48ProHdmi"}},
    {"VX62", {}},
    {"VX62G2", {}},
    {"VX46G2", {"DlgVX46G2Hdmi"}},
    {"VX92", {"DlgVX92Hdmi", "WidgetVX92DevInfo", "WidgetVX92PerformanceTest"}},
    {"NQ24", {}},
    {"NQ24G2", {"DlgNQ24G2Hdmi"}},
    {"KM87", {"WidgetKM87Settings"}},
    {"KM89", {"WidgetKM89DevInfo"}},
    {"KM65", {}},
    {"KM63", {}},
    {"KM60P", {}},
    {"KM63R", {}},
    {"KM63L", {}},
    {"VX27", {}},
    {"HZ40", {}},
    {"HZ45", {}},
    {"HZ40G2", {}},
};

// "language_en_US.ts" ... "language_th_TH.ts": the sources of the catalogues the program loads.
QStringList catalogueFiles()
{
    QStringList files;
    for (const QString& path : LanguageCatalogues::resourcePaths())
        files << QFileInfo(path).completeBaseName() + QStringLiteral(".ts");
    return files;
}

QSet<QString> contextsOf(const QString& file)
{
    QFile source(kCatalogueFolder + u'/' + file);
    if (!source.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(source.fileName()));
    QSet<QString> contexts;
    QXmlStreamReader xml(&source);
    // <TS><context><name>: a context's own name, not those of its messages' locations.
    if (xml.readNextStartElement() && xml.name() == u"TS") {
        while (xml.readNextStartElement()) {
            if (xml.name() != u"context") {
                xml.skipCurrentElement();
                continue;
            }
            while (xml.readNextStartElement()) {
                if (xml.name() == u"name")
                    contexts.insert(xml.readElementText());
                else
                    xml.skipCurrentElement();
            }
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(file), qPrintable(xml.errorString()));
    return contexts;
}

// Every class of a model whose name a catalogue may hold as a context.
QList<QByteArray> classesOf(const TorvModel& model)
{
    return {model.deviceInfoPageClass(), model.lightingPageClass(), model.performanceTestPageClass(),
            model.settingsPageClass(), model.hdmiDialogClass(), model.taskbarClass()};
}

}  // namespace

class TestModelTextContexts : public QObject {
    Q_OBJECT

private slots:
    // A new model without its row fails here by its key: its row says which contexts it needs.
    void everyModelHasItsRow()
    {
        ModelSets::Keys listed;
        for (const auto& [key, contexts] : kOwnContexts)
            listed.insert(key);
        const QByteArray gap = ModelSets::gap(ModelSets::all(), listed);
        QVERIFY2(gap.isEmpty(), gap.constData());
    }

    void everyCatalogue_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file : catalogueFiles())
            QTest::newRow(qPrintable(file)) << file;
    }

    // Each row's contexts are in the catalogue, and each of the catalogue's contexts that is a
    // model's class is in that model's row.
    void everyCatalogue()
    {
        QFETCH(QString, file);
        const QSet<QString> contexts = contextsOf(file);
        QStringList missing;
        for (const auto& [key, own] : kOwnContexts) {
            for (const QString& context : own) {
                if (!contexts.contains(context))
                    missing << QString::fromStdString(key) + QStringLiteral(": ") + context;
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(file + QStringLiteral(" lacks ") + missing.join(QStringLiteral(", "))));
        QStringList unlisted;
        for (const TorvModel& model : torvModelTable()) {
            const auto row = kOwnContexts.find(model.key.toString().toStdString());
            for (const QByteArray& name : classesOf(model)) {
                const QString context = QString::fromLatin1(name);
                if (contexts.contains(context)
                    && (row == kOwnContexts.end() || !row->second.contains(context)))
                    unlisted << model.key.toString() + QStringLiteral(": ") + context;
            }
        }
        QVERIFY2(unlisted.isEmpty(), qPrintable(file + QStringLiteral(" holds contexts the rows lack: ") + unlisted.join(QStringLiteral(", "))));
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_GUILESS_MAIN(TestModelTextContexts)
#include "test_model_text_contexts.moc"

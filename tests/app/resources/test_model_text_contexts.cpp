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

// Each model's members whose texts the catalogues hold: `own`, those with a context named after
// them (the families' shared texts under their reference members, and a member's own where its
// texts differ), and `family`, those that show their family's texts alone. Every member a model's
// row names stands in one of the two, so a new model's row says for each whether its texts differ.
struct MemberContexts {
    QStringList own;
    QStringList family;
};

const std::map<std::string, MemberContexts> kContexts = {
    {"VX48", {{"DlgVX48Hdmi"}, {"WidgetVX48DevInfo", "WidgetVX48Settings", "WidgetVX48Taskbar"}}},
    {"VX18",
     {{"WidgetVX18Rgb"},
      {"WidgetVX18DevInfo", "WidgetVX18Settings", "DlgVX18Hdmi", "WidgetVX18Taskbar"}}},
    {"VX16DUO1",
     {{"WidgetVX16DUO1Rgb"},
      {"WidgetVX16DUO1DevInfo", "WidgetVX16DUO1Settings", "DlgVX16DUO1Hdmi", "WidgetVX16DUO1Taskbar"}}},
    {"VX16DUO2",
     {{},
      {"WidgetVX16DUO2DevInfo", "WidgetVX16DUO2Rgb", "WidgetVX16DUO2Settings", "DlgVX16DUO2Hdmi", "WidgetVX16DUO2Taskbar"}}},
    {"VX48G2",
     {{"DlgVX48G2Hdmi", "WidgetVX48G2DevInfo", "WidgetVX48G2Rgb", "WidgetVX48G2Settings", "WidgetVX48G2Taskbar"},
      {}}},
    {"VX19",
     {{},
      {"WidgetVX19DevInfo", "WidgetVX19Rgb", "WidgetVX19Settings", "DlgVX19Hdmi", "WidgetVX19Taskbar"}}},
    {"VX17", {{}, {"WidgetVX17DevInfo", "WidgetVX17Settings", "DlgVX17Hdmi", "WidgetVX17Taskbar"}}},
    {"VX83", {{"DlgVX83Hdmi"}, {"WidgetVX83DevInfo", "WidgetVX83Settings", "WidgetVX83Taskbar"}}},
    {"VX83V2", {{"DlgVX83V2Hdmi"}, {"WidgetVX83V2DevInfo", "WidgetVX83V2Settings", "WidgetVX83V2Taskbar"}}},
    {"VX85", {{}, {"WidgetVX85DevInfo", "WidgetVX85Settings", "DlgVX85Hdmi", "WidgetVX85Taskbar"}}},
    {"VX64PRO", {{}, {"WidgetVX64PRODevInfo", "WidgetVX64PROSettings", "WidgetVX64PROTaskbar"}}},
    {"VX64", {{}, {"WidgetVX64DevInfo", "WidgetVX64Settings", "WidgetVX64Taskbar"}}},
    {"VX29", {{"DlgVX29Hdmi"}, {"WidgetVX29DevInfo", "WidgetVX29Settings", "WidgetVX29Taskbar"}}},
    {"VX48Pro",
     {{"DlgVX48ProHdmi"},
      {"WidgetVX48ProDevInfo", "WidgetVX48ProSettings", "WidgetVX48ProTaskbar"}}},
    {"VX62", {{}, {"WidgetVX62DevInfo", "WidgetVX62Settings", "WidgetVX62Taskbar"}}},
    {"VX62G2", {{"DlgVX62G2Hdmi"}, {"WidgetVX62G2DevInfo", "WidgetVX62G2Settings", "WidgetVX62G2Taskbar"}}},
    {"VX46G2", {{"DlgVX46G2Hdmi"}, {"WidgetVX46G2DevInfo", "WidgetVX46G2Settings", "WidgetVX46G2Taskbar"}}},
    {"VX92",
     {{"DlgVX92Hdmi", "WidgetVX92DevInfo", "WidgetVX92PerformanceTest"},
      {"WidgetVX92Settings", "WidgetVX92Taskbar"}}},
    {"NQ24", {{}, {"WidgetNQ24DevInfo", "WidgetNQ24Settings", "WidgetNQ24Taskbar"}}},
    {"NQ24G2", {{"DlgNQ24G2Hdmi"}, {"WidgetNQ24G2DevInfo", "WidgetNQ24G2Settings", "WidgetNQ24G2Taskbar"}}},
    {"KM87", {{"WidgetKM87Settings"}, {"WidgetKM87DevInfo", "WidgetKM87Taskbar"}}},
    {"KM89", {{"WidgetKM89DevInfo"}, {"WidgetKM89Settings", "WidgetKM89Taskbar"}}},
    {"KM65", {{}, {"WidgetKM65DevInfo", "WidgetKM65Settings", "WidgetKM65Taskbar"}}},
    {"KM63", {{}, {"WidgetKM63DevInfo", "WidgetKM63Settings", "WidgetKM63Taskbar"}}},
    {"KM60P", {{}, {"WidgetKM60PDevInfo", "WidgetKM60PSettings", "WidgetKM60PTaskbar"}}},
    {"KM63R", {{}, {"WidgetKM63RDevInfo", "WidgetKM63RSettings", "WidgetKM63RTaskbar"}}},
    {"KM63L", {{}, {"WidgetKM63LDevInfo", "WidgetKM63LSettings", "WidgetKM63LTaskbar"}}},
    {"VX27", {{}, {"WidgetVX27DevInfo", "WidgetVX27Settings", "WidgetVX27Taskbar"}}},
    {"HZ40", {{}, {"WidgetHZ40DevInfo", "WidgetHZ40Settings", "WidgetHZ40Taskbar"}}},
    {"HZ45", {{}, {"WidgetHZ45DevInfo", "WidgetHZ45Settings", "WidgetHZ45Taskbar"}}},
    {"HZ40G2", {{}, {"WidgetHZ40G2DevInfo", "WidgetHZ40G2Settings", "WidgetHZ40G2Taskbar"}}},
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
        for (const auto& [key, contexts] : kContexts)
            listed.insert(key);
        const QByteArray gap = ModelSets::gap(ModelSets::all(), listed);
        QVERIFY2(gap.isEmpty(), gap.constData());
    }

    // The members the model's row names, each with its texts its own or its family's: a row that
    // leaves one out fails by the model's key and the member, where the member would show its
    // family's texts without a word.
    void everyMemberStandsInItsModelsRow()
    {
        QStringList unlisted;
        for (const TorvModel& model : torvModelTable()) {
            const auto row = kContexts.find(model.key.toString().toStdString());
            if (row == kContexts.end())
                continue;
            for (const QByteArray& name : ModelSets::memberClassesOf(model)) {
                const QString member = QString::fromLatin1(name);
                if (!row->second.own.contains(member) && !row->second.family.contains(member))
                    unlisted << model.key.toString() + QStringLiteral(": ") + member;
            }
        }
        QVERIFY2(unlisted.isEmpty(), qPrintable(QStringLiteral("neither own nor family in the model's row: ")
                                                + unlisted.join(QStringLiteral(", "))));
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
        for (const auto& [key, members] : kContexts) {
            for (const QString& context : members.own) {
                if (!contexts.contains(context))
                    missing << QString::fromStdString(key) + QStringLiteral(": ") + context;
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(file + QStringLiteral(" lacks ") + missing.join(QStringLiteral(", "))));
        QStringList unlisted;
        for (const TorvModel& model : torvModelTable()) {
            const auto row = kContexts.find(model.key.toString().toStdString());
            for (const QByteArray& name : classesOf(model)) {
                const QString context = QString::fromLatin1(name);
                if (contexts.contains(context)
                    && (row == kContexts.end() || !row->second.own.contains(context)))
                    unlisted << model.key.toString() + QStringLiteral(": ") + context;
            }
        }
        QVERIFY2(unlisted.isEmpty(), qPrintable(file + QStringLiteral(" holds contexts the rows lack: ") + unlisted.join(QStringLiteral(", "))));
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_GUILESS_MAIN(TestModelTextContexts)
#include "test_model_text_contexts.moc"

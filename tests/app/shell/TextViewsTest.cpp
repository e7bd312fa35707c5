/*
 * Checks the texts of each listed model on the bench as a row of one test. The constructor and
 * plugNamed() collect the model names that everyTextCanBeRead_data() filters the model table by,
 * so a device plugged after that gets no row.
 */
#include "TextViewsTest.h"

#include "ModelSets.h"

#include "ShellTestSupport.h"
#include "TextViews.h"

#include "services/TorvModelTable.h"

#include <QtTest>

TextViewsTest::TextViewsTest(std::initializer_list<std::pair<const char*, const char*>> devices) : m_bench(devices)
{
    for (const auto& [model, serial] : devices)
        m_models << QLatin1String(model);
}

void TextViewsTest::plugNamed(const char* model, const char* serial, const char* displayName)
{
    // The name goes to both the bench and m_models; plugged on the bench alone, the model would go
    // unchecked.
    m_bench.plug(model, serial, displayName);
    m_models << QLatin1String(model);
}

void TextViewsTest::initTestCase()
{
    prepareWindowTests(m_settings);
}

void TextViewsTest::everyTextCanBeRead_data()
{
    QTest::addColumn<int>("model");
    for (const TorvModel& model : torvModelTable()) {
        const QString key = model.key;
        // The bench's twin box lists as both of its halves.
        const bool onBench = m_models.contains(key) || (key.startsWith(QLatin1String("VX16DUO")) && m_models.contains(QLatin1String("VX16D")));
        // A model the list never shows has no views.
        if (onBench && model.listed)
            QTest::addRow("%s", qPrintable(key)) << int(model.type);
    }
}

void TextViewsTest::everyTextCanBeRead()
{
    QFETCH(int, model);
    const QStringList faults = TextViews::modelFaults(ModelSets::modelOf(model));
    // Logged before the check, as QVERIFY2 leaves the function on failure and its message gives
    // only the count.
    for (const QString& fault : faults)
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 texts cannot be read (above)").arg(faults.size())));
}

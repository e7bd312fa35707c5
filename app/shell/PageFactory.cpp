#include "shell/PageFactory.h"

#include "pages/PageFamilies.h"
#include "services/TorvModelTable.h"
#include "shell/DeviceInfoPageRow.h"
#include "shell/ModelPageSet.h"
#include "shell/ShellLog.h"
#include "shell/WidgetPlaceholderPage.h"

#include <algorithm>

namespace {

struct PageEntry {
    QString pageClass;
    PageCreator create;
};

// The tables of the families that bring pages.
QList<const PageCreatorTable*> familyTables()
{
    return {&captureInfoPages(), &lightingPages(), &performanceTestPages(), &webcamInfoPages(),
            &captureSettingsPages(), &webcamMicSettingsPages(), &microphoneInfoPages()};
}

// The device-information, extra and settings pages of every model.
QStringList modelPageClasses()
{
    QStringList classes;
    for (const TorvModel& model : torvModelTable()) {
        classes << findDeviceInfoPageRow(model.type)->pageClass();
        const ModelPageSet& pages = *findModelPageSet(model.type);
        if (const QString extra = pages.extraPageClass(); !extra.isEmpty())
            classes << extra;
        classes << pages.settingsPageClass();
    }
    return classes;
}

// The families' creators, then a placeholder for each model page no family brings yet.
QList<PageEntry> joinTables()
{
    QList<PageEntry> joined;
    for (const PageCreatorTable* table : familyTables()) {
        for (const PageCreatorEntry& entry : *table)
            joined.append({QString(entry.pageClass), entry.create});
    }
    for (const QString& pageClass : modelPageClasses()) {
        const bool brought = std::any_of(joined.cbegin(), joined.cend(),
                                         [&](const PageEntry& entry) { return entry.pageClass == pageClass; });
        if (!brought)
            joined.append({pageClass, &PageFactory::placeholder});
    }
    return joined;
}

const QList<PageEntry>& pageTable()
{
    static const QList<PageEntry> table = joinTables();
    return table;
}

} // namespace

QWidget* PageFactory::create(const Request& request)
{
    const QList<PageEntry>& table = pageTable();
    const auto entry = std::find_if(table.cbegin(), table.cend(),
                                    [&](const PageEntry& candidate) { return candidate.pageClass == request.pageClass; });
    if (entry == table.cend()) {
        qCWarning(lcShell) << "No page class" << request.pageClass;
        return nullptr;
    }
    return entry->create(request);
}

QWidget* PageFactory::placeholder(const Request& request)
{
    return new WidgetPlaceholderPage(request.parent, request.pageClass);
}

QStringList PageFactory::pageClasses()
{
    QStringList classes;
    for (const PageEntry& entry : pageTable())
        classes << entry.pageClass;
    return classes;
}

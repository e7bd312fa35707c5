#include "shell/PageFactory.h"

#include "pages/PageFamilies.h"
#include "shell/ShellLog.h"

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

// The creators of every family, in the order of their tables.
QList<PageEntry> joinTables()
{
    QList<PageEntry> joined;
    for (const PageCreatorTable* table : familyTables()) {
        for (const PageCreatorEntry& entry : *table)
            joined.append({QString(entry.pageClass), entry.create});
    }
    return joined;
}

const QList<PageEntry>& pageTable()
{
    static const QList<PageEntry> table = joinTables();
    return table;
}

} // namespace

DevicePage* PageFactory::create(const Request& request)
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

QStringList PageFactory::pageClasses()
{
    QStringList classes;
    for (const PageEntry& entry : pageTable())
        classes << entry.pageClass;
    return classes;
}

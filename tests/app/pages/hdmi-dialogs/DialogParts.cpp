/*
 * Fills the tables that the dialog tests share, with one row per language index and one per way of
 * answering a box; values follow the column order.
 */
#include "DialogParts.h"

#include "shell/LanguageCatalogues.h"

#include <QTest>

namespace DialogParts {

void addLanguageRows()
{
    QTest::addColumn<int>("language");
    for (int language = 0; language < LanguageCatalogues::LanguageCount; ++language)
        QTest::addRow("%d", language) << language;
}

void addButtonResultRows()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addRow("OK") << "btnOk" << 1;
    QTest::addRow("Cancel") << "btnCancle" << 0;
    QTest::addRow("Escape") << "" << 0;
}

} // namespace DialogParts

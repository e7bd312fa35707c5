#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

#include <cstddef>

// What every dialog test in this folder looks up and tabulates: the named parts of a dialog
// and the case rows that each dialog's tests repeat.
namespace DialogParts {

// The named child, which the test needs: the test stops when the dialog has none.
template <class Widget>
Widget* part(const QWidget& root, const QString& name)
{
    auto* widget = root.findChild<Widget*>(name);
    if (!widget)
        qFatal("no %s", qPrintable(name));
    return widget;
}

// Whether the dialog has the named child, for the parts only some dialogs have.
template <class Widget>
bool has(const QWidget& root, const QString& name)
{
    return root.findChild<Widget*>(name) != nullptr;
}

// One row per language, by its index, in the column "language".
void addLanguageRows();

// The box's answers and the results they end it with, in the columns "button" (the object
// name; empty for Escape) and "result": OK gives 1, Cancel and Escape give 0.
void addButtonResultRows();

// The row of a table of dialogs, each row naming its dialogClass, for that class; the test
// stops when no row names it.
template <class Row, std::size_t N>
const Row& rowOf(const Row (&rows)[N], const QString& dialogClass)
{
    for (const Row& row : rows) {
        if (dialogClass == QLatin1String(row.dialogClass))
            return row;
    }
    qFatal("no member %s", qPrintable(dialogClass));
}

// One case for each row that keep accepts, named by its dialog class, in the column
// "dialogClass".
template <class Row, std::size_t N, class Keep>
void addDialogRows(const Row (&rows)[N], Keep keep)
{
    QTest::addColumn<QString>("dialogClass");
    for (const Row& row : rows) {
        if (keep(row))
            QTest::newRow(row.dialogClass) << QString::fromLatin1(row.dialogClass);
    }
}

} // namespace DialogParts

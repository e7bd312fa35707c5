#pragma once

#include "services/TorvModel.h"

#include <QList>
#include <QtGlobal>

#include <algorithm>

// The program's models in enumeration order (row i has type i).
const QList<TorvModel>& torvModelTable();


// A table keyed by model with a row for every model, in the model table's order, each made by
// rowOf from the model's row.
template <typename RowOf>
auto rowsOfEveryModel(RowOf rowOf)
{
    QList<decltype(rowOf(torvModelTable().constFirst()))> rows;
    for (const TorvModel& model : torvModelTable())
        rows << rowOf(model);
    return rows;
}

// The row of a model in a table keyed by model (rows with a `type` column); null when the
// table has none.
template <typename Row>
const Row* findModelRow(const QList<Row>& rows, int type)
{
    const auto found = std::find_if(rows.cbegin(), rows.cend(), [type](const Row& row) { return row.type == type; });
    return found == rows.cend() ? nullptr : &*found;
}

// The row of a model value; null, with a warning, for a value without its row.
const TorvModel* findTorvModel(int type);

// The row of a model that a table must have: a missing one is a fault of the program's tables.
template <typename Row>
const Row& modelRowOf(const QList<Row>& rows, int type, const char* table)
{
    const Row* row = findModelRow(rows, type);
    if (!row)
        qFatal("No %s row for model %d", table, type);
    return *row;
}

#pragma once

#include "services/TorvModel.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <type_traits>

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

// "TORV_DEVICE_VX48 (0)": a value as app/services/TorvDeviceType.h spells it, with its number,
// so that a value without its rows is named by its model.
QString torvValueName(int type);

// The row of a model value; null for a value without its row, with a warning that names the value
// and the table that lacks the row. The one way to a model's row: a caller that can do without
// builds or sends nothing for such a value.
const TorvModel* findTorvModel(int type);

// What `read` (a member of TorvModel, or a function of one) gives of a value's model row; `none`,
// after findTorvModel's warning, for a value without its row.
template <typename Read, typename Value = std::decay_t<std::invoke_result_t<Read, const TorvModel&>>>
Value fromTorvModel(int type, Read read, Value none = {})
{
    const TorvModel* model = findTorvModel(type);
    return model ? Value(std::invoke(read, *model)) : none;
}

// The row of a model value where the caller cannot do without it (a member of that model's
// family, a model the code names): a value without its row stops the program, naming the value
// and the table.
const TorvModel& torvModelOf(int type);

// The row of a model that a table must have: a missing one is a fault of the program's tables,
// which stops the program naming the value and the table.
template <typename Row>
const Row& modelRowOf(const QList<Row>& rows, int type, const char* table)
{
    const Row* row = findModelRow(rows, type);
    if (!row)
        qFatal("%s has no %s row", qPrintable(torvValueName(type)), table);
    return *row;
}

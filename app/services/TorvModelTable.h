#pragma once

#include "shell/TorvModel.h"

#include <QList>

// The program's 31 models in enumeration order (row i has type i).
const QList<TorvModel>& torvModelTable();

// The row of a model value; null, with a warning, for a value outside the enumeration.
const TorvModel* findTorvModel(int type);

#pragma once

#include <QLoggingCategory>

// Diagnostics of the settings pages: the answers of the software service.
Q_DECLARE_LOGGING_CATEGORY(lcSettings)

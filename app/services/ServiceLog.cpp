#include "services/ServiceLog.h"

// Defines the services' log category, which passes info and above by default.
Q_LOGGING_CATEGORY(lcServices, "ordwell.services", QtInfoMsg)

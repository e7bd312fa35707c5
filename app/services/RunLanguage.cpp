#include "services/RunLanguage.h"

#include "services/CommonSettingManager.h"

#include <optional>

namespace {

std::optional<int>& unsavedPick()
{
    static std::optional<int> pick;
    return pick;
}

}  // namespace

int RunLanguage::current()
{
    return unsavedPick().value_or(CommonSettingManager::instance()->getSoftwareLanguage());
}

// The store reads back what it holds: a write it refused reads as before.
void RunLanguage::pick(int language)
{
    CommonSettingManager* const store = CommonSettingManager::instance();
    store->setSoftwareLanguage(language);
    if (store->getSoftwareLanguage() == language)
        unsavedPick().reset();
    else
        unsavedPick() = language;
}

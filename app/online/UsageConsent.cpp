#include "online/UsageConsent.h"

#include "services/CommonSettingManager.h"
#include "services/NetworkManager.h"

void storeUsageConsent(bool agreed)
{
    CommonSettingManager::instance()->setAgreeUecImprovement(agreed);
}

void openPrivacyPolicyPage()
{
    NetworkManager network;
    network.openPrivacyPolicy();
}

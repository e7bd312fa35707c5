/*
 * Hands a consent answer first to the stored settings and then to the usage queue, and opens the
 * privacy policy.
 */
#include "online/UsageConsent.h"

#include "services/CommonSettingManager.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/NetworkManager.h"

void storeUsageConsent(bool agreed)
{
    CommonSettingManager::instance()->setAgreeUecImprovement(agreed);
    DelegateGoogleAnalyticsV4::instance()->consentGiven(agreed);
}

void openPrivacyPolicyPage()
{
    NetworkManager network;
    network.openPrivacyPolicy();
}

#pragma once

// The two operations behind every usage-statistics consent box and every "Learn More" link.

// Stores the user's choice at once; sends nothing. A "no" also drops the usage events queued
// but not yet sent.
void storeUsageConsent(bool agreed);
// Opens the maker's privacy policy in the desktop's browser.
void openPrivacyPolicyPage();

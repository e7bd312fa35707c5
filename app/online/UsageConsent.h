#pragma once

// The two operations behind every usage-statistics consent box and every "Learn More" link.

// Stores the user's choice at once and hands it to the usage queue, which keeps it for the run
// even where the store cannot be written; sends nothing. A "no" also drops the usage events
// queued but not yet sent.
void storeUsageConsent(bool agreed);
// Opens the maker's privacy policy in the desktop's browser.
void openPrivacyPolicyPage();

#pragma once

#include <functional>

class SettingsPage;

// The tab's update mark of a settings page as its two sources move it, each through the page's
// own wiring: firmware answers of the page's software query ("newer" or "none") and the update
// panel's mark. The page is built offline, so that no answer of the service comes meanwhile,
// and a first silent firmware answer is given before the steps, so that each step is a later
// answer: a newer firmware is offered and declined, none is said in the no-update box.
class UpdateMarkSteps {
public:
    // Columns "steps" ("firmware newer, panel none, ...") and "marks" (after each step, "on" or
    // "off", as the window shows it: the last mark the page sent).
    static void addRows();
    // Builds the page offline with open, runs the row's steps and compares the marks.
    static void verify(const std::function<SettingsPage*()>& open);
};

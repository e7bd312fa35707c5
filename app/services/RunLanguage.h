#pragma once

// The language the program shows in this run: the stored one, or the one the user picked while
// the settings file could not take it. Such a pick holds until the program closes, as the save
// notice says. GUI thread only.
class RunLanguage {
public:
    static int current();
    // Stores the pick; where the store does not take it, it holds for the run all the same.
    static void pick(int language);
};

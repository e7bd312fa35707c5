#pragma once

// What the two stale-device clean-up wizards do differently: the rename wizard walks through
// unplugging, clean-up and reconnecting, the clean-up wizard shows the clean-up alone.
struct DeviceCleanupWizardRow {
    // The pair's texts, once per language; the clean-up wizard's own entries only where its
    // text differs.
    static constexpr const char* kFamilyContext = "DlgDeviceRenameTutorial";

    // The member's class name: its object name and the context of its texts.
    const char* context;
    // Three pages (remove device, command, insert device) with Previous and Next; else the
    // command page alone.
    bool pagesRemoveAndInsert;
    // Before a clean-up, the device's entries must be among the disconnected ones, where the
    // system keeps such entries.
    bool checksUnplugged;
    // A reset empties the status line; else it keeps the last result.
    bool resetEmptiesStatus;

    static const DeviceCleanupWizardRow kRename;
    static const DeviceCleanupWizardRow kDelete;
};

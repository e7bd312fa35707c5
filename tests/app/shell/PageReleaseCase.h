#pragma once

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>

#include <functional>

class ManualProgramTime;
class QWidget;
class ScriptedFileChooser;
class ScriptedHttpServer;

namespace Sim {
class Bench;
}

// A modal box or dialog that a page runs, or that a dialog of the page runs, during which the
// page's device leaves the bench.
struct PageReleaseCase {
    using Leave = std::function<void()>;

    // What a case needs besides the window: a box may ask for a file, a check for the network,
    // a dialog for the program's time or a device that misbehaves.
    struct World {
        ScriptedFileChooser& files;
        QString edidFile;
        QString shortEdidFile;
        ManualProgramTime& timers;
        ScriptedHttpServer& service;  // the web services of the pages that reach them
        Sim::Bench& bench;
        const char* serial;
        Leave leave;  // the case's device leaves the bench; run while a box is open
    };

    // Arms the answers of the boxes a case opens.
    using Answer = std::function<void(World& world)>;
    // What the user does on the page to open the first box.
    using Open = std::function<void(QWidget& page, World& world)>;

    const char* name;
    const char* model;
    const char* serial;
    bool onInformationPage;  // else the settings page
    bool online;  // the pages reach their web services, on the case's server
    QStringList runningApps;
    // Armed before the window is made; the device leaves while the box is open. None when the
    // device leaves at a wait that open arms.
    Answer answer;
    // None when the page opens the box by itself.
    Open open;
    nlohmann::json state = nlohmann::json::object();  // what differs on the case's device from its model's defaults
};

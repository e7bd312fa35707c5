#pragma once

#include "SettingsPageFixture.h"

#include "pages/settings/SettingsPage.h"
#include "services/TorvDeviceType.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

// The group B settings pages and their bench devices.
namespace GroupBMembers {

struct Member {
    TORV_DEVICE_TYPE type;
    const char* model;   // the bench's model code
    const char* serial;  // the bench device the member's page shows
};

const QList<Member>& all();
const Member& of(TORV_DEVICE_TYPE type);
// Before the SDK starts: a bench device of every group B model.
void setUp(SettingsPageFixture& fixture);
// Plugs one more bench device of the model with the state that differs from its defaults (a
// controller keeps the versions it read first, so another version takes another device) and
// returns its id once the program lists it.
QString plug(SettingsPageFixture& fixture, TORV_DEVICE_TYPE type, const char* serial, const nlohmann::json& state);
// The id of the member's bench device: the one recognition lists, else that of its own source.
QString idOf(const Member& member);
QString idOf(TORV_DEVICE_TYPE type, const char* serial);
SettingsPage* open(SettingsPageFixture& fixture, TORV_DEVICE_TYPE type);
SettingsPage* openFor(SettingsPageFixture& fixture, TORV_DEVICE_TYPE type, const QString& deviceId);
// The firmware queries the local server received since the mark.
QList<ScriptedHttpServer::Request> firmwareQueries(const SettingsPageFixture& fixture, int mark = 0);

} // namespace GroupBMembers

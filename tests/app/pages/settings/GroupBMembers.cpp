/*
 * Puts bench devices of thirteen models behind settings pages and finds the ids those pages open
 * with. One table ties each device type to its model code and serial, and the id lookup and page
 * opening read it. A test calls setUp before the SDK starts, then open, which goes from type to
 * member to id to page, or plug and then openFor for an extra device. The devices and the open
 * page belong to the SettingsPageFixture passed in; an unknown type, a failed plug or a wrong page
 * ends the run through qFatal.
 */
#include "GroupBMembers.h"
#include "LongWait.h"

#include "ModelSets.h"

#include "AppBench.h"
#include "services/SdkDeviceLists.h"
#include "services/UtilityToolSdkManager.h"

#include "sim/Bench.h"
#include "sim/DeviceDescription.h"

#include <QTest>
#include <QUrlQuery>

namespace GroupBMembers {

const QList<Member>& all()
{
    // Built on the first call and kept for the whole run, so the references that all() and of()
    // hand out stay valid.
    static const QList<Member> members = {
        {TORV_DEVICE_VX48Pro, "VX48Pro", "GB48P1"}, {TORV_DEVICE_VX62G2, "VX62G2", "GB62G1"},
        {TORV_DEVICE_VX83V2, "VX83V2", "GB83V1"},   {TORV_DEVICE_VX29, "VX29", "GB29A1"},
        {TORV_DEVICE_VX83, "VX83", "GB83A1"},       {TORV_DEVICE_NQ24G2, "NQ24G2", "GBQ2A1"},
        {TORV_DEVICE_VX46G2, "VX46G2", "GB46A1"},   {TORV_DEVICE_VX48, "VX48", "GB48A1"},
        {TORV_DEVICE_VX62, "VX62", "GB62A1"},       {TORV_DEVICE_NQ24, "NQ24", "GBN4A1"},
        {TORV_DEVICE_VX27, "VX27", "GB27A1"},       {TORV_DEVICE_VX64PRO, "VX64PRO", "GB64P1"},
        {TORV_DEVICE_VX64, "VX64", "GB64A1"},
    };
    return members;
}

const Member& of(TORV_DEVICE_TYPE type)
{
    for (const Member& member : all()) {
        if (member.type == type)
            return member;
    }
    qFatal("no group B member %d", int(type));
}

namespace {

// The VX27 of the second product id, the one its settings page looks for.
Sim::DeviceDescription descriptionOf(TORV_DEVICE_TYPE type, const char* serial)
{
    Sim::DeviceDescription device;
    device.model = AppBench::catalogueModel(of(type).model);
    device.serial = serial;
    // Decided here so that the VX27 from setUp and one added later through plug carry the same
    // product id.
    if (type == TORV_DEVICE_VX27)
        device.usbProductIds = {0xb116};
    return device;
}

}  // namespace

void setUp(SettingsPageFixture& fixture)
{
    // Twelve of the thirteen members: a pair holds just model code and serial, so the VX27, which
    // needs its product id set, is plugged below. The serials have to equal those in all(),
    // because idOf searches by them.
    fixture.setUp({{"VX48Pro", "GB48P1"}, {"VX62G2", "GB62G1"}, {"VX83V2", "GB83V1"}, {"VX29", "GB29A1"},
                   {"VX83", "GB83A1"}, {"NQ24G2", "GBQ2A1"}, {"VX46G2", "GB46A1"}, {"VX48", "GB48A1"},
                   {"VX62", "GB62A1"}, {"NQ24", "GBN4A1"}, {"VX64PRO", "GB64P1"}, {"VX64", "GB64A1"}});
    const Sim::Status status = fixture.bench().plug(descriptionOf(TORV_DEVICE_VX27, of(TORV_DEVICE_VX27).serial));
    if (!status.ok())
        qFatal("cannot plug the VX27: %s", status.message().c_str());
}

QString plug(SettingsPageFixture& fixture, TORV_DEVICE_TYPE type, const char* serial, const nlohmann::json& state)
{
    Sim::DeviceDescription device = descriptionOf(type, serial);
    device.state = state;
    const Sim::Status status = fixture.bench().plug(device);
    if (!status.ok())
        qFatal("cannot plug %s: %s", serial, status.message().c_str());
    QString id;
    // The lambda stores each lookup in id, so the value that ends the wait is the one returned.
    // qWaitFor keeps processing events meanwhile, which lets the device list change.
    if (!QTest::qWaitFor([&] { return !(id = idOf(type, serial)).isEmpty(); }, kLongWaitMs))
        qFatal("%s did not arrive", serial);
    return id;
}

// Recognition lists no VX27 of this product id, and sets a serial port aside for the VX64PRO
// (the VX64's, on this bench): their pages are shown the id of the device's own source.
QString idOf(TORV_DEVICE_TYPE type, const char* serial)
{
    const QString id = SettingsPageFixture::idOf(type, serial);
    if (!id.isEmpty())
        return id;
    // Source ids are Base64 text with the serial somewhere inside, so both sides are lowered and
    // compared as substrings: "GB27A1" is sought as "gb27a1". The first hit wins, video sources
    // before serial ports, so one device's serial must not be contained in another's.
    const QByteArray mark = QByteArray(serial).toLower();
    for (const DeviceRecord& source : SdkDeviceLists::videoSources() + SdkDeviceLists::serialPorts()) {
        if (QByteArray::fromBase64(source.id.toLatin1()).toLower().contains(mark))
            return source.id;
    }
    // Empty is an answer here, not an error: plug polls until it changes, while the Member
    // overload stops the run.
    return {};
}

QString idOf(const Member& member)
{
    const QString id = idOf(member.type, member.serial);
    if (id.isEmpty())
        qFatal("no device id for %s", member.serial);
    return id;
}

SettingsPage* openFor(SettingsPageFixture& fixture, TORV_DEVICE_TYPE type, const QString& deviceId)
{
    auto* page = qobject_cast<SettingsPage*>(
        fixture.openPage(QString::fromLatin1(ModelSets::settingsPageRowOf(type).pageClass()), deviceId));
    if (!page)
        qFatal("no group B settings page for %d", int(type));
    return page;
}

SettingsPage* open(SettingsPageFixture& fixture, TORV_DEVICE_TYPE type)
{
    return openFor(fixture, type, idOf(of(type)));
}

QList<ScriptedHttpServer::Request> firmwareQueries(const SettingsPageFixture& fixture, int mark)
{
    QList<ScriptedHttpServer::Request> queries;
    for (const ScriptedHttpServer::Request& request : fixture.server().requests.mid(mark)) {
        // The body is parsed as a URL-encoded form, because queries of other categories go to the
        // same path and differ just in p_category. The mark is a count of requests already
        // received, so 0 looks at the whole list.
        const QUrlQuery fields(QString::fromLatin1(request.body));
        if (request.path.startsWith("/software/software_api.php") && fields.queryItemValue(QStringLiteral("p_category")) == u"1")
            queries << request;
    }
    return queries;
}

} // namespace GroupBMembers

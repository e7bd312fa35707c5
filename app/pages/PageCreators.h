#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>

class DevicePage;
class QWidget;

// What the page factory hands a page's creator.
struct PageRequest {
    QString pageClass;
    QWidget* parent = nullptr;
    // The device ids the page's constructor takes, in order (none, one, or two for the
    // VX92 device-information page).
    QStringList deviceIds;
};

using PageCreator = DevicePage* (*)(const PageRequest& request);

// One page class and its creator. Each family gives a table of these for its members.
struct PageCreatorEntry {
    QLatin1StringView pageClass;
    PageCreator create;
};

using PageCreatorTable = QList<PageCreatorEntry>;

// The shapes of the pages' constructors.

// A page built with its parent only (the VX92 performance test, the microphone and VX64
// information pages).
template <typename Page>
DevicePage* createWithParent(const PageRequest& request)
{
    return new Page(request.parent);
}

// A page built with its parent and the shown device's id.
template <typename Page>
DevicePage* createWithDeviceId(const PageRequest& request)
{
    return new Page(request.parent, request.deviceIds.value(0));
}

// A page built with its parent and two device ids (the VX92 information page: its first
// and second USB outputs).
template <typename Page>
DevicePage* createWithTwoDeviceIds(const PageRequest& request)
{
    return new Page(request.parent, request.deviceIds.value(0), request.deviceIds.value(1));
}

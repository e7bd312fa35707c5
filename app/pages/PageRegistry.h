#pragma once

#include "services/ClassRegistry.h"

#include <QString>
#include <QStringList>

#include <type_traits>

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

// The device ids a page's constructor takes after its parent.
enum class PageArguments {
    None,                    // the page takes only its parent
    DeviceId,                // parent, device id
    DeviceIdAndSecondOutput  // parent, device id, id of the VX92's second USB output
};

struct PageCreator {
    DevicePage* (*create)(const PageRequest& request);
    PageArguments arguments;
};

// Every page the window hosts, by class name ("WidgetVX48G2DevInfo", "WidgetKM87Settings").
using PageRegistry = ClassRegistry<PageCreator>;

// The shape of a page's constructor, read from the class itself.
template <typename Page>
constexpr PageArguments pageArgumentsOf()
{
    if constexpr (std::is_constructible_v<Page, QWidget*, QString, QString>)
        return PageArguments::DeviceIdAndSecondOutput;
    else if constexpr (std::is_constructible_v<Page, QWidget*, QString>)
        return PageArguments::DeviceId;
    else
        return PageArguments::None;
}

template <typename Page>
DevicePage* createPage(const PageRequest& request)
{
    constexpr PageArguments arguments = pageArgumentsOf<Page>();
    if constexpr (arguments == PageArguments::DeviceIdAndSecondOutput)
        return new Page(request.parent, request.deviceIds.value(0), request.deviceIds.value(1));
    else if constexpr (arguments == PageArguments::DeviceId)
        return new Page(request.parent, request.deviceIds.value(0));
    else
        return new Page(request.parent);
}

// In each member's own file: registers the page under its class name.
#define ORDWELL_REGISTER_PAGE(Page) \
    ORDWELL_REGISTER_CLASS(PageRegistry, Page, (PageCreator{&createPage<Page>, pageArgumentsOf<Page>()}))

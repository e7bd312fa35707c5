#pragma once

#include "pages/common/DevicePage.h"

#include <QWidget>

#include <memory>

namespace Ui {
class WidgetVX64DevInfo;
}

// The device-information page of the VX64: the maker's logo. It talks to no device and has
// none of the page hooks.
class WidgetVX64DevInfo : public DevicePage {
    Q_OBJECT

public:
    explicit WidgetVX64DevInfo(QWidget* parent);
    ~WidgetVX64DevInfo() override;

private:
    std::unique_ptr<Ui::WidgetVX64DevInfo> m_ui;
};

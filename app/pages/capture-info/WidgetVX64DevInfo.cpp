/*
 * Fills a page from its own form, without a device id or a model row, and registers it.
 */
#include "pages/capture-info/WidgetVX64DevInfo.h"

#include "pages/PageRegistry.h"

#include "capture-info/ui_WidgetVX64DevInfo.h"

WidgetVX64DevInfo::WidgetVX64DevInfo(QWidget* parent)
    : DevicePage(parent)
    , m_ui(std::make_unique<Ui::WidgetVX64DevInfo>())
{
    m_ui->setupUi(this);
}

// Defined here because the unique_ptr can delete the form only where its type is complete.
WidgetVX64DevInfo::~WidgetVX64DevInfo() = default;

ORDWELL_REGISTER_PAGE(WidgetVX64DevInfo)

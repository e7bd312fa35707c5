/*
 * Shows a page's name in a form and answers each host operation by appending that operation's name
 * to one list, in call order and with repeats kept; only retranslate also does work, reloading the
 * form's texts.
 */
#include "shell/WidgetPlaceholderPage.h"

#include "ui_WidgetPlaceholderPage.h"

WidgetPlaceholderPage::WidgetPlaceholderPage(QWidget* parent, const QString& pageName)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::WidgetPlaceholderPage>())
    , m_pageName(pageName)
{
    m_ui->setupUi(this);
    setObjectName(pageName);
    m_ui->labelPageName->setText(pageName);
}

WidgetPlaceholderPage::~WidgetPlaceholderPage() = default;

void WidgetPlaceholderPage::retranslate()
{
    m_calledOperations << QStringLiteral("retranslate");
    m_ui->retranslateUi(this);
}

// A placeholder polls nothing and records no log: the device operations have no work.
void WidgetPlaceholderPage::stopStateTimer()
{
    m_calledOperations << QStringLiteral("stopStateTimer");
}

void WidgetPlaceholderPage::onCdcState(DEVICE_CDC_STATE)
{
    // The state itself is dropped; the list tells that a call came, not what it carried.
    m_calledOperations << QStringLiteral("onCdcState");
}

void WidgetPlaceholderPage::updateUecImprovement()
{
    m_calledOperations << QStringLiteral("updateUecImprovement");
}

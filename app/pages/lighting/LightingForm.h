#pragma once

#include "pages/common/FormLookup.h"

#include <QWidget>

#include <memory>

struct LightingPageRow;

namespace Ui {
class WidgetVX48G2Rgb;
class WidgetVX16DUO1Rgb;
}

// The form a lighting page shows: its kind's form built on the page, with the member's
// differences from the reference applied. Both forms name their shared widgets alike, so the
// page reaches them by name.
class LightingForm {
public:
    // A page without an object name takes its member's class name.
    LightingForm(const LightingPageRow& row, QWidget* page);
    ~LightingForm();

    // The form's widget of that name; null where the member's form has none.
    template <class Widget>
    Widget* find(const char* name) const
    {
        return FormLookup::find<Widget>(*m_page, name);
    }
    // The form's widget of that name, which every member's form has.
    template <class Widget>
    Widget* require(const char* name) const
    {
        return FormLookup::require<Widget>(*m_page, name);
    }

private:
    void applyRealtekChipDifferences(const LightingPageRow& row);
    void removeOtherEffects(const LightingPageRow& row);

    QWidget* m_page;
    std::unique_ptr<Ui::WidgetVX48G2Rgb> m_realtekChipForm;
    std::unique_ptr<Ui::WidgetVX16DUO1Rgb> m_pcieCardForm;
};

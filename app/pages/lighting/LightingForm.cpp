/*
 * Builds one of two designer forms on the page, chosen by the row, and then adapts it to the
 * member. The Realtek form has a few names, styles and stacking details changed; the PCIe form
 * loses the effect buttons that the row does not list. Only one of the two form pointers is set.
 */
#include "pages/lighting/LightingForm.h"

#include "lighting/ui_WidgetVX16DUO1Rgb.h"
#include "lighting/ui_WidgetVX48G2Rgb.h"

#include "pages/lighting/LightingPageRow.h"

#include <algorithm>

LightingForm::LightingForm(const LightingPageRow& row, QWidget* page)
    : m_page(page)
{
    // Done before setupUi(), which gives a page without a name the form's own name.
    if (page->objectName().isEmpty())
        page->setObjectName(QString::fromLatin1(row.pageClass()));
    if (row.form == LightingPageRow::Form::RealtekChip) {
        m_realtekChipForm = std::make_unique<Ui::WidgetVX48G2Rgb>();
        m_realtekChipForm->setupUi(page);
        applyRealtekChipDifferences(row);
    } else {
        m_pcieCardForm = std::make_unique<Ui::WidgetVX16DUO1Rgb>();
        m_pcieCardForm->setupUi(page);
        removeOtherEffects(row);
    }
}

// Defined here because the unique_ptr members need the complete Ui classes to delete them.
LightingForm::~LightingForm() = default;

void LightingForm::applyRealtekChipDifferences(const LightingPageRow& row)
{
    const LightingPageRow::FormDifferences& differences = row.formDifferences;
    m_realtekChipForm->lblLdState->setObjectName(QLatin1String(differences.controlTitle));
    m_realtekChipForm->label_5->setStyleSheet(QLatin1String(differences.effectTitleStyle));
    if (differences.plainFirstBrightnessTick) {
        m_realtekChipForm->line_18->setFrameShadow(QFrame::Plain);
        m_realtekChipForm->line_18->setLineWidth(2);
        m_realtekChipForm->line_18->setMidLineWidth(2);
    }
    if (differences.customRowOnTop)
        m_realtekChipForm->widgetCustomColor->raise();
}

// The PCIe cards' form holds every card's effect buttons; a member shows only its own.
void LightingForm::removeOtherEffects(const LightingPageRow& row)
{
    // findChildren() returns a list of its own, so deleting buttons does not disturb the loop.
    for (QAbstractButton* button : m_pcieCardForm->widgetEffectType->findChildren<QAbstractButton*>()) {
        const QString name = button->objectName();
        const bool own = std::any_of(row.effects.cbegin(), row.effects.cend(),
                                     [&](const LightingPageRow::Effect& effect) { return name == QLatin1String(effect.button); });
        if (!own)
            delete button;
    }
}

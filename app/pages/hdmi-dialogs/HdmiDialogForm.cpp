#include "pages/hdmi-dialogs/HdmiDialogForm.h"

#include "ui_DlgVX16DUO1Hdmi.h"
#include "ui_DlgVX48G2Hdmi.h"
#include "ui_DlgVX85Hdmi.h"

namespace {

template <class Form>
class BuiltForm : public HdmiDialogForm {
public:
    explicit BuiltForm(QDialog* dialog) { m_form.setupUi(dialog); }

private:
    Form m_form;
};

} // namespace

std::unique_ptr<HdmiDialogForm> HdmiDialogForm::build(HdmiDialogRow::Form form, QDialog* dialog)
{
    switch (form) {
    case HdmiDialogRow::Form::NoModes:
        return std::make_unique<BuiltForm<Ui::DlgVX85Hdmi>>(dialog);
    case HdmiDialogRow::Form::PcieCard:
        return std::make_unique<BuiltForm<Ui::DlgVX16DUO1Hdmi>>(dialog);
    case HdmiDialogRow::Form::Reference:
        break;
    }
    return std::make_unique<BuiltForm<Ui::DlgVX48G2Hdmi>>(dialog);
}

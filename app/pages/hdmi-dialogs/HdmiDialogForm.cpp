/*
 * Sets up the generated form a row asks for on a dialog and can regroup its controls into a scroll
 * area. The generated classes share no base, so a template wraps each one and callers hold a
 * single type. Scrolling rearranges the children the dialog already has, at its current size, so
 * it must follow the build and any resizing.
 */
#include "pages/hdmi-dialogs/HdmiDialogForm.h"

#include "hdmi-dialogs/ui_DlgVX16DUO1Hdmi.h"
#include "hdmi-dialogs/ui_DlgVX29Hdmi.h"
#include "hdmi-dialogs/ui_DlgVX46G2Hdmi.h"
#include "hdmi-dialogs/ui_DlgVX48G2Hdmi.h"
#include "hdmi-dialogs/ui_DlgVX83Hdmi.h"
#include "hdmi-dialogs/ui_DlgVX85Hdmi.h"

#include <QScrollArea>

namespace {

// The title strip and the frame line around the dialog stay where they are.
constexpr int kTitleBottom = 30;
constexpr int kFrame = 2;

template <class Form>
class BuiltForm : public HdmiDialogForm {
public:
    // The widgets become the dialog's children; the form object holds only pointers, so destroying
    // it deletes none of them.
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
    case HdmiDialogRow::Form::TimingList:
        return std::make_unique<BuiltForm<Ui::DlgVX83Hdmi>>(dialog);
    case HdmiDialogRow::Form::ModesOneTiming:
        return std::make_unique<BuiltForm<Ui::DlgVX29Hdmi>>(dialog);
    case HdmiDialogRow::Form::ModesOnly:
        return std::make_unique<BuiltForm<Ui::DlgVX46G2Hdmi>>(dialog);
    // Leaves the switch for the return below, which also catches values outside the enum, so the
    // result is never null.
    case HdmiDialogRow::Form::Reference:
        break;
    }
    return std::make_unique<BuiltForm<Ui::DlgVX48G2Hdmi>>(dialog);
}

void HdmiDialogForm::scrollBelowTitle(QDialog* dialog, int height)
{
    auto* area = new QScrollArea(dialog);
    area->setObjectName(QStringLiteral("scrollArea"));
    // A 658 by 825 dialog gets an area of 654 by 793.
    area->setGeometry(kFrame, kTitleBottom, dialog->width() - 2 * kFrame, dialog->height() - kTitleBottom - kFrame);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setStyleSheet(QStringLiteral("QScrollArea,#scrollAreaWidgetContents{background:transparent;}"));
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setMinimumHeight(height);
    const QStringList fixed{QStringLiteral("background"), QStringLiteral("widgetTitleBar")};
    // The list is a snapshot, so reparenting inside the loop is fine; nested widgets move with
    // their parents.
    for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child == area || fixed.contains(child->objectName()))
            continue;
        // The contents start at (2, 30) of the dialog, so a control at (24, 140) goes to (22, 110)
        // and looks unmoved until scrolled.
        const QPoint at = child->pos() - QPoint(kFrame, kTitleBottom);
        child->setParent(contents);
        child->move(at);
        // Changing the parent hides a widget. This also shows controls hidden earlier, so hide
        // them after this call.
        child->show();
    }
    area->setWidget(contents);
    area->viewport()->setAutoFillBackground(false);
}

/*
 * Turns clicks on colour slots and picks on the wheel into the page's current colour. A slot click
 * reaches selectColor(), which first stores the R, G and B fields in the slot if it is the add
 * slot, then copies the slot's colour into the shared LightingState and calls the applyColour
 * hook. Picking on the wheel changes only the fields, marker and preview; such a colour enters the
 * state when the add slot is clicked. connectControls() has to run before a slot is selected,
 * deleted or cleared, because it creates the button group.
 */
#include "pages/lighting/LightingPalette.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cmath>

namespace {

// The whole numbers 0 to 255 without leading zeros; the empty text while typing.
const QString kComponentPattern = QStringLiteral("^([0-9]|[1-9][0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])$");
// The same 51, 51, 51 that LightingState::emptySlot() stores, so the swatch shows the slot's
// actual colour.
const QString kEmptySwatch = QStringLiteral("background-color:rgb(51, 51, 51); border:1px solid #666666;");
const QString kFilledSwatch = QStringLiteral("background-color:rgb(%1, %2, %3); border:1px solid #666666;");
const QString kPreview = QStringLiteral("border:1px solid #666666;\nbackground-color:rgb(%1,%2,%3);");
// Restore Defaults puts the marker back here.
const QRect kMarkerHome(50, 145, 17, 17);
// The marker is 17 pixels square; its centre is 9 pixels in.
constexpr int kMarkerCentre = 9;

// Text that is no number, including an empty field, gives 0 because toInt() fails to 0. The clamp
// matters because setText() bypasses the validator.
int componentOf(const QLineEdit* edit)
{
    return qBound(0, edit->text().toInt(), 255);
}

} // namespace

const QString LightingPalette::kAddStyle = QStringLiteral(
    "QPushButton{background-image:url(:/images/btn_custom_color_add_n.svg);color:rgb(255,255,255);border:0px;\n}"
    "QPushButton:hover{background-image:url(:/images/btn_custom_color_add_h.svg);}"
    "QPushButton:disabled{background-image:url(:/images/btn_custom_color_add_d.svg);}"
    "QPushButton:pressed{background-image:url(:/images/btn_custom_color_add_p.svg);}"
    "QToolTip{background-color:rgb(38, 38, 38);color:rgba(153, 153, 153, 1);font-size:13px;border: 1px solid #999999;}");

const QString LightingPalette::kSlotStyle = QStringLiteral(
    "QPushButton{background-color:rgba(0,0,0,0%);border: none;}"
    "QPushButton:hover{background-image:url(:/images/component_btn_color_select.png);}"
    "QPushButton:checked{background-image:url(:/images/component_btn_color_select.png);}"
    "QPushButton:checked:disabled{background-image:url(:/images/component_btn_color_unselect.png);}"
    "QPushButton:disabled{background-image: url();}");

// The state is held by reference and shared with its owner, so it must outlive the palette.
LightingPalette::LightingPalette(const Widgets& widgets, LightingState& state, FormTexts::Lookup text, Hooks hooks)
    : m_widgets(widgets)
    , m_state(state)
    , m_text(std::move(text))
    , m_hooks(std::move(hooks))
{
}

void LightingPalette::connectControls(QWidget* page)
{
    m_group = new QButtonGroup(page);
    m_group->setExclusive(true);
    // Group ids equal slot indexes, which lets selectColor() and checkedSlot() use them directly
    // on the colour and button lists.
    for (int slot = 0; slot < m_widgets.slotButtons.size(); ++slot)
        m_group->addButton(m_widgets.slotButtons.at(slot), slot);
    // idClicked comes from clicks and click(), not from setChecked(), so checkSlot() can mark a
    // slot without applying it. The lambdas capture this, so the palette must exist as long as the
    // page's controls can emit.
    QObject::connect(m_group, &QButtonGroup::idClicked, page, [this](int id) { selectColor(id); });
    auto* validator = new QRegularExpressionValidator(QRegularExpression(kComponentPattern), page);
    for (QLineEdit* edit : {m_widgets.red, m_widgets.green, m_widgets.blue}) {
        edit->setValidator(validator);
        QObject::connect(edit, &QLineEdit::textChanged, page, [this] { updatePreview(); });
    }
    QObject::connect(m_widgets.deleteButton, &QAbstractButton::clicked, page, [this] { deleteCustomColor(); });
    redrawSwatches();
}

int LightingPalette::checkedSlot() const
{
    return m_group ? m_group->checkedId() : -1;
}

void LightingPalette::checkSlot(int slot)
{
    m_widgets.slotButtons.at(slot)->setChecked(true);
}

void LightingPalette::makeAddSlot(int slot)
{
    customButton(slot)->setToolTip(m_text("LAB_ADD_COLOR"));
    customButton(slot)->setStyleSheet(kAddStyle);
}

void LightingPalette::redrawSwatches()
{
    // Starting at 9 makes slot 10 the add slot when no custom colour exists. With 10 and 11 filled
    // the add slot is 12; with 19 filled there is none.
    int lastFilled = LightingState::kFirstCustomSlot - 1;
    for (int slot = LightingState::kFirstCustomSlot; slot < LightingState::kSlotCount; ++slot) {
        // Every custom slot first loses its tool tip and add style, or a former add slot would
        // still be taken for one. The new add slot is therefore marked after the loop.
        customButton(slot)->setToolTip(QString());
        customButton(slot)->setStyleSheet(kSlotStyle);
        QLabel* swatch = m_widgets.customSwatches.at(slot - LightingState::kFirstCustomSlot);
        swatch->clear();
        const QColor& colour = m_state.colours.at(slot);
        if (LightingState::isEmptySlot(colour)) {
            swatch->setStyleSheet(kEmptySwatch);
        } else {
            swatch->setStyleSheet(kFilledSwatch.arg(colour.red()).arg(colour.green()).arg(colour.blue()));
            lastFilled = slot;
        }
    }
    if (lastFilled + 1 < LightingState::kSlotCount)
        makeAddSlot(lastFilled + 1);
}

// Changes only the controls: m_state keeps its colour and no hook is called, so the caller has to
// update and write the state itself.
void LightingPalette::showDefaultColour()
{
    checkSlot(LightingState::kDefaultSlot);
    m_widgets.deleteButton->setEnabled(false);
    m_widgets.marker->setGeometry(kMarkerHome);
    m_widgets.red->setText(QStringLiteral("0"));
    m_widgets.green->setText(QStringLiteral("152"));
    m_widgets.blue->setText(QStringLiteral("255"));
}

// An exclusive group does not let its checked button be unchecked, so exclusiveness is lifted for
// that moment. checkedSlot() returns -1 afterwards.
void LightingPalette::clearSelection()
{
    m_group->setExclusive(false);
    if (QAbstractButton* checked = m_group->checkedButton())
        checked->setChecked(false);
    m_group->setExclusive(true);
}

void LightingPalette::selectColor(int id)
{
    QAbstractButton* button = m_widgets.slotButtons.at(id);
    // Clicking the add slot stores a colour and then falls through, so the new colour is also
    // selected and applied in the same click.
    if (button->styleSheet() == kAddStyle) {
        const QString red = m_widgets.red->text();
        const QString green = m_widgets.green->text();
        const QString blue = m_widgets.blue->text();
        m_widgets.customSwatches.at(id - LightingState::kFirstCustomSlot)->setStyleSheet(kFilledSwatch.arg(red, green, blue));
        m_state.colours[id] = QColor(componentOf(m_widgets.red), componentOf(m_widgets.green), componentOf(m_widgets.blue));
        button->setToolTip(QString());
        // Dropping the add style turns the slot into an ordinary one; otherwise the next click
        // would overwrite its colour with the fields.
        button->setStyleSheet(kSlotStyle);
        // After a colour goes into slot 10, slot 11 takes over as add slot; after slot 19 there is
        // no further one.
        if (id + 1 < LightingState::kSlotCount)
            makeAddSlot(id + 1);
        const QColor& added = m_state.colours.at(id);
        m_hooks.colourAdded(QStringLiteral("%1, %2, %3").arg(added.red()).arg(added.green()).arg(added.blue()));
    }
    button->setChecked(true);
    m_state.takeColourOf(id);
    // Off by default, so presets and the early return below leave deletion disabled; only a filled
    // custom slot turns it on again.
    m_widgets.deleteButton->setEnabled(false);
    if (id >= LightingState::kFirstCustomSlot) {
        // An empty slot (or a colour of 51, 51, 51 just added) is nothing to apply.
        if (LightingState::isEmptySlot(m_state.colours.at(id))) {
            clearSelection();
            return;
        }
        m_widgets.deleteButton->setEnabled(true);
    }
    m_hooks.applyColour();
}

void LightingPalette::deleteCustomColor()
{
    const int deleted = checkedSlot();
    // Covers the presets, which cannot be deleted, and -1 for no checked slot.
    if (deleted < LightingState::kFirstCustomSlot)
        return;
    // Later colours move down one slot and the appended empty one keeps the list at twenty. With
    // 10, 11 and 12 filled, deleting 11 moves the colour of 12 into 11 and leaves 12 empty.
    m_state.colours.removeAt(deleted);
    m_state.colours.append(LightingState::emptySlot());
    clearSelection();
    m_widgets.deleteButton->setEnabled(false);
    redrawSwatches();
    int lastFilled = LightingState::kDefaultSlot;
    for (int slot = LightingState::kFirstCustomSlot; slot < LightingState::kSlotCount; ++slot) {
        if (!LightingState::isEmptySlot(m_state.colours.at(slot)))
            lastFilled = slot;
    }
    // click() rather than setChecked(), so that selectColor() runs and the remaining colour is
    // applied. Without custom colours this is default slot 5.
    m_widgets.slotButtons.at(lastFilled)->click();
}

void LightingPalette::updatePreview()
{
    m_widgets.preview->setStyleSheet(
        kPreview.arg(m_widgets.red->text(), m_widgets.green->text(), m_widgets.blue->text()));
}

void LightingPalette::filterWheelEvent(QEvent* event)
{
    const QEvent::Type type = event->type();
    // Events of these types are QMouseEvent objects, which the cast relies on. A double-click's
    // second press has its own type and is not picked.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove)
        pick(static_cast<const QMouseEvent&>(*event));
}

void LightingPalette::pick(const QMouseEvent& event)
{
    const QPoint at = event.position().toPoint();
    const int dx = at.x() - kWheelCentre;
    const int dy = at.y() - kWheelCentre;
    const int distance = static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    // The exact centre has no direction and would divide by zero below; one pixel away the
    // distance is already 1.
    if (distance == 0)
        return;
    // Beyond the wheel the marker stays on the rim.
    const QPoint rim(kWheelCentre + kWheelCentre * dx / distance, kWheelCentre + kWheelCentre * dy / distance);
    // For a point at (190, 90) dx and distance are 100, so the rim point is (180, 90) and the
    // marker's corner goes to (171, 81).
    const QPoint shown = distance <= kWheelRadius ? at : rim;
    m_widgets.marker->move(shown - QPoint(kMarkerCentre, kMarkerCentre));
    // Press and release always sample. A sample sets m_moves to 1, so the next four moves only
    // shift the marker and the fifth, at m_moves 5, samples again.
    if (event.type() == QEvent::MouseMove && m_moves % kMovesPerSample != 0) {
        ++m_moves;
        return;
    }
    // The disc ends at radius 86, inside the rim's gap and grey ring: further out the colour
    // is taken at radius 85 in the same direction.
    const QPoint sampled = distance <= kSampleRadius
        ? at
        : QPoint(kWheelCentre + kSampleRadius * dx / distance, kWheelCentre + kSampleRadius * dy / distance);
    // A new QImage has undefined contents, hence the fill. Only the one pixel at sampled is
    // rendered into it; for (190, 90) that is (175, 90), 85 from the centre.
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.fill(Qt::transparent);
    m_widgets.wheel->render(&pixel, QPoint(), QRegion(QRect(sampled, QSize(1, 1))),
                            QWidget::DrawWindowBackground | QWidget::DrawChildren);
    showPicked(pixel.pixelColor(0, 0));
    m_moves = 1;
}

void LightingPalette::showPicked(const QColor& colour)
{
    m_widgets.red->setText(QString::number(colour.red()));
    m_widgets.green->setText(QString::number(colour.green()));
    m_widgets.blue->setText(QString::number(colour.blue()));
    // textChanged is emitted only when a text really changes, so this call refreshes the preview
    // even if the picked colour equals the fields.
    updatePreview();
}

void LightingPalette::retranslate()
{
    // A language change may arrive before connectControls(); there is nothing to do then.
    if (!m_group)
        return;
    for (int slot = LightingState::kFirstCustomSlot; slot < LightingState::kSlotCount; ++slot) {
        if (customButton(slot)->styleSheet() == kAddStyle)
            customButton(slot)->setToolTip(m_text("LAB_ADD_COLOR"));
    }
}

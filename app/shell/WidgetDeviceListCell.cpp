/*
 * Shows one device row and turns its two buttons into signals. The constructor fills the form and
 * reads the region once; setCurrent then switches picture, text colour and buttons with the
 * selection. A rename starts in editDeviceName, which seeds the dialog and blocks in its modal
 * run; an accepted suffix arrives in onNewDeviceName, which updates the label and passes it on.
 */
#include "shell/WidgetDeviceListCell.h"

#include "shell/ui_WidgetDeviceListCell.h"

#include "services/Region.h"
#include "shell/DlgDeviceRename.h"
#include "widgets/ModalRun.h"

#include <QPixmap>

namespace {

const QString kCurrentText = QStringLiteral("background-color:none;\ncolor:rgb(255,255,255);\nfont-size:12px;");
const QString kOrdinaryText = QStringLiteral("background-color:none;\ncolor:rgb(90,90,90);\nfont-size:12px;");

// The suffix sits between the first and the second "-" of a name such as "VX85-AB".
QString suffixOf(const QString& deviceName, const QString& model)
{
    // For model "VX85", both "VX85-AB" and "VX85-AB-C" give "AB"; a plain "VX85" lacks the "VX85-"
    // and gives an empty suffix.
    if (!deviceName.contains(model + QLatin1Char('-')))
        return {};
    return deviceName.section(QLatin1Char('-'), 1, 1);
}

} // namespace

WidgetDeviceListCell::WidgetDeviceListCell(QWidget* parent, const QString& currentPicture,
                                           const QString& normalPicture, const QString& modelText,
                                           const QString& deviceName)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::WidgetDeviceListCell>())
    , m_currentPicture(currentPicture)
    , m_normalPicture(normalPicture)
    , m_modelText(modelText)
    , m_nameDialog(new DlgDeviceRename(this))
    , m_showButtons(getCountryCode() == QLatin1String("cn"))
{
    // A QWidget subclass paints its style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    m_ui->setupUi(this);
    m_ui->imgDevice->setPixmap(QPixmap(m_currentPicture));
    m_ui->lblDeviceType->setText(m_modelText);
    m_ui->lblDeviceName->setText(deviceName);

    connect(m_nameDialog, &DlgDeviceRename::notifyNewDeviceName, this, &WidgetDeviceListCell::onNewDeviceName);
    m_ui->btnEditDeviceName->setVisible(m_showButtons);
    m_ui->btndDeleteDevice->setVisible(m_showButtons);
    connect(m_ui->btnEditDeviceName, &QPushButton::clicked, this, &WidgetDeviceListCell::editDeviceName);
    connect(m_ui->btndDeleteDevice, &QPushButton::clicked, this, &WidgetDeviceListCell::notifyDeviceDeleted);
}

WidgetDeviceListCell::~WidgetDeviceListCell() = default;

void WidgetDeviceListCell::setCurrent(bool current)
{
    m_ui->imgDevice->setPixmap(QPixmap(current ? m_currentPicture : m_normalPicture));
    const QString& textSheet = current ? kCurrentText : kOrdinaryText;
    m_ui->lblDeviceType->setStyleSheet(textSheet);
    m_ui->lblDeviceName->setStyleSheet(textSheet);
    for (QPushButton* button : {m_ui->btnEditDeviceName, m_ui->btndDeleteDevice}) {
        // Selection decides whether a click works, the region whether the button shows at all:
        // outside "cn" both stay hidden even on the current row.
        button->setEnabled(current);
        button->setVisible(m_showButtons);
    }
}

void WidgetDeviceListCell::editDeviceName()
{
    const QString model = m_ui->lblDeviceType->text().section(QLatin1Char('_'), 0, 0);
    m_nameDialog->setDeviceName(model, suffixOf(m_ui->lblDeviceName->text(), model));
    m_nameDialog->activateWindow();
    m_nameDialog->raise();
    m_renaming = true;
    ModalRun::exec(m_nameDialog);
    // The flag falls before the signal, so a receiver already finds renameBoxOpen() false; no
    // member is touched after the emit.
    m_renaming = false;
    emit renameBoxEnded();
}

void WidgetDeviceListCell::endRenameBox()
{
    ModalRun::endWithDialog(this);
}

void WidgetDeviceListCell::onNewDeviceName(const QString& newName)
{
    // Rebuilds the shape suffixOf reads at the next rename: "VX85" and "AB" give "VX85-AB".
    m_ui->lblDeviceName->setText(m_modelText + QLatin1Char('-') + newName);
    emit notifyDeviceNameChanged(newName);
}

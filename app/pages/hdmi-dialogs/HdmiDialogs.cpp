#include "pages/hdmi-dialogs/HdmiDialogs.h"

#include "pages/hdmi-dialogs/DlgVX16DUO1Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX16DUO2Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX17Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX18Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX19Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX48G2Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX85Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX92Hdmi.h"
// Group B.
#include "pages/hdmi-dialogs/DlgVX48ProHdmi.h"
#include "pages/hdmi-dialogs/DlgVX62G2Hdmi.h"
#include "pages/hdmi-dialogs/DlgNQ24G2Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX29Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX46G2Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX48Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX83Hdmi.h"
#include "pages/hdmi-dialogs/DlgVX83V2Hdmi.h"

#include <QList>

#include <algorithm>

namespace {

struct Creator {
    TORV_DEVICE_TYPE type;
    QDialog* (*create)(QWidget* parent, const QString& devicePath);
};

template <class Dialog>
QDialog* make(QWidget* parent, const QString& devicePath)
{
    return new Dialog(parent, devicePath);
}

const QList<Creator> kCreators = {
    {TORV_DEVICE_VX48G2, &make<DlgVX48G2Hdmi>},   {TORV_DEVICE_VX19, &make<DlgVX19Hdmi>},
    {TORV_DEVICE_VX85, &make<DlgVX85Hdmi>},       {TORV_DEVICE_VX17, &make<DlgVX17Hdmi>},
    {TORV_DEVICE_VX92, &make<DlgVX92Hdmi>},       {TORV_DEVICE_VX16DUO1, &make<DlgVX16DUO1Hdmi>},
    {TORV_DEVICE_VX16DUO2, &make<DlgVX16DUO2Hdmi>}, {TORV_DEVICE_VX18, &make<DlgVX18Hdmi>},
    // Group B.
    {TORV_DEVICE_VX48Pro, &make<DlgVX48ProHdmi>},
    {TORV_DEVICE_VX62G2, &make<DlgVX62G2Hdmi>},
    {TORV_DEVICE_VX83, &make<DlgVX83Hdmi>},
    {TORV_DEVICE_VX48, &make<DlgVX48Hdmi>},
    {TORV_DEVICE_VX83V2, &make<DlgVX83V2Hdmi>},
    {TORV_DEVICE_NQ24G2, &make<DlgNQ24G2Hdmi>},
    {TORV_DEVICE_VX29, &make<DlgVX29Hdmi>},
    {TORV_DEVICE_VX46G2, &make<DlgVX46G2Hdmi>},
};

} // namespace

QDialog* createHdmiDialog(TORV_DEVICE_TYPE type, QWidget* parent, const QString& devicePath)
{
    const auto found = std::find_if(kCreators.cbegin(), kCreators.cend(),
                                    [type](const Creator& creator) { return creator.type == type; });
    return found == kCreators.cend() ? nullptr : found->create(parent, devicePath);
}

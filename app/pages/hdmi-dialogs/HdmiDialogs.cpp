#include "pages/hdmi-dialogs/HdmiDialogs.h"

#include "pages/hdmi-dialogs/DlgVX48G2Hdmi.h"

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
    {TORV_DEVICE_VX48G2, &make<DlgVX48G2Hdmi>},
};

} // namespace

QDialog* createHdmiDialog(TORV_DEVICE_TYPE type, QWidget* parent, const QString& devicePath)
{
    const auto found = std::find_if(kCreators.cbegin(), kCreators.cend(),
                                    [type](const Creator& creator) { return creator.type == type; });
    return found == kCreators.cend() ? nullptr : found->create(parent, devicePath);
}

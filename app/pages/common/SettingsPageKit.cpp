#include "pages/common/SettingsPageKit.h"

#include "services/CommonSettingManager.h"

#include <QCheckBox>
#include <QEvent>
#include <QWidget>

bool SettingsPageKit::filterEvent(QWidget* page, const QObject* learnMore, const QObject* languageCombo,
                                  const QObject* watched, const QEvent* event)
{
    if (watched == learnMore) {
        if (event->type() == QEvent::Enter) {
            page->setCursor(Qt::PointingHandCursor);
            return true;
        }
        if (event->type() == QEvent::Leave) {
            page->setCursor(Qt::ArrowCursor);
            return true;
        }
        return false;
    }
    return watched == languageCombo && event->type() == QEvent::Wheel;
}

void SettingsPageKit::updateUecImprovement(QCheckBox* consent)
{
    consent->setChecked(CommonSettingManager::instance()->getAgreeUecImprovement());
}

#include "pages/common/OccupancyLine.h"

#include "pages/common/PageDevice.h"
#include "pages/common/PageRoutines.h"
#include "services/AnalyticsKeys.h"
#include "services/UtilityToolSdkManager.h"

#include <QLabel>
#include <QPushButton>

#include <cstring>

namespace {

// Each of the checker's two answers is a zero-terminated UTF-8 text in a buffer of this size.
constexpr std::size_t kOccupancyBufferSize = 260;

QString bufferText(const char* buffer)
{
    return QString::fromUtf8(buffer, qsizetype(strnlen(buffer, kOccupancyBufferSize)));
}

} // namespace

OccupancyLine::OccupancyLine(const Widgets& widgets, const PageDevice& device, FormTexts::Lookup text,
                             QObject* context)
    : m_widgets(widgets)
    , m_device(device)
    , m_text(std::move(text))
    , m_context(context)
{
    // The holder's name comes from another process: shown as it is, never read as markup, also
    // on a page that never gets its device (a language change asks all the same).
    m_widgets.occupied->setTextFormat(Qt::PlainText);
}

void OccupancyLine::wire()
{
    m_widgets.help->hide();
    QObject::connect(m_widgets.help, &QPushButton::clicked, m_context, &PageRoutines::openOccupiedHelp);
    QObject::connect(m_widgets.refresh, &QPushButton::clicked, m_context, [this] { query(); });
}

void OccupancyLine::query()
{
    show(occupyingApplication(m_device.pidKey()));
}

// The first answer names the process that holds the video, the second the packaged
// applications that use a camera, joined by "#".
QString OccupancyLine::occupyingApplication(const QString& pidKey)
{
    char occupying[kOccupancyBufferSize] = {};
    char users[kOccupancyBufferSize] = {};
    UtilityToolSdkManager::instance()->getOccupyAppName(pidKey, occupying, users);
    const QString application = bufferText(occupying);
    return application.isEmpty() ? bufferText(users) : application;
}

void OccupancyLine::show(const QString& application)
{
    if (application.isEmpty()) {
        m_widgets.occupied->setText(m_text("LAB_NO_VIDEO_OCCUPIED"));
        m_widgets.help->hide();
        return;
    }
    m_widgets.occupied->setText(application);
    m_widgets.help->show();
    PageRoutines::logResultEvent(AnalyticsKeys::OccupyApp, application);
}

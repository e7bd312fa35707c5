/*
 * Builds the vertical tab bar of one device model and reports clicks as page numbers. The
 * constructor reads the model row to decide which tabs exist, and addTab() ties each button to its
 * page. A click goes through selectTab(), which corrects the checked states before it emits
 * taskbarClicked. Pictures and colours come from style sheets made out of TabLook values, while
 * texts are set apart in retranslate(), so a change of language rebuilds no tab.
 */
#include "shell/ModelTaskbar.h"

#include "services/TorvModelTable.h"
#include "services/UiText.h"
#include "shell/ModelTaskbarRow.h"

#include <QPushButton>

namespace {

constexpr int kBarWidth = 174;
constexpr int kBarHeight = 416;
constexpr int kTabHeight = 95;
constexpr int kTabGap = 12;

QString imageUrl(const QString& file)
{
    return QStringLiteral("url(\":/images/%1\")").arg(file);
}

// Rules in the order normal, hover, disabled, checked: the later rule wins, so a checked
// tab under the pointer keeps its checked picture.
QString tabSheet(const TabLook& look)
{
    // Each arg() call fills the lowest number still open, so the order of the calls matters; the
    // last one fills %4 and %5 together.
    QString sheet = QStringLiteral("QPushButton{background-image:%1;color:rgba(255,255,255,180);border:0px;"
                                   "padding-top:%2px;font-size:%3px;%4}"
                                   "QPushButton:hover{background-image:%5;color:rgb(255,255,255);}")
                        .arg(imageUrl(look.normal))
                        .arg(look.paddingTopPx)
                        .arg(look.fontSizePx)
                        .arg(look.repeatBackground ? QString() : QStringLiteral("background-repeat:no-repeat;"),
                             imageUrl(look.hover));
    if (!look.disabled.isEmpty())
        sheet += QStringLiteral("QPushButton:disabled{background-image:%1;}").arg(imageUrl(look.disabled));
    sheet += QStringLiteral("QPushButton:checked{background-image:%1;color:rgb(255,255,255);}").arg(imageUrl(look.checked));
    return sheet;
}

// A string view need not end in a zero byte, but the copy in a QByteArray does, as retranslate()
// needs for passing the label on as a C string.
QByteArray latin1(QLatin1StringView text)
{
    return QByteArray(text.data(), text.size());
}

} // namespace

ModelTaskbar::ModelTaskbar(TORV_DEVICE_TYPE type, const char* className, QWidget* parent)
    : QWidget(parent)
    , m_type(type)
    , m_context(className)
{
    // A member is its model's own tab bar: createModelTaskbar builds none for a value without its row.
    const TorvModel& model = torvModelOf(type);
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(m_context));
    resize(kBarWidth, kBarHeight);
    setStyleSheet(QStringLiteral("border:0px;"));

    const QString key = QString(model.key);
    addTab(QStringLiteral("btn%1DevInfo").arg(key), 0, tabSheet(deviceInfoTabLook(type)));
    if (model.extraPage == TorvExtraPage::Lighting)
        addTab(QStringLiteral("btn%1Rgb").arg(key), 1, tabSheet(lightingTabLook()));
    if (model.extraPage == TorvExtraPage::PerformanceTest)
        addTab(QStringLiteral("btn%1PerformanceTest").arg(key), 1, tabSheet(performanceTestTabLook()));
    // The same tabCount() - 1 gives the settings page its position in the window's stack, so tab
    // and page agree.
    m_settings = addTab(QStringLiteral("btnSettings"), model.tabCount() - 1, tabSheet(settingsTabLook(false)));
    // setChecked() does not emit clicked, so building the bar sends no taskbarClicked.
    m_tabs.first()->setChecked(true);
    retranslate();
}

ModelTaskbar::~ModelTaskbar() = default;

QPushButton* ModelTaskbar::addTab(const QString& objectName, int page, const QString& styleSheet)
{
    auto* tab = new QPushButton(this);
    tab->setObjectName(objectName);
    // Tabs lie 95 + 12 = 107 pixels apart: pages 0, 1 and 2 start at 0, 107 and 214.
    tab->setGeometry(0, page * (kTabHeight + kTabGap), kBarWidth, kTabHeight);
    tab->setFocusPolicy(Qt::NoFocus);
    tab->setStyleSheet(styleSheet);
    tab->setCheckable(true);
    connect(tab, &QPushButton::clicked, this, [this, page] { selectTab(page); });
    m_tabs << tab;
    return tab;
}

void ModelTaskbar::selectTab(int page)
{
    // A click toggles a checkable button, so clicking the current tab again would uncheck it;
    // setting every tab from its index checks it again. This relies on tabs being added in page
    // order.
    for (int index = 0; index < m_tabs.size(); ++index)
        m_tabs[index]->setChecked(index == page);
    emit taskbarClicked(page);
}

void ModelTaskbar::retranslate()
{
    const TorvModel& model = torvModelOf(m_type);
    setWindowTitle(text("Form"));
    m_tabs.first()->setText(text(latin1(model.tabLabel).constData()));
    // Index 1 is the extra tab only under the conditions the constructor used to add it; otherwise
    // it is the settings tab.
    if (model.extraPage == TorvExtraPage::Lighting)
        m_tabs[1]->setText(text("LAB_TAB_RGB_CONTROL"));
    if (model.extraPage == TorvExtraPage::PerformanceTest)
        m_tabs[1]->setText(text("LAB_PERF_POP"));
    m_settings->setText(text("LAB_SETTINGS"));
}

QString ModelTaskbar::text(const char* key) const
{
    return uiText(m_context.constData(), kFamilyContext, key);
}

void ModelTaskbar::showUpgradeTip(bool show)
{
    // The whole sheet is built anew because setStyleSheet() replaces the old one; the checked
    // state belongs to the button and stays.
    m_settings->setStyleSheet(tabSheet(settingsTabLook(show)));
}

#pragma once

#include "services/ClassRegistry.h"
#include "services/TorvDeviceType.h"

#include <QByteArray>
#include <QList>
#include <QWidget>

class QPushButton;

// The column of picture tabs at the left of the main window, one tab per page of the
// model: device information, the extra page where the model has one (lighting or
// performance test), settings. Every member of the family Widget<model>Taskbar is this
// class reading its model's row; the member only names itself, which is the context its
// texts are looked up in.
class ModelTaskbar : public QWidget {
    Q_OBJECT

public:
    ~ModelTaskbar() override;

    // Sets the button texts again from the installed catalogue; no check state or look changes.
    void retranslate();
    // Gives the settings tab its update-hint look (true) or its plain look (false).
    void showUpgradeTip(bool show);

    // The reference member: its context holds the texts the family shares.
    static constexpr const char* kFamilyContext = "WidgetVX48G2Taskbar";

signals:
    // The page number of the tab just clicked: 0 device information, then the extra page,
    // then settings.
    void taskbarClicked(int page);

protected:
    ModelTaskbar(TORV_DEVICE_TYPE type, const char* className, QWidget* parent);

private:
    QPushButton* addTab(const QString& objectName, int page, const QString& styleSheet);
    void selectTab(int page);
    // A text of the bar: the member's own entry, else the family's.
    QString text(const char* key) const;

    TORV_DEVICE_TYPE m_type;
    QByteArray m_context;
    QList<QPushButton*> m_tabs;
    QPushButton* m_settings = nullptr;
};

// The tab bars by class name ("WidgetVX48G2Taskbar").
using TaskbarRegistry = ClassRegistry<ModelTaskbar* (*)(QWidget* parent)>;

template <class Bar>
ModelTaskbar* createTaskbar(QWidget* parent)
{
    return new Bar(parent);
}

// After each member: registers the tab bar under its class name.
#define ORDWELL_REGISTER_TASKBAR(Bar) ORDWELL_REGISTER_CLASS(TaskbarRegistry, Bar, &createTaskbar<Bar>)

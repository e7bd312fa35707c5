#pragma once

#include <QHash>
#include <QObject>
#include <QString>

enum class WebcamStyle;
struct WebcamControl;
struct WebcamInfoPageRow;
struct WebcamSection;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;

// The widget tree of a webcam device-information page, built from the member's row: every
// member shares one anatomy of sections and rows, and the row says which sections and rows it
// holds. Texts are set as their keys; the page translates them (FormTexts). Each item is
// reached by its object name.
class WebcamForm {
public:
    // Builds the tree on page, which gets its object name when it has none yet.
    WebcamForm(QWidget* page, const WebcamInfoPageRow& row);

    template <class Item>
    Item* item(const QString& name) const
    {
        return static_cast<Item*>(itemObject(name, Item::staticMetaObject));
    }
    QWidget* widget(const QString& name) const;
    QSlider* slider(const QString& name) const;
    QComboBox* combo(const QString& name) const;
    QCheckBox* checkBox(const QString& name) const;
    QLabel* label(const QString& name) const;
    QPushButton* button(const QString& name) const;
    bool has(const QString& name) const { return m_items.contains(name); }
    // The label beside a slider that shows its value; null for a slider without one.
    QLabel* valueLabelOf(const char* slider) const;

private:
    QObject* itemObject(const QString& name, const QMetaObject& type) const;
    template <class Item>
    Item* make(const char* name, QWidget* parent);
    QHBoxLayout* rowLayout(const char* name, QWidget* row);

    void buildFrame(QWidget* page);
    void buildSection(const WebcamSection& section, bool last);
    QWidget* titleRow(const WebcamSection& section);
    void buildOccupancy(QWidget* body);
    void buildGeneral(QWidget* body);
    void buildAdvanced(QWidget* body);
    void buildFocus(QWidget* body);
    void buildAiFraming(QWidget* body);
    void buildAudioNoiseReduction(QWidget* body);
    void buildVideoNoiseReduction(QWidget* body);

    QWidget* sliderRow(const WebcamControl& control, QWidget* parent);
    QWidget* exposureEffectRow(QWidget* parent);
    QWidget* fieldOfViewRow(const WebcamControl& control, QWidget* parent);
    QWidget* antiFlickerRow(QWidget* parent);
    QWidget* whiteBalanceRow(const WebcamControl& control, QWidget* parent);
    QWidget* rowWithNotice(QWidget* parent, const char* name, const char* rowName, const char* notice,
                           const char* noticeKey, int noticeTop);

    QLabel* nameLabel(const char* name, const char* key, QWidget* parent, WebcamStyle style, int maximumWidth = 150);
    QLabel* noticeLabel(const char* name, const char* key, QWidget* parent, int top);
    QComboBox* comboBox(const char* name, QWidget* parent, const QStringList& items, int minimumWidth);
    QCheckBox* switchBox(const char* name, const char* key, QWidget* parent, WebcamStyle style);
    QSlider* sliderOf(const WebcamControl& control, QWidget* parent, int pageStep, WebcamStyle style);

    QWidget* m_page;
    const WebcamInfoPageRow& m_row;
    QHash<QString, QObject*> m_items;
    QHash<QString, QLabel*> m_valueLabels;
    QWidget* m_contents = nullptr;
    QBoxLayout* m_column = nullptr;
};

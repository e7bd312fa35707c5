#pragma once

#include <QList>

class QCheckBox;
class QObject;
class QWidget;

// The collapsible sections of a page's scrolling column. A click on a section's collapse box
// hides its body and shows its expand box below the title; the expand box undoes it. The
// column's minimum height follows by the section's height either way; every section starts
// expanded and nothing is stored.
class SectionToggles {
public:
    struct Section {
        QCheckBox* collapseBox;
        QCheckBox* expandBox;
        QWidget* body;
        int height;
    };

    // contents: the scroll area's widget whose minimum height the toggles keep.
    SectionToggles(QWidget* contents, int contentHeight);

    // For a section the page does not show at all: the column is that much shorter.
    void shrink(int height);
    // Gives the column its height, hides the expand boxes and connects both boxes of each
    // section; context is the page, which the connections die with.
    void wire(const QList<Section>& sections, QObject* context);

private:
    void setContentHeight(int height);

    QWidget* m_contents;
    int m_contentHeight;
};

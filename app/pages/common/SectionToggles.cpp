/*
 * Folds and unfolds the sections of a column by swapping two check boxes and keeping one running
 * height. shrink changes only the number, so it belongs before wire, which applies it to the
 * widget; after that each click takes away or adds its own section's height.
 */
#include "pages/common/SectionToggles.h"

#include <QCheckBox>
#include <QWidget>

SectionToggles::SectionToggles(QWidget* contents, int contentHeight)
    : m_contents(contents)
    , m_contentHeight(contentHeight)
{
}

void SectionToggles::shrink(int height)
{
    m_contentHeight -= height;
}

void SectionToggles::wire(const QList<Section>& sections, QObject* context)
{
    setContentHeight(m_contentHeight);
    for (const Section& section : sections) {
        // section is copied into the lambda, so the list may go after wire, but this object must
        // last as long as the connections.
        QObject::connect(section.collapseBox, &QCheckBox::clicked, context, [this, section] {
            section.body->hide();
            section.expandBox->show();
            setContentHeight(m_contentHeight - section.height);
        });
        section.expandBox->hide();
        QObject::connect(section.expandBox, &QCheckBox::clicked, context, [this, section] {
            section.body->show();
            section.expandBox->hide();
            setContentHeight(m_contentHeight + section.height);
        });
    }
}

void SectionToggles::setContentHeight(int height)
{
    m_contentHeight = height;
    m_contents->setMinimumHeight(height);
}

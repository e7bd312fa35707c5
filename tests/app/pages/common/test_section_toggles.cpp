/*
 * Drives SectionToggles as a user would, by clicking a section's boxes, and checks that the
 * container's minimum height falls and rises by that section's height. A Column supplies the
 * container and its sections; wire() connects them, and only then is the height applied to the
 * container. Results are read back from minimumHeight() and from which box and body are hidden.
 */
#include "pages/common/SectionToggles.h"

#include <QCheckBox>
#include <QtTest>

#include <memory>
#include <numeric>

namespace {

// A scrolling column of sections as the webcam pages have them: heights in pixels.
struct Column {
    explicit Column(const QList<int>& heights)
    {
        // The boxes and the body are children of contents, so Qt deletes them with it and the
        // sections need no clean-up.
        for (int height : heights)
            sections << SectionToggles::Section{new QCheckBox(&contents), new QCheckBox(&contents),
                                                new QWidget(&contents), height};
        contents.show();
    }

    QWidget contents;
    QList<SectionToggles::Section> sections;
};

} // namespace

class TestSectionToggles : public QObject {
    Q_OBJECT

private slots:
    void wiringAppliesTheHeightAndHidesTheExpandBoxes()
    {
        Column column({18, 194});
        SectionToggles toggles(&column.contents, 1154);
        toggles.shrink(100);
        // Nothing is applied before the wiring: the form's height stays until then.
        QCOMPARE(column.contents.minimumHeight(), 0);
        toggles.wire(column.sections, &column.contents);
        // The shrink made before the wiring is kept, not lost: 1154 - 100 = 1054.
        QCOMPARE(column.contents.minimumHeight(), 1054);
        for (const SectionToggles::Section& section : column.sections) {
            QVERIFY(section.expandBox->isHidden());
            QVERIFY(!section.body->isHidden());
        }
    }

    void collapseThenExpandEachSection_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < 6; ++index)
            QTest::newRow(qPrintable(QString("section %1").arg(index))) << index;
    }

    void collapseThenExpandEachSection()
    {
        QFETCH(int, index);
        Column column({18, 194, 316, 18, 130, 110});
        SectionToggles toggles(&column.contents, 1154);
        toggles.wire(column.sections, &column.contents);
        const SectionToggles::Section& section = column.sections[index];

        section.collapseBox->click();
        QVERIFY(section.body->isHidden());
        QVERIFY(!section.expandBox->isHidden());
        // Only the clicked section's height comes off: index 2, 316 high, leaves 1154 - 316 = 838.
        QCOMPARE(column.contents.minimumHeight(), 1154 - section.height);

        section.expandBox->click();
        QVERIFY(!section.body->isHidden());
        QVERIFY(section.expandBox->isHidden());
        QCOMPARE(column.contents.minimumHeight(), 1154);
    }

    // All six sections of the fullest webcam column collapsed: what is left is the rest.
    void collapsingEverySectionLeavesTheRest()
    {
        const QList<int> heights{18, 194, 316, 18, 130, 110};
        Column column(heights);
        SectionToggles toggles(&column.contents, 1154);
        toggles.wire(column.sections, &column.contents);
        for (const SectionToggles::Section& section : column.sections)
            section.collapseBox->click();
        QCOMPARE(column.contents.minimumHeight(), 1154 - std::accumulate(heights.begin(), heights.end(), 0));
        // The heights add up to 786, and 1154 - 786 = 368. The plain number also catches a change
        // to the list that the sum above would follow.
        QCOMPARE(column.contents.minimumHeight(), 368);
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestSectionToggles)
#include "test_section_toggles.moc"

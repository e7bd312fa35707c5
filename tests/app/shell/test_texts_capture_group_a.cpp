/*
 * Hands six capture models to the inherited tests of TextViewsTest.
 */
#include "TextViewsTest.h"

#include "QtTestRegistry.h"

// The capture models of group A.
class TestTextsCaptureGroupA : public TextViewsTest {
    Q_OBJECT

public:
    TestTextsCaptureGroupA() : TextViewsTest({{"VX17", "VX1700B9"}, {"VX18", "VX1800C3"}, {"VX19", "VX1900B3"}, {"VX48G2", "VX48G200B2"}, {"VX85", "VX8500B4"}, {"VX92", "VX9200D4"}})
    {
        // Two devices of one model, told apart by the second argument and the number in their
        // names.
        plugNamed("VX16D", "VX16D00C4", "Brightrun Twin - 1");
        plugNamed("VX16D", "VX16D00C5", "Brightrun Twin - 2");
    }
};

ORDWELL_QTEST_MAIN(TestTextsCaptureGroupA)
#include "test_texts_capture_group_a.moc"

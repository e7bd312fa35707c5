#include "TextViewsTest.h"

#include "QtTestRegistry.h"

// The first half of the capture models of group B.
class TestTextsCaptureGroupB1 : public TextViewsTest {
    Q_OBJECT

public:
    TestTextsCaptureGroupB1() : TextViewsTest({{"VX29", "VX2900A3"}, {"VX46G2", "VX46G200A5"}, {"VX48", "VX4800A1"}, {"VX48Pro", "VX48P00B7"}, {"VX62", "VX6200A4"}, {"VX62G2", "VX62G200B8"}}) {}
};

ORDWELL_QTEST_MAIN(TestTextsCaptureGroupB1)
#include "test_texts_capture_group_b1.moc"

#include "TextViewsTest.h"

#include "QtTestRegistry.h"

// The second half of the capture models of group B.
class TestTextsCaptureGroupB2 : public TextViewsTest {
    Q_OBJECT

public:
    TestTextsCaptureGroupB2() : TextViewsTest({{"VX64PRO", "VX64P00F6"}, {"VX83", "VX8300A2"}, {"VX83V2", "VX83V200B5"}, {"NQ24", "NQ2400A6"}, {"NQ24G2", "NQ24G200B6"}}) {}
};

ORDWELL_QTEST_MAIN(TestTextsCaptureGroupB2)
#include "test_texts_capture_group_b2.moc"

#include "TextViewsTest.h"

#include "QtTestRegistry.h"

// The VX64 on a bench of its own: beside the VX64PRO the list does not show it as a device of
// its own.
class TestTextsCaptureGroupB3 : public TextViewsTest {
    Q_OBJECT

public:
    TestTextsCaptureGroupB3() : TextViewsTest({{"VX64", "VX6400E5"}}) {}
};

ORDWELL_QTEST_MAIN(TestTextsCaptureGroupB3)
#include "test_texts_capture_group_b3.moc"

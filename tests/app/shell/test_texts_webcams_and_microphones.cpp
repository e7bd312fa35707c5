/*
 * Hands ten pairs of strings, seven KM and three HZ models, to TextViewsTest and adds no tests of
 * its own, so the checks come from that base class.
 */
#include "TextViewsTest.h"

#include "QtTestRegistry.h"

// The webcams and the microphones.
class TestTextsWebcamsAndMicrophones : public TextViewsTest {
    Q_OBJECT

public:
    TestTextsWebcamsAndMicrophones() : TextViewsTest({{"KM89", "KM8900G7"}, {"KM87", "KM8700G8"}, {"KM65", "KM6500G9"}, {"KM63", "KM6300H1"}, {"KM60P", "KM60P00H2"}, {"KM63R", "KM63R00H3"}, {"KM63L", "KM63L00H4"}, {"HZ40", "HZ4000H8"}, {"HZ45", "HZ4500H9"}, {"HZ40G2", "HZ40G200J1"}}) {}
};

ORDWELL_QTEST_MAIN(TestTextsWebcamsAndMicrophones)
#include "test_texts_webcams_and_microphones.moc"

#include "shell/MainWindow.h"

#include <QtTest>

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void showsAndClosesCleanly()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"

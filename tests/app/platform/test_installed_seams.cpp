#include "ManualProgramTime.h"
#include "ScriptedFileChooser.h"

#include "platform/FileChooser.h"
#include "platform/PageTimer.h"
#include "platform/ProgramTime.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace std::chrono_literals;

// The test sides of the seams, installed in place of the chosen backends.
class TestInstalledSeams : public QObject {
    Q_OBJECT

private slots:
    void aPageTimerTicksInVirtualTimeUntilStopped()
    {
        ManualProgramTime time;
        QObject page;
        auto* timer = new PageTimer(&page);
        QSignalSpy ticks(timer, &PageTimer::timeout);
        timer->start(3500);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 3500);
        time.advance(3499);
        QCOMPARE(ticks.size(), 0);
        time.advance(1);
        QCOMPARE(ticks.size(), 1);
        time.advance(7000);
        QCOMPARE(ticks.size(), 3);

        // A restart counts the period from then; a stop from a receiver ends the ticks.
        time.advance(3000);
        timer->start(3500);
        time.advance(3000);
        QCOMPARE(ticks.size(), 3);
        connect(timer, &PageTimer::timeout, timer, &PageTimer::stop);
        time.advance(500);
        QCOMPARE(ticks.size(), 4);
        QVERIFY(!timer->isActive());
        time.advance(10000);
        QCOMPARE(ticks.size(), 4);
        QCOMPARE(time.pending(), 0);
    }

    // A pause in a page thread ends only when the virtual time has passed its end.
    void aPageThreadsPauseEndsInVirtualTime()
    {
        ManualProgramTime time;
        std::atomic<bool> resumed{false};
        std::thread page([&] {
            ProgramTime::current().pause(200);
            resumed = true;
        });
        time.clock().waitForSleepers(1);
        time.advance(199);
        QCOMPARE(time.clock().sleepers(), 1);
        QVERIFY(!resumed);
        time.advance(1);
        page.join();
        QVERIFY(resumed);
    }

    // Waits and pauses share the one clock: a single shot that ends during a pause runs first.
    void singleShotsAndPausesShareOneClock()
    {
        ManualProgramTime time;
        QObject context;
        std::atomic<int> shotsBeforeResume{-1};
        int shots = 0;
        time.startSingleShot(150, &context, [&] { ++shots; });
        std::thread page([&] {
            ProgramTime::current().pause(200);
            shotsBeforeResume = shots;
        });
        time.clock().waitForSleepers(1);
        time.advance(200);
        page.join();
        QCOMPARE(shotsBeforeResume.load(), 1);
    }

    void fileDialogsTakeTheScriptedAnswersInOrder()
    {
        ScriptedFileChooser chooser;
        chooser.answer("/tmp/a.zip");
        chooser.answer(QString());
        QCOMPARE(FileChooser::current().saveFileName(nullptr, "Save", "/tmp/log.zip", "Logs (*.zip)"),
                 QStringLiteral("/tmp/a.zip"));
        QCOMPARE(FileChooser::current().openFileName(nullptr, "Open", "/tmp", "Images (*.png)"), QString());
        QCOMPARE(chooser.requests().size(), 2);
        QCOMPARE(chooser.requests()[0].kind, ScriptedFileChooser::Request::Kind::Save);
        QCOMPARE(chooser.requests()[0].start, QStringLiteral("/tmp/log.zip"));
        QCOMPARE(chooser.requests()[1].filter, QStringLiteral("Images (*.png)"));
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestInstalledSeams)
#include "test_installed_seams.moc"

#include "LongWait.h"

#include "widgets/ModalRun.h"

#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

// What a box of the page heard when it ended: the outcome signals QDialog emits.
struct Outcome {
    explicit Outcome(QDialog& box)
        : accepted(&box, &QDialog::accepted)
        , rejected(&box, &QDialog::rejected)
        , finished(&box, &QDialog::finished)
    {
    }

    QSignalSpy accepted;
    QSignalSpy rejected;
    QSignalSpy finished;
};

// A window of the page that is not a dialog, and whether it was asked to close as a user would.
class Panel : public QWidget {
public:
    explicit Panel(QWidget* page)
        : QWidget(page, Qt::Window)
    {
    }

    bool closed = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        closed = true;
        QWidget::closeEvent(event);
    }
};

// The window's side of a page's release, as DevicePage does it: off the screen and out of
// the window, then handed to ModalRun.
void release(QWidget& page)
{
    page.hide();
    page.setParent(nullptr);
    ModalRun::deleteWhenFree(&page);
}

// Calls act once the loop that is about to start is running.
void onceRunning(std::function<void()> act)
{
    QTimer::singleShot(0, std::move(act));
}

} // namespace

// A page released while one of its boxes runs ends that box as its own Escape would: the box is
// rejected, never accepted, so nothing its accept does runs for a device that has gone.
class TestModalRun : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_page = new QWidget(m_window.get());
        m_window->show();
    }

    void cleanup()
    {
        m_window.reset();
        delete m_page.data();
    }

    void aBoxOfAReleasedPageIsRejected()
    {
        auto* box = new QDialog(m_page);
        Outcome outcome(*box);
        onceRunning([this] { release(*m_page); });

        const std::optional<int> result = ModalRun::exec(box);

        QVERIFY(!result);
        QCOMPARE(outcome.accepted.count(), 0);
        QCOMPARE(outcome.rejected.count(), 1);
        QCOMPARE(outcome.finished.count(), 1);
        QCOMPARE(outcome.finished.first().first().toInt(), int(QDialog::Rejected));
        QCOMPARE(box->result(), int(QDialog::Rejected));
    }

    // A box opened by the page's dialog ends first, then the dialog; each is rejected.
    void aBoxOfTheDialogEndsBeforeTheDialog()
    {
        auto* dialog = new QDialog(m_page);
        auto* inner = new QDialog(dialog);
        Outcome ofDialog(*dialog);
        Outcome ofInner(*inner);
        QList<QObject*> ended;
        for (QDialog* box : {dialog, inner})
            connect(box, &QDialog::finished, this, [&ended, box] { ended.append(box); });
        std::optional<int> innerResult = 0;
        onceRunning([&] {
            onceRunning([this] { release(*m_page); });
            innerResult = ModalRun::exec(inner);
        });

        const std::optional<int> result = ModalRun::exec(dialog);

        QVERIFY(!result);
        QVERIFY(!innerResult);
        QCOMPARE(ended, (QList<QObject*>{inner, dialog}));
        for (const Outcome* outcome : {&ofDialog, &ofInner}) {
            QCOMPARE(outcome->accepted.count(), 0);
            QCOMPARE(outcome->rejected.count(), 1);
        }
    }

    // A window of the page that is not a dialog is closed.
    void aWindowOfAReleasedPageIsClosed()
    {
        auto* panel = new Panel(m_page);
        panel->show();
        auto* box = new QDialog(m_page);
        onceRunning([this] { release(*m_page); });

        ModalRun::exec(box);

        QVERIFY(panel->closed);
        QVERIFY(!panel->isVisible());
    }

    // A box that has begun what cannot be taken back keeps running: the release neither
    // rejects it nor drops its result, so its caller finishes what it began.
    void aBoxWhoseOutcomeBeganEndsByItself()
    {
        auto* box = new QDialog(m_page);
        Outcome outcome(*box);
        onceRunning([this, box] {
            ModalRun::markOutcomeBegun(box);
            release(*m_page);
            QVERIFY(box->isVisible());
            box->done(7);
        });

        const std::optional<int> result = ModalRun::exec(box);

        QCOMPARE(result, std::optional<int>(7));
        QCOMPARE(outcome.rejected.count(), 0);
    }

    // The page outlives the loop that holds it and is deleted once the loop has returned.
    void theReleasedPageOutlivesItsLoop()
    {
        QPointer<QWidget> page = m_page;
        bool aliveAtTheLoopsEnd = false;
        const bool kept = ModalRun::run(m_page, [&] {
            release(*m_page);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            aliveAtTheLoopsEnd = !page.isNull();
        });

        QVERIFY(!kept);
        QVERIFY(aliveAtTheLoopsEnd);
        QTRY_VERIFY_WITH_TIMEOUT(page.isNull(), kLongWaitMs);
    }

    void aLoopOfAPageThatStaysReportsItKept()
    {
        QVERIFY(ModalRun::run(m_page, [] {}));
        auto* box = new QDialog(m_page);
        onceRunning([box] { box->accept(); });
        QCOMPARE(ModalRun::exec(box), std::optional<int>(int(QDialog::Accepted)));
    }

    // A dialog that ends takes along the box or loop that waits over it: the box is rejected,
    // and an answer given after the end is dropped; a notice shown beside the dialog stays,
    // and the dialog is not deleted.
    void aLoopOverAnEndedDialogDropsItsAnswer_data()
    {
        QTest::addColumn<bool>("box");
        QTest::addRow("box") << true;
        QTest::addRow("loop of its own") << false;
    }

    void aLoopOverAnEndedDialogDropsItsAnswer()
    {
        QFETCH(bool, box);
        QPointer<QDialog> dialog = new QDialog(m_page);
        dialog->show();
        auto* notice = new QDialog(dialog);
        notice->show();
        auto* question = new QDialog(dialog);
        Outcome outcome(*question);
        bool endedBeforeTheAnswer = false;
        const auto endThenAnswer = [&] {
            ModalRun::endWithDialog(dialog);
            endedBeforeTheAnswer = !question->isVisible();
            question->done(int(QDialog::Accepted));
        };
        bool kept = true;
        if (box) {
            onceRunning(endThenAnswer);
            kept = ModalRun::exec(question).has_value();
            QVERIFY(endedBeforeTheAnswer);
            QCOMPARE(outcome.rejected.count(), 1);
        } else {
            kept = ModalRun::run(dialog, endThenAnswer);
        }

        QVERIFY(!kept);
        QVERIFY(notice->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog.isNull());
        QVERIFY(ModalRun::run(m_page, [] {}));
    }

    // The end of one dialog leaves another's box running, and its answer counts.
    void anotherDialogsBoxKeepsItsAnswer()
    {
        auto* ended = new QDialog(m_page);
        auto* other = new QDialog(m_page);
        auto* box = new QDialog(other);
        bool stillShown = false;
        onceRunning([&] {
            ModalRun::endWithDialog(ended);
            stillShown = box->isVisible();
            box->accept();
        });

        QCOMPARE(ModalRun::exec(box), std::optional<int>(int(QDialog::Accepted)));
        QVERIFY(stillShown);
    }

    // A dialog that ended while nothing waited over it leaves no mark on later loops.
    void anEndWithNothingRunningMarksNoLaterLoop()
    {
        auto* dialog = new QDialog(m_page);
        ModalRun::endWithDialog(dialog);
        auto* box = new QDialog(dialog);
        onceRunning([box] { box->accept(); });
        QCOMPARE(ModalRun::exec(box), std::optional<int>(int(QDialog::Accepted)));
    }

private:
    std::unique_ptr<QWidget> m_window;
    QPointer<QWidget> m_page;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestModalRun)
#include "test_modal_run.moc"

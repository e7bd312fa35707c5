#include "AppBench.h"
#include "WebcamBench.h"

#include "pages/webcam-info/FixAutoFocusController.h"

#include "sim/Bench.h"

#include <QtTest>

namespace {

QStringList g_messages;

void collect(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QLatin1String(context.category) == QLatin1String("ordwell.pages.webcam"))
        g_messages << message;
}

} // namespace

// A library of the vendor's name that lacks one of the three functions counts as missing. It
// stays loaded once loaded, so this case has its own program.
class TestFixAutoFocusIncomplete : public QObject {
    Q_OBJECT

private slots:
    void aLibraryLackingAFunctionIsNotUsed()
    {
        qInstallMessageHandler(collect);
        FixAutoFocusController::setLibraryFolder(QStringLiteral(ORDWELL_INCOMPLETE_DIR));
        const std::size_t mark = WebcamBench::mark(m_bench.bench());
        int state = -1;
        FixAutoFocusController::instance()->getCurrentState(state);
        FixAutoFocusController::instance()->setOnceAutoFocusMode();
        QCOMPARE(state, -1);
        QCOMPARE(g_messages, (QStringList{"FixAutoFocusController::getCurrentState  Fail",
                                          "FixAutoFocusController::setOnceAutoFocusMode  Fail"}));
        QCOMPARE(WebcamBench::requestsSince(m_bench.bench(), "KM63RT1", mark), std::size_t(0));
    }

private:
    AppBench m_bench{{{"KM63R", "KM63RT1"}}, AppBench::Time::Virtual};
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestFixAutoFocusIncomplete)
#include "test_fix_autofocus_incomplete.moc"

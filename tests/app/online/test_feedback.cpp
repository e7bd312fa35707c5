/*
 * Drives the support form DlgFeedback against a scripted HTTP server and a hand-advanced clock,
 * checking its validation, the request it sends, the archive it packs, its layout and the boxes it
 * opens. A typical test points the support address at the local server, fills the form through its
 * child widgets, presses btnSend and waits until the form hides. The result boxes and hints are
 * modal, so whatever presses their buttons, whenModalOpens or a BoxScript, has to be armed before
 * the click, answer or clock step that opens them. Where the server holds its answers back,
 * answerRequest picks the request by its description. Region, machine and endpoint overrides are
 * static state, which cleanup puts back after each row.
 */
#include "FreshHome.h"
#include "FixtureFiles.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "ScriptedHttpServer.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "online/DlgFeedback.h"
#include "online/DlgFeedbackMessageBox.h"
#include "online/SystemInfoReader.h"
#include "platform/PageTimer.h"
#include "services/NetworkEndpoints.h"
#include "services/Region.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

// As a server's form decoder reads the body: "+" is a space, then the percent escapes.
QList<std::pair<QString, QString>> decodedForm(const QByteArray& body)
{
    // The body is split at "&" before anything is decoded, so an escaped "%26" stays inside its
    // value. Order and repeated keys are kept, which a map would lose and the key comparison
    // needs.
    QList<std::pair<QString, QString>> items;
    for (const QByteArray& item : body.split('&')) {
        const int equals = item.indexOf('=');
        // The plus signs go first: "a%2Bb+c" becomes "a%2Bb c" and then "a+b c". The other way
        // round, the escaped plus would end up as a space too.
        const auto decode = [](QByteArray part) { return QUrl::fromPercentEncoding(part.replace('+', ' ')); };
        items.append({decode(item.left(equals)), decode(item.mid(equals + 1))});
    }
    return items;
}

// Keeps the order of the items, so comparing with an expected list checks the sequence of the
// fields as well as their presence.
QStringList keysOf(const QList<std::pair<QString, QString>>& items)
{
    QStringList keys;
    for (const auto& item : items)
        keys << item.first;
    return keys;
}

// Puts the values in through the child widgets, found by object name. The End key sends each line
// edit a real key press and release, which setText alone does not, and leaves the text as it is.
void fill(DlgFeedback& dialog, const QString& email, const QString& name, const QString& text)
{
    dialog.findChild<QLineEdit*>("edReportEmail")->setText(email);
    QTest::keyClick(dialog.findChild<QLineEdit*>("edReportEmail"), Qt::Key_End);
    dialog.findChild<QLineEdit*>("edReportName")->setText(name);
    QTest::keyClick(dialog.findChild<QLineEdit*>("edReportName"), Qt::Key_End);
    dialog.findChild<QPlainTextEdit*>("edSuggestDescribe")->setPlainText(text);
}

// Gives the first item with this key. The "<missing>" text keeps an absent field apart from one
// that was sent empty.
QString valueOf(const QList<std::pair<QString, QString>>& items, const QString& key)
{
    for (const auto& item : items) {
        if (item.first == key)
            return item.second;
    }
    return QStringLiteral("<missing>");
}

// Where each movable part of the form is, or "hidden", and the description's placeholder.
QStringList layoutOf(const DlgFeedback& dialog)
{
    QStringList places;
    for (const char* name : {"widgetProductName", "widgetDescribe", "widgetUploaded", "widgetSystemLog", "widgetName",
                             "widgetEmail"}) {
        // isVisibleTo asks whether the part would show if the dialog did, so the layout can be
        // read from a form that was never shown; isVisible would be false for every part there.
        // The coordinates are relative to the part's parent.
        const auto* part = dialog.findChild<QWidget*>(name);
        places << QStringLiteral("%1 %2").arg(QLatin1String(name),
                                              part->isVisibleTo(&dialog)
                                                  ? QStringLiteral("%1,%2").arg(part->x()).arg(part->y())
                                                  : QStringLiteral("hidden"));
    }
    places << dialog.findChild<QPlainTextEdit*>("edSuggestDescribe")->placeholderText();
    return places;
}

// The titles of the form's boxes on screen, sorted.
QStringList boxesShown(const DlgFeedback& dialog)
{
    // The search covers this dialog's descendants alone, so a box belonging to another form is not
    // listed. Two boxes with the same title give two entries.
    QStringList titles;
    for (const auto* box : dialog.findChildren<DlgFeedbackMessageBox*>()) {
        if (box->isVisible())
            titles << box->findChild<QLabel*>("labelTitle")->text();
    }
    // Sorting makes the result independent of the order in which the boxes were opened: "Submit
    // Data" opens before "Submission Complete" but is listed after it.
    titles.sort();
    return titles;
}

// The support request sent with this description, answered now: "first" with 200, any other
// with 500.
void answerRequest(ScriptedHttpServer& server, const QString& description)
{
    // Searching by description frees the caller from knowing in which order the requests arrived.
    // With several equal descriptions the first request is taken, so tests that answer two
    // requests give them different texts. The request must already have been read by the server.
    for (qsizetype index = 0; index < server.requests.size(); ++index) {
        if (decodedForm(server.requests.at(index).body).contains({QStringLiteral("description"), description})) {
            server.continueRequest(index,
                                   ScriptedHttpServer::reply(description == QLatin1String("first") ? 200 : 500, "").bytes,
                                   true);
            return;
        }
    }
    // Ends the test program at once: a script that names a request which has not arrived would
    // otherwise show up as a timeout far from its cause.
    qFatal("no request describes %s", qPrintable(description));
}

// One modal box the form runs, in the order they come to the front: the title it shows, the
// boxes on screen then (boxesShown, joined by " + "), and what the user and the server do
// while it is in front: the request answered then (by its description), the button pressed.
struct BoxStep {
    QString title;
    QString shown;
    // Left empty, no request is answered in this step.
    QString answered;
    // The object name of the button. Left empty, the box stays open, so that the next one comes up
    // over it.
    QString button;
};

// Plays the steps, each once its box is the modal one in front, from inside the form's loops.
class BoxScript : public QObject {
public:
    // The dialog and the server are captured by reference and must outlive the script; the tests
    // declare both before it, so it is destroyed first.
    BoxScript(const DlgFeedback& dialog, ScriptedHttpServer& server, QList<BoxStep> steps)
        : m_steps(std::move(steps))
    {
        connect(&m_poll, &QTimer::timeout, this, [this, &dialog, &server] {
            // The application's front modal widget, whichever form it belongs to; the cast gives
            // null when there is none or when it is another kind of window.
            auto* box = qobject_cast<DlgFeedbackMessageBox*>(QApplication::activeModalWidget());
            // With the steps used up, a further box is noted and ended with result 0. Left open,
            // it would keep its modal loop running and the test would hang instead of failing on
            // the comparison of left.
            if (m_steps.isEmpty() && box) {
                left << box->findChild<QLabel*>("labelTitle")->text();
                box->done(0);
            }
            // A box with another title is left alone and looked at again on the next poll. If the
            // awaited box never comes, done() stays false and the test's wait runs out.
            if (m_steps.isEmpty() || !box || box->findChild<QLabel*>("labelTitle")->text() != m_steps.first().title)
                return;
            // The step is copied and taken off the list before it acts, so the next poll already
            // looks for the following box.
            const BoxStep step = m_steps.takeFirst();
            // The screen is recorded before the answer or the click, which change it.
            seen << boxesShown(dialog).join(QStringLiteral(" + "));
            if (!step.answered.isEmpty())
                answerRequest(server, step.answered);
            if (!step.button.isEmpty())
                box->findChild<QPushButton*>(step.button)->click();
        });
        // An interval of 0 fires on each pass of whichever event loop is running, so the steps go
        // on while a modal box's own loop has not returned to the test.
        m_poll.start(0);
    }

    // True as soon as the last step has been taken up, which is before its click has had its
    // effect.
    bool done() const { return m_steps.isEmpty(); }
    // What each step saw on screen.
    QStringList seen;
    // The boxes still run after the last step, each ended as its Cancel would.
    QStringList left;

private:
    // The steps still to be played; the first one is the box being waited for.
    QList<BoxStep> m_steps;
    QTimer m_poll;
};

// The expected counterpart of BoxScript::seen: one entry for each step, in the same order.
QStringList shownAtEachStep(const QList<BoxStep>& steps)
{
    QStringList shown;
    for (const BoxStep& step : steps)
        shown << step.shown;
    return shown;
}

// The expected placeholders of the description for the two categories; layoutOf puts the
// placeholder last in its list, so they are compared along with the positions.
const QString kReportTip = QStringLiteral("What issue did you encounter and what steps did you take at that time?");
const QString kSuggestionTip =
    QStringLiteral("We\u2019d love to hear your suggestions for improving functionality or other feedback.");

// The 29 fields in the order they are sent. The first 15, up to "fw_ver", go with every request
// checked here; the 12 from "pc_model" to "upload_f1" go only with a ticked report; "buy_status"
// and "where_buy" close the list either way. The checks of single values count positions in this
// order.
const QStringList kAllKeys{"email", "country", "phone", "product", "description", "ap_ver", "driver_ver", "name",
                           "country_code", "sw_name", "source_from", "device", "issue_type", "device_param", "fw_ver",
                           "pc_model", "pc_chipset", "pc_memory", "platform", "p_serial", "p_other", "pc_cpu", "pc_os",
                           "pc_vga", "pc_sound", "other_platform", "upload_f1", "buy_status", "where_buy"};

}  // namespace

// Lets a list of steps be a column of a test's data table. The macro specialises a Qt template and
// so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(BoxStep)

class TestFeedback : public QObject {
    Q_OBJECT

private slots:
    // The tests compare English titles and texts, so that catalogue is installed first.
    // XDG_DATA_HOME moves the application data folder into a temporary directory, which keeps the
    // logs and reports written here, and the deletion in cleanup, away from the user's own data.
    void initTestCase()
    {
        m_catalogues.install(LanguageCatalogues::English);
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    }

    // Runs before every test row, so each starts with new settings and a new clock. The region GB
    // is what makes the request's country "United Kingdom"; countryName replaces it with its own.
    void init()
    {
        m_settings = std::make_unique<SettingsFolder>();
        m_time = std::make_unique<ManualProgramTime>();
        setRegionNameOverride(QStringLiteral("GB"));
    }

    // Runs after every row, when the dialogs, being locals of the tests, are already gone. The
    // overrides would otherwise carry over into the next row, and so would the log files and USB
    // report under the application data folder.
    void cleanup()
    {
        m_time.reset();
        setRegionNameOverride(std::nullopt);
        SystemInfoReader::setMachineOverride(std::nullopt);
        NetworkEndpoints::setCurrent(NetworkEndpoints::defaults());
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }

    void isInputValid_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("all given") << "a@example.com" << "Ann" << "It stops" << true;
        // The address may stand anywhere in the text: what comes before and after it does not
        // count against it.
        QTest::newRow("an address inside other text") << "mail: a+b@example.com please" << "Ann" << "x" << true;
        QTest::newRow("no name") << "a@example.com" << "" << "x" << false;
        QTest::newRow("no description") << "a@example.com" << "Ann" << "" << false;
        QTest::newRow("a one-letter last label") << "a@example.c" << "Ann" << "x" << false;
        QTest::newRow("a five-letter last label only") << "a@example.comxy" << "Ann" << "x" << false;
        QTest::newRow("no at sign") << "example.com" << "Ann" << "x" << false;
        // Name and description are not trimmed before they are tested for being empty.
        QTest::newRow("blanks count as text") << "a@example.com" << " " << " " << true;
    }

    void isInputValid()
    {
        QFETCH(QString, email);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        DlgFeedback dialog(nullptr, "VX48G2", "", "1.0.8.0", false);
        // A new form starts with Submit disabled, so the comparison at the end shows that filling
        // it in is what enabled the button.
        QVERIFY(!dialog.findChild<QPushButton*>("btnSend")->isEnabled());
        fill(dialog, email, name, text);
        QCOMPARE(dialog.isInputValid(), valid);
        QCOMPARE(dialog.findChild<QPushButton*>("btnSend")->isEnabled(), valid);
    }

    void deviceParameter_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("parameter");
        QTest::newRow("with firmware") << "1.0.8.0" << "VX48G2^none^1.0.8.0^none";
        // An empty firmware version leaves its place empty, giving two carets in a row; it is not
        // replaced by "none" like the places on either side.
        QTest::newRow("empty firmware") << "" << "VX48G2^none^^none";
    }

    void deviceParameter()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, parameter);
        DlgFeedback dialog(nullptr, "VX48G2", "", firmware, false);
        QCOMPARE(dialog.getDeviceParamString(), parameter);
    }

    // "XX" has the form of a region code but names no country, and "other" is no code at all; both
    // are expected to give the same fallback text.
    void countryName_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("country");
        QTest::newRow("gb") << "GB" << "United Kingdom";
        QTest::newRow("xx") << "XX" << "Unknown Country";
        QTest::newRow("no region") << "other" << "Unknown Country";
    }

    void countryName()
    {
        QFETCH(QString, region);
        QFETCH(QString, country);
        setRegionNameOverride(region);
        QCOMPARE(DlgFeedback::getCountryName(), country);
    }

    void theRequestsKeysAndValues_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("ticked report") << 0 << true << kAllKeys;
        // Takes "email" to "fw_ver", positions 0 to 14; the two closing fields are then added,
        // which makes 17 keys in place of 29.
        QStringList withoutSystem = kAllKeys.mid(0, 15);
        withoutSystem << "buy_status" << "where_buy";
        QTest::newRow("unticked report") << 0 << false << withoutSystem;
        // The category outweighs the tick: a suggestion goes out without the PC's details and the
        // archive even when the box is ticked.
        QTest::newRow("suggestion, ticked") << 1 << true << withoutSystem;
    }

    // Sends one form and checks what the server would read from it. The region set in init and the
    // typed values come back at positions that both key lists share, so the same indexes serve all
    // three rows.
    void theRequestsKeysAndValues()
    {
        QFETCH(int, category);
        QFETCH(bool, ticked);
        QFETCH(QStringList, keys);
        ScriptedHttpServer server;
        server.answer("/Capvault_support/capvault_support_api.php", ScriptedHttpServer::reply(200, "anything"));
        useSupportService(QString::fromLatin1(server.base()));
        DlgFeedback dialog(nullptr, "VX48G2", "", "1.0.8.0", false);
        dialog.findChild<QComboBox*>("cbSuggestCategory")->setCurrentIndex(category);
        dialog.findChild<QCheckBox*>("ckbSystemLog")->setChecked(ticked);
        // Each part would be damaged by missing escapes: "+" would arrive as a space, "%41" as
        // "A", "&" would start a new item, and "ü" needs its UTF-8 bytes escaped.
        const QString typed = QStringLiteral("a+b %41 & = ü");
        fill(dialog, "a+b@example.com", typed, typed);
        // Armed before the click, because the form stays open until someone presses the button of
        // the result box.
        whenModalOpens<DlgFeedbackMessageBox>("Submission Complete", "btnOk");
        dialog.show();
        dialog.findChild<QPushButton*>("btnSend")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), kLongWaitMs);
        QCOMPARE(server.requests.size(), 1);
        const auto& request = server.requests.first();
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        const auto items = decodedForm(request.body);
        QCOMPARE(keysOf(items), keys);
        QCOMPARE(items.at(0).second, QStringLiteral("a+b@example.com"));
        QCOMPARE(items.at(1).second, QStringLiteral("United Kingdom"));
        QCOMPARE(items.at(4).second, typed);
        QCOMPARE(items.at(7).second, typed);
        QCOMPARE(items.at(12).second, category == 1 ? QStringLiteral("suggestion") : QStringLiteral("errors"));
        QCOMPARE(items.last().second, QStringLiteral("Ordwell,<support@torvane.com>"));
    }

    // Typed values and the PC's own texts alike reach the server as they were.
    void theSystemInformationAndTheArchiveGoAlong()
    {
        QTemporaryDir tree;
        // The two files stand in for the machine's own under a temporary root. Their line ends
        // must not appear in the values, which are expected as vendor, a space, then name. The
        // tree holds no processor information, hence "CPU Not Found" further down.
        QVERIFY(FixtureFiles::write(tree.filePath("sys/class/dmi/id/board_vendor"), "Vendor & Sons+\n"));
        QVERIFY(FixtureFiles::write(tree.filePath("sys/class/dmi/id/board_name"), "Z790 = 100%\n"));
        SystemInfoReader::setMachineOverride(SystemInfoReader(tree.path(), tree.filePath("pci.ids")));
        ScriptedHttpServer server;
        server.answer("/Capvault_support/capvault_support_api.php", ScriptedHttpServer::reply(200, ""));
        useSupportService(QString::fromLatin1(server.base()));
        DlgFeedback dialog(nullptr, "VX48G2", "", "1.0.8.0", false);
        m_time->advance(DlgFeedback::kPackUsbDelayMs);
        // Advancing the clock only starts the packing; the file itself appears in real time, so it
        // has to be waited for.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dialog.uploadFilePath()), kLongWaitMs);
        QFile archive(dialog.uploadFilePath());
        QVERIFY(archive.open(QIODevice::ReadOnly));
        const QByteArray packed = archive.readAll();
        dialog.findChild<QCheckBox*>("ckbSystemLog")->setChecked(true);
        fill(dialog, "ann@example.com", "Ann", "x");
        whenModalOpens<DlgFeedbackMessageBox>("Submission Complete", "btnOk");
        dialog.show();
        dialog.findChild<QPushButton*>("btnSend")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), kLongWaitMs);
        const auto items = decodedForm(server.requests.first().body);
        QCOMPARE(valueOf(items, "pc_model"), QStringLiteral("Vendor & Sons+ Z790 = 100%"));
        QCOMPARE(valueOf(items, "pc_chipset"), QStringLiteral("Vendor & Sons+ Z790 = 100%"));
        QCOMPARE(valueOf(items, "pc_cpu"), QStringLiteral("CPU Not Found"));
        // Base64 text can contain "+", which form decoding turns into a space unless it was
        // escaped, so equality with the packed bytes also covers the escaping.
        QCOMPARE(valueOf(items, "upload_f1"), "zip," + QString::fromLatin1(packed.toBase64()));
    }

    void theArchiveHoldsTheReportAndTheLogs_data()
    {
        QTest::addColumn<bool>("hasLog");
        QTest::addColumn<int>("delay");
        QTest::addColumn<QString>("archiveName");
        QTest::addColumn<QStringList>("entries");
        // The log files and the port name are present in this row too; without the log flag, the
        // archive still holds the USB report alone.
        QTest::newRow("no log") << false << DlgFeedback::kPackUsbDelayMs << "UsbTree.zip" << QStringList{"usb.xml"};
        QTest::newRow("a log") << true << DlgFeedback::kPackLogDelayMs << "VX48G2_ttyACM0.zip"
                               << QStringList{"VX48G2_20261215_101010.log", "VX48G2_20261216_080000.log", "usb.xml"};
    }

    void theArchiveHoldsTheReportAndTheLogs()
    {
        QFETCH(bool, hasLog);
        QFETCH(int, delay);
        QFETCH(QString, archiveName);
        QFETCH(QStringList, entries);
        // The logs lie in a folder named after the product and the port, the same name the archive
        // gets in the row with a log. They are written before the dialog is built.
        const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(FixtureFiles::write(appData + "/VX48G2_ttyACM0/VX48G2_20261215_101010.log", "[12/15 10:10:10]\nfirst\n"));
        QVERIFY(FixtureFiles::write(appData + "/VX48G2_ttyACM0/VX48G2_20261216_080000.log", "[12/16 08:00:00]\nsecond\n"));
        DlgFeedback dialog(nullptr, "VX48G2", "ttyACM0", "1.0.8.0", hasLog);
        // One millisecond short of the delay nothing is set. At the delay the path is known at
        // once, while the file may follow later, which is why its existence is waited for
        // separately.
        m_time->advance(delay - 1);
        QCOMPARE(dialog.uploadFilePath(), QString());
        m_time->advance(1);
        QCOMPARE(dialog.uploadFilePath(), QDir(dialog.archiveFolder()).filePath(archiveName));
        const QFileDevice::Permissions othersAndGroup = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // The intersection has to be empty: one bit for the group or for others, such as the read
        // bits of 0755, makes the check fail.
        QVERIFY(!(QFileInfo(dialog.archiveFolder()).permissions() & othersAndGroup));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dialog.uploadFilePath()), kLongWaitMs);
        QCOMPARE(FixtureFiles::unzipListing(dialog.uploadFilePath()), entries);
    }

    // On a new account's home the feedback's report of the USB tree, and every folder made for
    // it, is the user's alone; they were 0755 and 0644.
    void theUsbReportAndItsFoldersAreTheUsersAlone()
    {
        // Stands before the dialog so that the paths already point into the new home when the form
        // is built, and so that it outlives the form.
        const FreshHome home;
        QVERIFY(home.isValid());
        DlgFeedback dialog(nullptr, "VX48G2", "", "1.0.8.0", false);
        m_time->advance(DlgFeedback::kPackUsbDelayMs);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dialog.uploadFilePath()), kLongWaitMs);
        const QString report = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/UsbTree/usb.xml";
        // Makes sure that the report really went into the new home. Had it gone elsewhere, the
        // list of open entries would be empty because nothing was written there, and the last
        // check would prove nothing.
        QVERIFY2(report.startsWith(home.filePath(".local/share/")) && QFile::exists(report), qPrintable(report));
        QCOMPARE(home.openToOthers(), QStringList());
    }

    void failures_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("a 500 reply") << false;
        QTest::newRow("a refused connection") << true;
    }

    // A reply with an error status and a connection that never opens are expected to end alike:
    // the failed box, then the form closes once it is read.
    void failures()
    {
        QFETCH(bool, refused);
        ScriptedHttpServer server;
        server.answer("/Capvault_support/capvault_support_api.php", ScriptedHttpServer::reply(500, "broken"));
        // Listening for a moment makes the system hand out a free port; closing it again leaves an
        // address where connections are refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString closedPort = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        useSupportService(refused ? closedPort : QString::fromLatin1(server.base()));
        DlgFeedback dialog(nullptr, "VX48G2", "", "1.0.8.0", false);
        fill(dialog, "a@example.com", "Ann", "x");
        whenModalOpens<DlgFeedbackMessageBox>("Submission Failed", "btnOk");
        dialog.show();
        dialog.findChild<QPushButton*>("btnSend")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), kLongWaitMs);
    }

    // A double click on Submit sends twice; each answer closes the sending box of its own
    // request and shows its result over whatever is open, closing nothing else until a result
    // read closes the form: the other result goes with it.
    void eachAnswerClosesItsOwnSendingBox_data()
    {
        QTest::addColumn<QString>("answeredFirst");
        QTest::addColumn<QList<BoxStep>>("steps");
        // The first answer puts its result box over the sending box of the second request. That
        // one is answered from there and fails, so the failed box comes in front with the first
        // result still open behind it; its OK closes the form and both boxes.
        QTest::newRow("answers in order") << "first"
                                          << QList<BoxStep>{
                                                 {"Submission Complete", "Submission Complete + Submit Data", "second", ""},
                                                 {"Submission Failed", "Submission Complete + Submission Failed", "", "btnOk"}};
        // The answers are swapped, so the failure comes first and the success ends the form. The
        // titles of the second step read the same as in the other row, as boxesShown sorts them.
        QTest::newRow("the second answered first")
            << "second"
            << QList<BoxStep>{{"Submission Failed", "Submission Failed + Submit Data", "first", ""},
                              {"Submission Complete", "Submission Complete + Submission Failed", "", "btnOk"}};
    }

    void eachAnswerClosesItsOwnSendingBox()
    {
        QFETCH(QString, answeredFirst);
        QFETCH(QList<BoxStep>, steps);
        ScriptedHttpServer server;
        DlgFeedback dialog(nullptr, "VX48G2", "", "1.0.8.0", false);
        submitHeldOpen(server, dialog);
        // A new description before the second click, so that answerRequest can tell the two
        // requests apart.
        dialog.findChild<QPlainTextEdit*>("edSuggestDescribe")->setPlainText("second");
        dialog.findChild<QPushButton*>("btnSend")->click();
        QCOMPARE(boxesShown(dialog), QStringList({"Submit Data", "Submit Data"}));
        // Both requests must have been read before an answer is looked up: answerRequest ends the
        // program when it finds none.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 2, kLongWaitMs);
        // In place before the first answer, which is given from here; the second one is given by
        // the script while the first result box is open.
        BoxScript script(dialog, server, steps);
        answerRequest(server, answeredFirst);
        QTRY_VERIFY_WITH_TIMEOUT(script.done(), 30000);
        QCOMPARE(script.seen, shownAtEachStep(steps));
        QCOMPARE(script.left, QStringList());
        QCOMPARE(boxesShown(dialog), QStringList());
        QVERIFY(!dialog.isVisible());
    }

    // The hint asked for by Cancel stays for the user when the answer comes meanwhile, until the
    // result read closes the form: the hint goes with it.
    void anAnswerDuringTheHintLeavesTheHint()
    {
        ScriptedHttpServer server;
        DlgFeedback dialog(nullptr, "VX48G2", "", "1.0.8.0", false);
        submitHeldOpen(server, dialog);
        QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, kLongWaitMs);
        const QList<BoxStep> steps{{"Hints", "Hints + Submit Data", "first", ""},
                                   {"Submission Complete", "Hints + Submission Complete", "", "btnOk"}};
        // The click on Cancel returns only after the hint has been dealt with, so the script has
        // to exist beforehand and play from inside the hint's loop.
        BoxScript script(dialog, server, steps);
        dialog.findChild<QPushButton*>("btnCancel")->click();
        QTRY_VERIFY_WITH_TIMEOUT(script.done(), 30000);
        QCOMPARE(script.seen, shownAtEachStep(steps));
        // Shows that no box came up beyond the listed steps, such as the hint once more after the
        // form had closed.
        QCOMPARE(script.left, QStringList());
        QCOMPARE(boxesShown(dialog), QStringList());
        QVERIFY(!dialog.isVisible());
    }

    // However the form ends while its requests are on their way, they end with it: their
    // sending boxes go, and no answer brings a box back for a form that is gone. A hint that is
    // declined leaves the form, its boxes and its requests as they were.
    void theFormsEndEndsItsRequests_data()
    {
        QTest::addColumn<QStringList>("steps");  // the key or the form's button, then the hint's
        QTest::addColumn<int>("submits");
        QTest::addColumn<bool>("ends");
        // Escape ends the form directly; the rows with a form button pass through the hint first.
        QTest::newRow("Escape") << QStringList{"Escape"} << 1 << true;
        QTest::newRow("Cancel, then the hint's OK") << QStringList{"btnCancel", "btnOk"} << 1 << true;
        QTest::newRow("close, then the hint's OK") << QStringList{"btnClose", "btnOk"} << 1 << true;
        QTest::newRow("two on their way, then Cancel and OK") << QStringList{"btnCancel", "btnOk"} << 2 << true;
        QTest::newRow("Cancel, then the hint's Cancel") << QStringList{"btnCancel", "btnCancle"} << 1 << false;
    }

    void theFormsEndEndsItsRequests()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, submits);
        QFETCH(bool, ends);
        ScriptedHttpServer server;
        DlgFeedback dialog(nullptr, "VX48G2", "", "1.0.8.0", false);
        submitHeldOpen(server, dialog);
        // The first request was sent by submitHeldOpen, so the count starts at 1. These carry the
        // same description, which does no harm as none of them is answered.
        for (int more = 1; more < submits; ++more)
            dialog.findChild<QPushButton*>("btnSend")->click();
        // Each connection opens before its request is read, which an answer needs.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), submits, kLongWaitMs);
        QCOMPARE(server.openConnections(), submits);
        if (steps.first() == QLatin1String("Escape")) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            whenModalOpens<DlgFeedbackMessageBox>("Hints", steps.at(1));
            dialog.findChild<QPushButton*>(steps.first())->click();
        }
        // The declined hint must have left everything working: the connection is still open, and
        // answering it still brings the result box and closes the form.
        if (!ends) {
            QVERIFY(dialog.isVisible());
            QCOMPARE(boxesShown(dialog), QStringList{"Submit Data"});
            QCOMPARE(server.openConnections(), 1);
            whenModalOpens<DlgFeedbackMessageBox>("Submission Complete", "btnOk");
            answerRequest(server, "first");
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), kLongWaitMs);
            QCOMPARE(boxesShown(dialog), QStringList());
            return;
        }
        QVERIFY(!dialog.isVisible());
        QCOMPARE(boxesShown(dialog), QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, kLongWaitMs);
        // Goes well past the 30000 ms after which an unanswered request fails. A timer that
        // survived its form would now bring up the failed box, and a repeated request would raise
        // the count.
        m_time->advance(60000);
        QCoreApplication::processEvents();
        QCOMPARE(boxesShown(dialog), QStringList());
        QCOMPARE(server.requests.size(), submits);
    }

    // Two Submits that the server never answers: the failure is said when the time runs out,
    // and once it is read the form ends with the other request; each was sent once.
    void twoUnansweredRequestsEndInTheFailedBox()
    {
        ScriptedHttpServer server;
        DlgFeedback dialog(nullptr, "VX48G2", "", "1.0.8.0", false);
        submitHeldOpen(server, dialog);
        dialog.findChild<QPushButton*>("btnSend")->click();
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 2, kLongWaitMs);
        // Just before the limit both requests are still waiting. The clock did not move between
        // the two clicks, so both limits fall on the next millisecond, and one reading of the
        // failed box still has to end the form.
        m_time->advance(30000 - 1);
        QCOMPARE(boxesShown(dialog), QStringList({"Submit Data", "Submit Data"}));
        // Records that the box really came up; a hidden form alone would not show that the user
        // was told.
        bool failureSaid = false;
        whenModalOpens<DlgFeedbackMessageBox>("Submission Failed", "btnOk",
                                              [&failureSaid](DlgFeedbackMessageBox&) { failureSaid = true; });
        m_time->advance(1);
        QTRY_VERIFY_WITH_TIMEOUT(failureSaid, kLongWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), kLongWaitMs);
        QCOMPARE(boxesShown(dialog), QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, kLongWaitMs);
        m_time->advance(60000);
        QCOMPARE(server.requests.size(), 2);
    }

    // A Submit that the service redirects goes on at the new address, body and all, and ends
    // there as at the first: with the form, or at the time for its answer in the failed box.
    void aRedirectedRequestEndsAsAnyOther_data()
    {
        QTest::addColumn<bool>("formEnds");
        QTest::newRow("the form ends meanwhile") << true;
        QTest::newRow("the new address never answers") << false;
    }

    void aRedirectedRequestEndsAsAnyOther()
    {
        QFETCH(bool, formEnds);
        ScriptedHttpServer server;
        server.answer("/held", {{}, true});
        // Status 307 asks the client to repeat the request with the same method and body, so the
        // second request must again carry the description.
        server.answer("/Capvault_support/capvault_support_api.php",
                      ScriptedHttpServer::reply(307, "", "Location: " + server.base() + "/held\r\n"));
        useSupportService(QString::fromLatin1(server.base()));
        DlgFeedback dialog(nullptr, "VX48G2", "", "1.0.8.0", false);
        fill(dialog, "a@example.com", "Ann", "first");
        dialog.show();
        dialog.findChild<QPushButton*>("btnSend")->click();
        // Counts the original request and the redirected one; the sending box has to stay open
        // across the change of address.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 2, kLongWaitMs);
        QCOMPARE(server.requests.at(1).path, QByteArray("/held"));
        QVERIFY(decodedForm(server.requests.at(1).body).contains({QStringLiteral("description"), QStringLiteral("first")}));
        QCOMPARE(boxesShown(dialog), QStringList{"Submit Data"});
        if (formEnds) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            // The 30000 ms limit also holds for a request that has moved on: at 29999 it still
            // waits, one millisecond later it fails.
            m_time->advance(30000 - 1);
            QCoreApplication::processEvents();
            QCOMPARE(boxesShown(dialog), QStringList{"Submit Data"});
            bool failureSaid = false;
            whenModalOpens<DlgFeedbackMessageBox>("Submission Failed", "btnOk",
                                                  [&failureSaid](DlgFeedbackMessageBox&) { failureSaid = true; });
            m_time->advance(1);
            QTRY_VERIFY_WITH_TIMEOUT(failureSaid, kLongWaitMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), kLongWaitMs);
        QCOMPARE(boxesShown(dialog), QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, kLongWaitMs);
        m_time->advance(60000);
        QCoreApplication::processEvents();
        QCOMPARE(boxesShown(dialog), QStringList());
        QCOMPARE(server.requests.size(), 2);
    }

    void categoryLayouts_data()
    {
        QTest::addColumn<QList<int>>("categories");
        QTest::addColumn<bool>("hasLog");
        QTest::addColumn<QStringList>("places");
        // With a log the upload line takes up room. Without it the system log line moves up from
        // 332 to 300, and name and email each move up by 30.
        const QStringList reportWithLog{"widgetProductName 0,85", "widgetDescribe 0,134", "widgetUploaded 237,300",
                                        "widgetSystemLog 237,332", "widgetName 0,394", "widgetEmail 0,442", kReportTip};
        const QStringList reportWithout{"widgetProductName 0,85", "widgetDescribe 0,134", "widgetUploaded hidden",
                                        "widgetSystemLog 237,300", "widgetName 0,364", "widgetEmail 0,412", kReportTip};
        // The log makes no difference here: both suggestion rows expect the same places.
        const QStringList suggestion{"widgetProductName hidden", "widgetDescribe 0,85", "widgetUploaded hidden",
                                     "widgetSystemLog hidden", "widgetName 0,260", "widgetEmail 0,311", kSuggestionTip};
        QTest::newRow("report, with a log") << QList<int>{} << true << reportWithLog;
        QTest::newRow("report, without") << QList<int>{} << false << reportWithout;
        QTest::newRow("suggestion, with a log") << QList<int>{1} << true << suggestion;
        QTest::newRow("suggestion, without") << QList<int>{1} << false << suggestion;
        // Switching there and back must restore the positions of the first layout, including
        // whether the upload line shows.
        QTest::newRow("back to the report, with a log") << QList<int>{1, 0} << true << reportWithLog;
        QTest::newRow("back to the report, without") << QList<int>{1, 0} << false << reportWithout;
    }

    void categoryLayouts()
    {
        QFETCH(QList<int>, categories);
        QFETCH(bool, hasLog);
        QFETCH(QStringList, places);
        DlgFeedback dialog(nullptr, "VX48G2", "ttyACM0", "1.0.8.0", hasLog);
        // Changing the category replaces the placeholder but must not touch what the user has
        // typed.
        dialog.findChild<QPlainTextEdit*>("edSuggestDescribe")->setPlainText("kept");
        for (int category : categories)
            dialog.findChild<QComboBox*>("cbSuggestCategory")->setCurrentIndex(category);
        QCOMPARE(layoutOf(dialog), places);
        QCOMPARE(dialog.findChild<QPlainTextEdit*>("edSuggestDescribe")->toPlainText(), QStringLiteral("kept"));
    }

    void thePercentageCountsOnlyWithALog()
    {
        // Both forms run on the same clock, so each advance below reaches the two of them.
        DlgFeedback withLog(nullptr, "VX48G2", "ttyACM0", "1.0.8.0", true);
        DlgFeedback without(nullptr, "VX48G2", "", "1.0.8.0", false);
        const auto attached = [](const DlgFeedback& dialog) { return dialog.findChild<QLabel*>("lblAttached")->text(); };
        const QString done = QStringLiteral("Error report file attached");
        m_time->advance(DlgFeedback::kPercentageTickMs);
        QCOMPARE(attached(withLog), QStringLiteral("Attaching error report\u2026 1%"));
        // One tick is one per cent: 1 + 49 gives 50, and the last 50 reach 100, where the text
        // changes to the finished one and the timer stops.
        m_time->advance(49 * DlgFeedback::kPercentageTickMs);
        QCOMPARE(attached(withLog), QStringLiteral("Attaching error report\u2026 50%"));
        m_time->advance(50 * DlgFeedback::kPercentageTickMs);
        QCOMPARE(attached(withLog), done);
        QVERIFY(!withLog.findChild<PageTimer*>()->isActive());
        QVERIFY(withLog.findChild<QWidget*>("widgetUploaded")->isVisibleTo(&withLog));
        // Without a log no timer is even created, and the label carries the finished text from the
        // start, on a line that stays hidden.
        QVERIFY(without.findChildren<PageTimer*>().isEmpty());
        QCOMPARE(attached(without), done);
        QVERIFY(!without.findChild<QWidget*>("widgetUploaded")->isVisibleTo(&without));
    }

    void theHintDecidesWhetherTheFormCloses_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("closed");
        QTest::newRow("OK") << "btnOk" << true;
        // The object name has to be spelled exactly like this, since the button is looked up by
        // it.
        QTest::newRow("Cancel") << "btnCancle" << false;
        // This is the close button of the hint, which counts as declining it. The form has a
        // button of the same name, which opens the hint instead.
        QTest::newRow("close") << "btnClose" << false;
    }

    void theHintDecidesWhetherTheFormCloses()
    {
        QFETCH(QString, button);
        QFETCH(bool, closed);
        DlgFeedback dialog(nullptr, "VX48G2", "", "1.0.8.0", false);
        dialog.show();
        // Armed first: the click below does not return until the hint is answered, so the form's
        // state can be compared straight after it.
        whenModalOpens<DlgFeedbackMessageBox>("Hints", button);
        dialog.findChild<QPushButton*>("btnCancel")->click();
        QCOMPARE(!dialog.isVisible(), closed);
    }

    // A form's end takes only its own boxes along: the hint of another form stays for its user,
    // and that form stays as its hint's answer leaves it.
    void anotherFormsEndLeavesTheHint()
    {
        ScriptedHttpServer server;
        DlgFeedback sending(nullptr, "VX48G2", "", "1.0.8.0", false);
        submitHeldOpen(server, sending);
        QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, kLongWaitMs);
        DlgFeedback asking(nullptr, "VX48G2", "", "1.0.8.0", false);
        asking.show();
        // The titles on screen are those of the asking form, so "Hints" stays the only entry even
        // when the other form's result is in front. After that result is read, the same hint comes
        // to the front again and is declined, which leaves its form open.
        const QList<BoxStep> steps{{"Hints", "Hints", "first", ""},
                                   {"Submission Complete", "Hints", "", "btnOk"},
                                   {"Hints", "Hints", "", "btnCancle"}};
        BoxScript script(asking, server, steps);
        asking.findChild<QPushButton*>("btnCancel")->click();
        QTRY_VERIFY_WITH_TIMEOUT(script.done(), 30000);
        QCOMPARE(script.seen, shownAtEachStep(steps));
        QCOMPARE(script.left, QStringList());
        QVERIFY(!sending.isVisible());
        QVERIFY(asking.isVisible());
        QCOMPARE(boxesShown(asking), QStringList());
    }

    void uploadField()
    {
        QTemporaryDir folder;
        const QString report = folder.filePath("report.TXT");
        QFile file(report);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // "ab+/" stands for three bytes that encode back to the same four characters, two of which
        // need escaping: the field becomes "txt,ab%2B%2F", with the suffix in lower case.
        file.write(QByteArray::fromBase64("ab+/"));
        file.close();
        QCOMPARE(DlgFeedback::getUploadFileString(report), QStringLiteral("txt,ab%2B%2F"));
        const QString empty = folder.filePath("empty.txt");
        // Opening for writing creates the file, and the temporary object closes it again at the
        // end of the statement. An empty file gives the suffix and the comma with nothing after
        // them.
        QFile(empty).open(QIODevice::WriteOnly);
        QCOMPARE(DlgFeedback::getUploadFileString(empty), QStringLiteral("txt,"));
    }

    void attachmentCheck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("passes");
        // The limit itself still passes; one byte more does not.
        QTest::newRow("at the limit") << "a.zip" << DlgFeedback::kAttachmentLimitBytes << true;
        QTest::newRow("one byte over") << "a.zip" << DlgFeedback::kAttachmentLimitBytes + 1 << false;
        QTest::newRow("ZIP") << "a.ZIP" << qint64(10) << true;
        QTest::newRow("Zip") << "a.Zip" << qint64(10) << true;
        QTest::newRow("docx") << "a.docx" << qint64(10) << true;
        QTest::newRow("no dot") << "archive" << qint64(10) << false;
        QTest::newRow("exe") << "a.exe" << qint64(10) << false;
        // A size of -1 means that the file is not created. The check then judges by the suffix
        // alone, as if the size were 0.
        QTest::newRow("missing, counted empty") << "missing.zip" << qint64(-1) << true;
    }

    void attachmentCheck()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(bool, passes);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        if (size >= 0) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Sets the length without writing any content, which is enough for a check of size and
            // name.
            QVERIFY(file.resize(size));
        }
        QCOMPARE(DlgFeedback::passesAttachmentCheck(path), passes);
    }

private:
    // The form filled in with the description "first" and submitted, to a server that
    // answers only when told (answerRequest).
    static void submitHeldOpen(ScriptedHttpServer& server, DlgFeedback& dialog)
    {
        // An answer without any bytes that is kept open: the request arrives and then waits for
        // continueRequest.
        server.answer("/Capvault_support/capvault_support_api.php", {{}, true});
        useSupportService(QString::fromLatin1(server.base()));
        fill(dialog, "a@example.com", "Ann", "first");
        dialog.show();
        dialog.findChild<QPushButton*>("btnSend")->click();
    }

    // Replaces the support address and leaves the other endpoints at their defaults. It has to run
    // before the form is submitted; cleanup restores the defaults.
    static void useSupportService(const QString& base)
    {
        NetworkEndpoints endpoints = NetworkEndpoints::defaults();
        endpoints.supportService = base;
        NetworkEndpoints::setCurrent(endpoints);
    }

    LanguageCatalogues m_catalogues;
    QTemporaryDir m_home;
    // Made anew by init for each row, unlike the catalogue and the home, which last for the whole
    // run.
    std::unique_ptr<SettingsFolder> m_settings;
    std::unique_ptr<ManualProgramTime> m_time;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestFeedback)
#include "test_feedback.moc"

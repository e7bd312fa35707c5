#include "ManualProgramTime.h"
#include "ScriptedHttpServer.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "online/DlgFeedback.h"
#include "online/DlgFeedbackMessageBox.h"
#include "services/NetworkEndpoints.h"
#include "shell/Region.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QComboBox>
#include <QCheckBox>
#include <QStandardPaths>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

QList<std::pair<QString, QString>> decodedForm(const QByteArray& body)
{
    QList<std::pair<QString, QString>> items;
    for (const QByteArray& item : body.split('&')) {
        const int equals = item.indexOf('=');
        items.append({QUrl::fromPercentEncoding(item.left(equals)), QUrl::fromPercentEncoding(item.mid(equals + 1))});
    }
    return items;
}

QStringList keysOf(const QList<std::pair<QString, QString>>& items)
{
    QStringList keys;
    for (const auto& item : items)
        keys << item.first;
    return keys;
}

void fill(DlgFeedback& dialog, const QString& email, const QString& name, const QString& text)
{
    dialog.findChild<QLineEdit*>("edReportEmail")->setText(email);
    QTest::keyClick(dialog.findChild<QLineEdit*>("edReportEmail"), Qt::Key_End);
    dialog.findChild<QLineEdit*>("edReportName")->setText(name);
    QTest::keyClick(dialog.findChild<QLineEdit*>("edReportName"), Qt::Key_End);
    dialog.findChild<QPlainTextEdit*>("edSuggestDescribe")->setPlainText(text);
}

const QStringList kAllKeys{"email", "country", "phone", "product", "description", "ap_ver", "driver_ver", "name",
                           "country_code", "sw_name", "source_from", "device", "issue_type", "device_param", "fw_ver",
                           "pc_model", "pc_chipset", "pc_memory", "platform", "p_serial", "p_other", "pc_cpu", "pc_os",
                           "pc_vga", "pc_sound", "other_platform", "upload_f1", "buy_status", "where_buy"};

}  // namespace

class TestFeedback : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_catalogues.install(LanguageCatalogues::English);
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    }

    void init()
    {
        m_settings = std::make_unique<SettingsFolder>();
        m_time = std::make_unique<ManualProgramTime>();
        setRegionNameOverride(QStringLiteral("GB"));
    }

    void cleanup()
    {
        m_time.reset();
        setRegionNameOverride(std::nullopt);
        NetworkEndpoints::setCurrent(NetworkEndpoints::defaults());
    }

    void isInputValid_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("all given") << "a@example.com" << "Ann" << "It stops" << true;
        QTest::newRow("an address inside other text") << "mail: a+b@example.com please" << "Ann" << "x" << true;
        QTest::newRow("no name") << "a@example.com" << "" << "x" << false;
        QTest::newRow("no description") << "a@example.com" << "Ann" << "" << false;
        QTest::newRow("a one-letter last label") << "a@example.c" << "Ann" << "x" << false;
        QTest::newRow("a five-letter last label only") << "a@example.comxy" << "Ann" << "x" << false;
        QTest::newRow("no at sign") << "example.com" << "Ann" << "x" << false;
        QTest::newRow("blanks count as text") << "a@example.com" << " " << " " << true;
    }

    void isInputValid()
    {
        QFETCH(QString, email);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        DlgFeedback dialog(nullptr, "VX48G2", "", "1.0.8.0", false);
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
        QTest::newRow("empty firmware") << "" << "VX48G2^none^^none";
    }

    void deviceParameter()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, parameter);
        DlgFeedback dialog(nullptr, "VX48G2", "", firmware, false);
        QCOMPARE(dialog.getDeviceParamString(), parameter);
    }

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
        QStringList withoutSystem = kAllKeys.mid(0, 15);
        withoutSystem << "buy_status" << "where_buy";
        QTest::newRow("unticked report") << 0 << false << withoutSystem;
        QTest::newRow("suggestion, ticked") << 1 << true << withoutSystem;
    }

    void theRequestsKeysAndValues()
    {
        QFETCH(int, category);
        QFETCH(bool, ticked);
        QFETCH(QStringList, keys);
        ScriptedHttpServer server;
        server.answer("/Capvault_support/capvault_support_api.php", ScriptedHttpServer::reply(200, "anything"));
        NetworkEndpoints endpoints = NetworkEndpoints::defaults();
        endpoints.supportService = QString::fromLatin1(server.base());
        NetworkEndpoints::setCurrent(endpoints);
        DlgFeedback dialog(nullptr, "VX48G2", "", "1.0.8.0", false);
        dialog.findChild<QComboBox*>("cbSuggestCategory")->setCurrentIndex(category);
        dialog.findChild<QCheckBox*>("ckbSystemLog")->setChecked(ticked);
        const QString typed = QStringLiteral("a+b %41 & = ü");
        fill(dialog, "a+b@example.com", typed, typed);
        whenModalOpens<DlgFeedbackMessageBox>("Submission Complete", "btnOk");
        dialog.show();
        dialog.findChild<QPushButton*>("btnSend")->click();
        QTRY_VERIFY(!dialog.isVisible());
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

    void aFailedRequestGivesTheFailedBox()
    {
        ScriptedHttpServer server;
        server.answer("/Capvault_support/capvault_support_api.php", ScriptedHttpServer::reply(500, "broken"));
        NetworkEndpoints endpoints = NetworkEndpoints::defaults();
        endpoints.supportService = QString::fromLatin1(server.base());
        NetworkEndpoints::setCurrent(endpoints);
        DlgFeedback dialog(nullptr, "VX48G2", "", "1.0.8.0", false);
        fill(dialog, "a@example.com", "Ann", "x");
        whenModalOpens<DlgFeedbackMessageBox>("Submission Failed", "btnOk");
        dialog.show();
        dialog.findChild<QPushButton*>("btnSend")->click();
        QTRY_VERIFY(!dialog.isVisible());
    }

    void theHintDecidesWhetherTheFormCloses_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("closed");
        QTest::newRow("OK") << "btnOk" << true;
        QTest::newRow("Cancel") << "btnCancle" << false;
        QTest::newRow("close") << "btnClose" << false;
    }

    void theHintDecidesWhetherTheFormCloses()
    {
        QFETCH(QString, button);
        QFETCH(bool, closed);
        DlgFeedback dialog(nullptr, "VX48G2", "", "1.0.8.0", false);
        dialog.show();
        whenModalOpens<DlgFeedbackMessageBox>("Hints", button);
        dialog.findChild<QPushButton*>("btnCancel")->click();
        QCOMPARE(!dialog.isVisible(), closed);
    }

    void uploadField()
    {
        QTemporaryDir folder;
        const QString report = folder.filePath("report.TXT");
        QFile file(report);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromBase64("ab+/"));
        file.close();
        QCOMPARE(DlgFeedback::getUploadFileString(report), QStringLiteral("txt,ab%2B%2F"));
        const QString empty = folder.filePath("empty.txt");
        QFile(empty).open(QIODevice::WriteOnly);
        QCOMPARE(DlgFeedback::getUploadFileString(empty), QStringLiteral("txt,"));
    }

    void supportedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("supported");
        QTest::newRow("ZIP") << "a.ZIP" << true;
        QTest::newRow("Zip") << "a.Zip" << true;
        QTest::newRow("no dot") << "archive" << false;
        QTest::newRow("exe") << "a.exe" << false;
    }

    void supportedFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, supported);
        QCOMPARE(DlgFeedback::isSupportedFile("/x/" + name), supported);
    }

private:
    LanguageCatalogues m_catalogues;
    QTemporaryDir m_home;
    std::unique_ptr<SettingsFolder> m_settings;
    std::unique_ptr<ManualProgramTime> m_time;
};

QTEST_MAIN(TestFeedback)
#include "test_feedback.moc"

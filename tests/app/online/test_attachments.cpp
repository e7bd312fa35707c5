/*
 * Checks the two things attached to a report: the XML listing of USB devices and the zip archive
 * of a folder. The USB tests lay out a small imitation of sysfs in a temporary folder, have the
 * report written from it and parse the result back into one line per device. The zip tests run the
 * packing thread to its end and read the archive with unzip, or check that a failed packing leaves
 * none.
 */
#include "FixtureFiles.h"

#include "online/UsbTreeReport.h"
#include "online/ZipThread.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <zip.h>

namespace {

int pack(const QString& source, const QString& archive, bool interrupt = false)
{
    ZipThread thread(source, archive);
    if (interrupt) {
        // Runs on the thread itself, before its work starts.
        QObject::connect(&thread, &QThread::started, &thread, [&thread] { thread.requestInterruption(); },
                         Qt::DirectConnection);
    }
    // wait() blocks without a limit until the thread has finished, so the result is read after the
    // work is over and the local thread object is not destroyed while running.
    thread.start();
    thread.wait();
    return thread.result();
}

// One line per device of the report: its path attribute, then its child elements in order.
QStringList readReport(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("unreadable")};
    QXmlStreamReader xml(&file);
    QStringList devices;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("usbTree"))
        return {QStringLiteral("no usbTree element")};
    while (xml.readNextStartElement()) {
        // The inner loop stops at the device's end tag, because readElementText has already
        // consumed each child's own end tag. An empty child still adds a part, such as "product=".
        QStringList parts{xml.name().toString() + QLatin1Char(' ') + xml.attributes().value(QLatin1String("path")).toString()};
        while (xml.readNextStartElement())
            parts << xml.name().toString() + QLatin1Char('=') + xml.readElementText();
        devices << parts.join(QLatin1String(" | "));
    }
    // The reading loop stops the same way at the end of the root and at broken XML, so without
    // this test a truncated report would pass as a shorter one.
    if (xml.hasError())
        return {QStringLiteral("parse error: ") + xml.errorString()};
    return devices;
}

void usbDevice(const QTemporaryDir& root, const QString& path, const QList<std::pair<const char*, QByteArray>>& values)
{
    // The added newline imitates sysfs, whose attribute files end in one. A failing QVERIFY here
    // leaves just this helper, while the test goes on, already marked as failed.
    for (const auto& [name, value] : values)
        QVERIFY(FixtureFiles::write(root.filePath("bus/usb/devices/" + path + "/" + name), value + "\n"));
}

}  // namespace

class TestAttachments : public QObject {
    Q_OBJECT

private slots:
    void usbReportParsesBackWithEveryDevice()
    {
        QTemporaryDir sysfs;
        // The leading space in the version is deliberate: the report is expected to hold "2.00"
        // without it.
        usbDevice(sysfs, "usb1", {{"idVendor", "1d6b"}, {"idProduct", "0002"}, {"manufacturer", "Linux 6.1.0 xhci-hcd"},
                                  {"product", "xHCI Host Controller"}, {"speed", "480"}, {"version", " 2.00"}});
        // The ampersand, angle brackets and quotes must survive the trip through XML escaping and
        // back.
        usbDevice(sysfs, "1-1", {{"idVendor", "d7e3"}, {"idProduct", "b11b"}, {"manufacturer", "Torvane & <Sons>"},
                                 {"product", "VX48G2 \"Live\""}, {"speed", "5000"}, {"version", " 3.20"}});
        usbDevice(sysfs, "1-1.4", {{"idVendor", "046d"}, {"idProduct", "c52b"}, {"speed", "12"}, {"version", " 2.00"}});
        // A name with a colon is an interface of device 1-1, not a device, and the expected report
        // has no line for it.
        usbDevice(sysfs, "1-1:1.0", {{"bInterfaceClass", "0e"}});
        QTemporaryDir out;
        const QString report = out.filePath("usb.xml");
        QVERIFY(UsbTreeReport::write(report, sysfs.path()));
        // The devices come sorted by name, although usb1 was laid out first. Device 1-1.4 has no
        // manufacturer or product file and is expected to show both as empty elements.
        const QStringList expected{
            "device 1-1 | idVendor=d7e3 | idProduct=b11b | manufacturer=Torvane & <Sons> | product=VX48G2 \"Live\" | "
            "speed=5000 | version=3.20",
            "device 1-1.4 | idVendor=046d | idProduct=c52b | manufacturer= | product= | speed=12 | version=2.00",
            "device usb1 | idVendor=1d6b | idProduct=0002 | manufacturer=Linux 6.1.0 xhci-hcd | "
            "product=xHCI Host Controller | speed=480 | version=2.00",
        };
        QCOMPARE(readReport(report), expected);
    }

    void aReportWithoutUsbDevicesIsStillAReport()
    {
        QTemporaryDir sysfs;
        QTemporaryDir out;
        QVERIFY(UsbTreeReport::write(out.filePath("usb.xml"), sysfs.path()));
        // The imitation sysfs lacks even the bus/usb/devices folder. An empty list still proves a
        // well-formed usbTree element, since readReport returns an error line for anything else.
        QCOMPARE(readReport(out.filePath("usb.xml")), QStringList());
    }

    // The names are those a shell would take apart; nothing here goes through one.
    void packsTheFolderContentsAsTheTopLevel()
    {
        QTemporaryDir work;
        const QString source = work.filePath("VX48G2_tty ACM0");
        // Each file holds its own name as content.
        const QStringList names{"a b.log", "quote\"d.log", "it's.log", "$HOME.log", "`id`.log", "semi;colon.log",
                                "usb.xml"};
        for (const QString& name : names)
            QVERIFY(FixtureFiles::write(source + "/" + name, name.toUtf8()));
        const QString archive = work.filePath("out dir/VX48G2_tty ACM0.zip");
        QDir().mkpath(QFileInfo(archive).path());
        QCOMPARE(pack(source, archive), ZIP_ER_OK);
        QStringList sorted = names;
        sorted.sort();
        // The names match without any folder in front, so the source folder itself is not an
        // entry. Both lists are sorted, which leaves the order inside the archive open.
        QCOMPARE(FixtureFiles::unzipListing(archive), sorted);
    }

    void anExistingArchiveIsReplaced()
    {
        QTemporaryDir work;
        const QString archive = work.filePath("UsbTree.zip");
        QVERIFY(FixtureFiles::write(work.filePath("old/stale.txt"), "old"));
        QCOMPARE(pack(work.filePath("old"), archive), ZIP_ER_OK);
        QVERIFY(FixtureFiles::write(work.filePath("UsbTree/usb.xml"), "<usbTree/>"));
        QCOMPARE(pack(work.filePath("UsbTree"), archive), ZIP_ER_OK);
        // stale.txt from the first packing must be gone: adding to the existing archive would list
        // both files.
        QCOMPARE(FixtureFiles::unzipListing(archive), QStringList{"usb.xml"});
    }

    void noArchiveWithoutACompletePacking_data()
    {
        QTest::addColumn<bool>("sourceExists");
        QTest::addColumn<bool>("interrupt");
        // The interrupted row has a real file to pack, so its failure comes from the interruption
        // and not from a missing source.
        QTest::newRow("interrupted") << true << true;
        QTest::newRow("missing folder") << false << false;
    }

    void noArchiveWithoutACompletePacking()
    {
        QFETCH(bool, sourceExists);
        QFETCH(bool, interrupt);
        QTemporaryDir work;
        if (sourceExists)
            QVERIFY(FixtureFiles::write(work.filePath("logs/one.log"), "one"));
        const QString archive = work.filePath("logs.zip");
        QVERIFY(pack(work.filePath("logs"), archive, interrupt) != ZIP_ER_OK);
        QVERIFY(!QFile::exists(archive));
        // QDir::Files leaves out the logs folder, so the list is empty in both rows unless packing
        // left a visible file, such as a partial archive under another name, beside the target.
        QCOMPARE(QDir(work.path()).entryList(QDir::Files), QStringList());
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestAttachments)
#include "test_attachments.moc"

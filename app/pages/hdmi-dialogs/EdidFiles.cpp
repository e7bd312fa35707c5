/*
 * Moves EDID images between files and the device. An import picks a path, checks the file against
 * the size the device reports and sends exactly that many bytes; an export picks a path, reads the
 * whole image and then saves it. The controller is used only after a path was chosen with the page
 * still there. Outcomes go back to the caller, and some are also shown in a box here.
 */
#include "pages/hdmi-dialogs/EdidFiles.h"

#include "pages/hdmi-dialogs/DlgEDIDMessageBox.h"
#include "widgets/ModalRun.h"
#include "platform/FileChooser.h"
#include "services/AtomicFileWrite.h"
#include "services/UiText.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdint>

namespace EdidFiles {

namespace {

constexpr auto kBoxContext = "DlgEDIDMessageBox";

QString boxText(const char* key)
{
    return uiText(kBoxContext, key);
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString binFilter()
{
    return QStringLiteral("BIN Files (*.bin)");
}

// Whether the parent outlived the box is not reported, so callers must not use it afterwards;
// those here just return.
void showFailure(QWidget* parent, const QString& title, const QString& message)
{
    auto* box = new DlgEDIDMessageBox(parent);
    box->setFailure(title, message);
    ModalRun::execOnce(box);
}

// The chosen path; empty when the person cancelled or the page was released meanwhile, whose
// device is then left alone.
QString choose(QWidget* parent, const std::function<QString(FileChooser&)>& dialog)
{
    QString path;
    // A false result drops even a path that was chosen, since the page is gone.
    if (!ModalRun::run(parent, [&] { path = dialog(FileChooser::current()); }))
        return {};
    return path;
}

// The device's image, read whole; empty when the size or the read failed.
QByteArray readImage(EdidDialogHelpers::Controller* controller)
{
    std::uint64_t size = 0;
    // A reported size of 0 counts as a failure, which lets an empty array stand for every error.
    if (controller->getEDIDSize(size) != 0 || size == 0)
        return {};
    QByteArray image(static_cast<qsizetype>(size), '\0');
    if (controller->exportEDID(reinterpret_cast<std::uint8_t*>(image.data()), size) != 0)
        return {};
    return image;
}

} // namespace

void showLoadResult(QWidget* parent, bool loaded)
{
    auto* box = new DlgEDIDMessageBox(parent);
    box->setLoadResult(loaded);
    ModalRun::execOnce(box);
}

ImportOutcome importEDIDFile(QWidget* parent, EdidDialogHelpers::Controller* controller)
{
    const QString path = choose(parent, [parent](FileChooser& chooser) {
        return chooser.openFileName(parent, boxText("LAB_IMPORT"), documentsFolder(), binFilter());
    });
    if (path.isEmpty())
        return ImportOutcome::Cancelled;
    const ImportOutcome outcome = loadImageFile(parent, controller, path);
    // The other outcomes get no box here: a short file has already shown its own, and CannotOpen
    // and SizeUnknown are only returned.
    if (outcome == ImportOutcome::Loaded || outcome == ImportOutcome::Refused)
        showLoadResult(parent, outcome == ImportOutcome::Loaded);
    return outcome;
}

ImportOutcome loadImageFile(QWidget* parent, EdidDialogHelpers::Controller* controller, const QString& path,
                            const std::function<void()>& beforeMessage)
{
    // Opening a named pipe waits for a writer, and a device or folder holds no image: only a
    // regular file is opened.
    QFile file(path);
    // isFile is tested first, so open never runs on anything else.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return ImportOutcome::CannotOpen;
    std::uint64_t size = 0;
    if (controller->getEDIDSize(size) != 0)
        return ImportOutcome::SizeUnknown;
    // A short file would leave the rest of the image to chance: refused before anything is sent.
    if (static_cast<std::uint64_t>(file.size()) < size) {
        // Called on this path only, just before the box opens; an empty function is skipped.
        if (beforeMessage)
            beforeMessage();
        showFailure(parent, boxText("LAB_LOAD"), boxText("LAB_LOAD_FAIL_SHORT").arg(file.size()).arg(size));
        return ImportOutcome::TooShort;
    }
    // Only the first size bytes count: if the device reports 256, a 128-byte file was refused
    // above and a 512-byte file gives its first 256.
    QByteArray image = file.read(static_cast<qint64>(size));
    file.close();
    // The read can still fail or the file shrink after the size check, and importEDID is told to
    // expect size bytes.
    if (static_cast<std::uint64_t>(image.size()) != size)
        return ImportOutcome::CannotOpen;
    return controller->importEDID(reinterpret_cast<std::uint8_t*>(image.data()), size) == 0 ? ImportOutcome::Loaded
                                                                                           : ImportOutcome::Refused;
}

// True for the two outcomes in which importEDID was called, whatever the device answered.
bool endsDialog(ImportOutcome outcome)
{
    return outcome == ImportOutcome::Loaded || outcome == ImportOutcome::Refused;
}

ExportOutcome exportEDIDFile(QWidget* parent, EdidDialogHelpers::Controller* controller)
{
    const QString path = choose(parent, [parent](FileChooser& chooser) {
        return chooser.saveFileName(parent, boxText("LAB_EXPORT"), documentsFolder(), binFilter());
    });
    if (path.isEmpty())
        return ExportOutcome::Cancelled;
    const QByteArray image = readImage(controller);
    // The image is tested first, so a failed read leaves an existing file at this path untouched.
    // An empty string from save means success.
    if (!image.isEmpty() && AtomicFileWrite::save(path, image).isEmpty())
        return ExportOutcome::Saved;
    // A failed read and a failed save share this message.
    showFailure(parent, boxText("LAB_EXPORT"), boxText("LAB_EXPORT_FAIL"));
    return ExportOutcome::Failed;
}

} // namespace EdidFiles

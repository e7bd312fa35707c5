/*
 * Packs a folder on the worker thread: run calls startCompress, which opens the archive, registers
 * the cancel callback, adds the entries and closes. Adding a file only notes where its data is;
 * libzip reads and compresses it in zip_close. Interruption is therefore checked in both phases,
 * by the loop in addContents and by the callback, which also emits the progress signal.
 */
#include "online/ZipThread.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <zip.h>

namespace {

Q_LOGGING_CATEGORY(lcZip, "ordwell.online.zip", QtInfoMsg)

constexpr qint64 kProcessingIntervalMs = 1000;

// libzip holds a bare pointer to this state, which lives on startCompress's stack, so the archive
// must be closed or discarded before that method returns.
struct CancelState {
    ZipThread* thread;
    QElapsedTimer sinceProcessing;
};

// Called by libzip while it writes: a non-zero answer stops it.
int cancelRequested(zip_t* /*archive*/, void* data)
{
    auto* state = static_cast<CancelState*>(data);
    if (state->thread->isInterruptionRequested())
        return 1;
    // Calls at 400, 800 and 1200 ms emit once, at 1200, and the count then starts again.
    if (state->sinceProcessing.elapsed() >= kProcessingIntervalMs) {
        state->sinceProcessing.restart();
        emit state->thread->processing();
    }
    return 0;
}

// Every file and folder under the source, by its path inside the archive.
bool addContents(zip_t* archive, const QString& sourceFolder, const ZipThread& thread)
{
    const QDir source(sourceFolder);
    QDirIterator entries(sourceFolder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        if (thread.isInterruptionRequested())
            return false;
        const QFileInfo entry(entries.next());
        const QByteArray name = source.relativeFilePath(entry.filePath()).toUtf8();
        if (entry.isDir() && !entry.isSymLink()) {
            if (zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8) < 0)
                return false;
            continue;
        }
        zip_source_t* file = zip_source_file(archive, QFile::encodeName(entry.filePath()).constData(), 0, -1);
        if (!file || zip_file_add(archive, name.constData(), file, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // libzip takes over the source only when the add succeeds, so after a failure it is
            // still ours to free; a null source is ignored.
            zip_source_free(file);
            return false;
        }
    }
    return true;
}

}  // namespace

ZipThread::ZipThread(QString sourceFolder, QString archivePath, QObject* parent)
    : QThread(parent)
    , m_sourceFolder(std::move(sourceFolder))
    , m_archivePath(std::move(archivePath))
{
}

// run uses this object's members, so they must outlive it.
ZipThread::~ZipThread()
{
    requestInterruption();
    quit();
    wait();
}

void ZipThread::run()
{
    m_result = startCompress();
    qCDebug(lcZip) << "[ZipThread] done" << m_result;
}

int ZipThread::startCompress()
{
    qCDebug(lcZip) << "[ZipThread] packing" << m_sourceFolder << "into" << m_archivePath;
    if (!QFileInfo(m_sourceFolder).isDir())
        return ZIP_ER_NOENT;
    int error = ZIP_ER_OK;
    zip_t* archive = zip_open(QFile::encodeName(m_archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return error;
    CancelState state{this, {}};
    state.sinceProcessing.start();
    zip_register_cancel_callback_with_state(archive, &cancelRequested, nullptr, &state);
    // libzip writes into a temporary file and renames it only at a successful close.
    if (!addContents(archive, m_sourceFolder, *this) || isInterruptionRequested()) {
        // An entry that could not be added ends with this same code.
        zip_discard(archive);
        return ZIP_ER_CANCELLED;
    }
    if (zip_close(archive) < 0) {
        // The code is read first because discarding frees the archive together with its error. A
        // failed close leaves the archive open, hence the discard.
        const int closeError = zip_error_code_zip(zip_get_error(archive));
        zip_discard(archive);
        return closeError;
    }
    return ZIP_ER_OK;
}

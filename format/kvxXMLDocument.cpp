#include "format/kvxXML.h"
#include "format/kvxMessages.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>

#include <limits>
#include <memory>

namespace {

constexpr qint64 kCopyChunk = 64 * 1024;

QString nativeName(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

} // namespace

TkvxXMLDocument::TkvxXMLDocument() : m_root(new TkvxXMLItem) {}

TkvxXMLDocument::~TkvxXMLDocument()
{
    DeleteTempFile();
    delete m_root;
}

void TkvxXMLDocument::Clear()
{
    m_root->Clear();
    DeleteTempFile();
}

void TkvxXMLDocument::LoadFromStream(QIODevice *stream, bool allowPartialLoad)
{
    // Reading again from the stream the document keeps must not free it first.
    std::unique_ptr<QIODevice> ownedStream;
    if (stream == m_tempStream && m_ownsTempStream) {
        ownedStream.reset(stream);
        m_tempStream = nullptr;
        m_ownsTempStream = false;
    }
    DeleteTempFile();
    m_root->Clear();
    m_root->Offset = 0;
    // A fresh root: a named element would be taken for a lazy one being reloaded.
    m_root->Name.clear();
    m_root->Text.clear();
    m_root->Unloadable = false;
    m_root->Loaded = true;
    OldVersion = false;
    CutOff = {};

    TkvxXMLReader reader(stream);
    reader.ReadHeader();
    OldVersion = reader.OldFormat;
    if (allowPartialLoad) {
        // Kept before the root is read, so that what was read before an error
        // can still be loaded lazily.
        m_tempStream = stream;
        m_ownsTempStream = ownedStream != nullptr;
        ownedStream.release();
        m_oldFormatEnd = OldVersion ? std::numeric_limits<qint64>::max() : 0;
    }
    reader.ReadRootItem(m_root, !allowPartialLoad);
    CutOff = reader.CutOff();
}

void TkvxXMLDocument::SaveToStream(QIODevice *stream)
{
    TkvxXMLWriter writer(stream);
    writer.AutoIndent = AutoIndent;
    writer.TempStream = m_tempStream;
    writer.OldFormatEnd = m_oldFormatEnd;
    writer.WriteHeader();
    writer.WriteRootItem(m_root);
}

void TkvxXMLDocument::LoadFromFile(const QString &fileName)
{
    auto *file = new QFile(fileName);
    if (!file->open(QIODevice::ReadOnly)) {
        const QString error = file->errorString();
        delete file;
        throw EKvxException(kvxMessage("xrCantOpenFile", "Cannot open file \"%1\". %2", {nativeName(fileName), error}));
    }
    try {
        LoadFromStream(file, true);
    } catch (...) {
        if (m_tempStream == file)
            m_ownsTempStream = true;
        else
            delete file;
        throw;
    }
    m_ownsTempStream = true;
}

void TkvxXMLDocument::SaveToFile(const QString &fileName)
{
    // Written beside the target and renamed over it only when complete, so a
    // failure leaves the old file as it was.
    QSaveFile file(fileName);
    // Unbuffered, so that a short write (a full disk) shows at the write
    // itself: a buffered flush at commit can miss it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EKvxException(kvxMessage("xrCantCreateFile", "Cannot create file \"%1\". %2", {nativeName(fileName), file.errorString()}));
    SaveToStream(&file);
    if (!file.commit())
        throw EKvxException(kvxMessage("xrCantWriteFile", "Cannot write file \"%1\". %2", {nativeName(fileName), file.errorString()}));

    DeleteTempFile();
    // Lazy elements are read from the new file from now on.
    LoadFromFile(fileName);
}

void TkvxXMLDocument::LoadItem(TkvxXMLItem *item)
{
    if (!item || !item->Unloadable || item->Loaded || !m_tempStream)
        return;
    try {
        TkvxXMLReader reader(m_tempStream);
        reader.OldFormat = item->Offset < m_oldFormatEnd;
        reader.SetPosition(item->Offset);
        if (!reader.ReadRootItem(item, true))
            throw TkvxInvalidXMLException();
    } catch (...) {
        item->Clear();   // stays out of memory rather than half-read
        throw;
    }
    item->Loaded = true;
}

void TkvxXMLDocument::UnloadItem(TkvxXMLItem *item)
{
    if (!item || !item->Unloadable || !item->Loaded)
        return;
    if (!m_tempFileCreated)
        CreateTempFile();

    // Gathered apart first: the writer may read lazy descendants back from the
    // very swap file the element goes to.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    TkvxXMLWriter writer(&bytes);
    writer.TempStream = m_tempStream;
    writer.OldFormatEnd = m_oldFormatEnd;
    writer.WriteRootItem(item);

    const qint64 offset = m_tempStream->size();
    if (!m_tempStream->seek(offset) || m_tempStream->write(bytes.data()) != bytes.size())
        throw EKvxException(kvxMessage("xrCantWriteFile", "Cannot write file \"%1\". %2", {nativeName(m_tempFile), m_tempStream->errorString()}));
    item->Offset = offset;
    item->Clear();
}

void TkvxXMLDocument::CreateTempFile()
{
    const QString folder = !TempDir.isEmpty() && QDir(TempDir).exists() ? TempDir : QDir::tempPath();
    auto *swap = new QTemporaryFile(QDir(folder).filePath(QStringLiteral("kvXXXXXX")));
    swap->setAutoRemove(true);
    if (!swap->open()) {
        const QString error = swap->errorString();
        delete swap;
        throw EKvxException(kvxMessage("xrCantCreateFile", "Cannot create file \"%1\". %2", {nativeName(folder), error}));
    }
    try {
        CopySourceInto(swap);
    } catch (...) {
        delete swap;
        throw;
    }
    if (m_ownsTempStream)
        delete m_tempStream;
    m_tempStream = swap;
    m_ownsTempStream = true;
    m_tempFile = swap->fileName();
    m_tempFileCreated = true;
}

// Lazy elements still out of memory point into the loaded stream; the swap
// file starts as its copy so that their positions stay valid there.
void TkvxXMLDocument::CopySourceInto(QFile *swap)
{
    if (!m_tempStream || m_tempStream->isSequential()) {
        m_oldFormatEnd = 0;
        return;
    }
    QIODevice *source = m_tempStream;
    if (!source->seek(0))
        throw EKvxException(kvxMessage("xrStreamSeek", "Stream seek error: %1", {source->errorString()}));
    QByteArray chunk(kCopyChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 count = source->read(chunk.data(), kCopyChunk);
        if (count < 0)
            throw EKvxException(kvxMessage("xrStreamRead", "Stream read error: %1", {source->errorString()}));
        if (count == 0)
            break;
        if (swap->write(chunk.constData(), count) != count)
            throw EKvxException(kvxMessage("xrCantWriteFile", "Cannot write file \"%1\". %2", {nativeName(swap->fileName()), swap->errorString()}));
    }
    if (!swap->flush())
        throw EKvxException(kvxMessage("xrCantWriteFile", "Cannot write file \"%1\". %2", {nativeName(swap->fileName()), swap->errorString()}));
    m_oldFormatEnd = qMin(m_oldFormatEnd, swap->size());
}

void TkvxXMLDocument::DeleteTempFile()
{
    if (m_ownsTempStream)
        delete m_tempStream;   // a swap file removes itself from the disk
    m_tempStream = nullptr;
    m_ownsTempStream = false;
    m_oldFormatEnd = 0;
    m_tempFile.clear();
    m_tempFileCreated = false;
}

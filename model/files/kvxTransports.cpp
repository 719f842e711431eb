/*
 * Keeps a process-wide list of transports: registering constructors add themselves to it and their
 * destructors remove them again. A replaceable factory supplies dialog transports. The file
 * transport resolves a name against BasePath and opens a QFile for reading or a QSaveFile for
 * writing. It owns that stream until FreeStream commits it or DiscardStream cancels it. Filter
 * clones copy a source's settings without joining the list.
 */
#include "model/files/kvxTransports.h"
#include "format/kvxMessages.h"

#include "format/kvxException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// Function-local statics are built on first use, so transports constructed during static
// initialisation can register whatever the initialisation order across files.
QList<TkvxCustomIOTransport *> &registry()
{
    static QList<TkvxCustomIOTransport *> list;
    return list;
}

TkvxTransportFactory &dialogClass()
{
    static TkvxTransportFactory factory;
    return factory;
}
}

const QList<TkvxCustomIOTransport *> &kvxIOTransports()
{
    return registry();
}

TkvxCustomIOTransport::TkvxCustomIOTransport() : m_registered(true)
{
    registry().append(this);
}

TkvxCustomIOTransport::TkvxCustomIOTransport(NoRegister) {}

// Only transports that joined the list remove themselves; NoRegister instances keep m_registered
// false.
TkvxCustomIOTransport::~TkvxCustomIOTransport()
{
    if (m_registered)
        registry().removeOne(this);
}

// AssignSharedProperties runs last, so an override already sees the copied filter fields,
// CreatedFrom and ClonedFrom.
std::unique_ptr<TkvxCustomIOTransport> TkvxCustomIOTransport::CreateFilterClone(TkvxFilterVisibilityState createdFrom) const
{
    std::unique_ptr<TkvxCustomIOTransport> clone = CreateNoRegisterInstance();
    clone->CreatedFrom = createdFrom;
    clone->AssignFilter(*this);
    clone->ClonedFrom = this;
    clone->AssignSharedProperties(*this);
    return clone;
}

// BasePath, FilterString, FilterAccess and CreatedFrom are not copied; the target keeps its own
// values of those.
void TkvxCustomIOTransport::AssignFilter(const TkvxCustomIOTransport &s)
{
    Report = s.Report;
    ShowDialog = s.ShowDialog;
    OverwritePrompt = s.OverwritePrompt;
    DefaultPath = s.DefaultPath;
    FileName = s.FileName;
    DefaultExt = s.DefaultExt;
    ExtDescriptionText = s.ExtDescriptionText;
}

TkvxIOTransportFile::~TkvxIOTransportFile() = default;

std::unique_ptr<TkvxCustomIOTransport> TkvxIOTransportFile::CreateNoRegisterInstance() const
{
    return std::make_unique<TkvxIOTransportFile>(NoRegister{});
}

// Backslashes become slashes before the absolute test, and cleanPath folds "..": the relative name
// "sub/../r.kvx" with BasePath "base\\dir" gives "base/dir/r.kvx".
QString TkvxIOTransportFile::ResolvePath(const QString &fileName) const
{
    QString name = fileName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(name) || BasePath.isEmpty())
        return QDir::cleanPath(name);
    QString base = BasePath;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(base + QLatin1Char('/') + name);
}

QIODevice *TkvxIOTransportFile::GetStream(const QString &fileName)
{
    // An empty argument falls back to FileName; a name that is blank after trimming throws before
    // any file is opened.
    const QString given = fileName.isEmpty() ? FileName : fileName;
    const QString path = ResolvePath(given);
    const QFileInfo info(path);
    if (given.trimmed().isEmpty() || info.fileName().isEmpty())
        throw EKvxException(kvxMessage("xrBadPath", "Unable to parse path : \"%1\" to Nodes", {given}));
    // PathNodes then holds the folders of the absolute path: "/home/u/r.kvx" gives "home" and "u".
    m_nodes = info.absolutePath().split(QLatin1Char('/'), Qt::SkipEmptyParts);

    if (FilterAccess == faWrite) {
        // Missing folders are created first; mkpath's result is not checked, so a folder that
        // cannot be made shows up as the open failure below.
        QDir().mkpath(info.absolutePath());
        auto file = std::make_unique<QSaveFile>(path);
        // Unbuffered, so that a short write (a full disk) shows at the write
        // itself: a buffered flush at commit can miss it.
        if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            throw EKvxException(kvxMessage("xrCantCreateFile", "Cannot create file \"%1\". %2", {QDir::toNativeSeparators(path), file->errorString()}));
        m_stream = std::move(file);
    } else {
        auto file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::ReadOnly))
            throw EKvxException(kvxMessage("xrCantOpenFile", "Cannot open file \"%1\". %2", {QDir::toNativeSeparators(path), file->errorString()}));
        m_stream = std::move(file);
    }
    return m_stream.get();
}

void TkvxIOTransportFile::FreeStream(QIODevice *stream)
{
    // A stream this transport did not hand out, or one already freed, is ignored.
    if (stream != m_stream.get())
        return;
    // Ownership moves to a local before commit, so the device is destroyed and m_stream is empty
    // even when commit throws.
    std::unique_ptr<QIODevice> owned = std::move(m_stream);
    if (auto *save = qobject_cast<QSaveFile *>(owned.get())) {
        if (!save->commit())
            throw EKvxException(kvxMessage("xrCantWriteFile", "Cannot write file \"%1\". %2",
                                               {QDir::toNativeSeparators(save->fileName()), save->errorString()}));
    }
}

void TkvxIOTransportFile::DiscardStream(QIODevice *stream)
{
    if (stream != m_stream.get())
        return;
    // After cancelWriting, destroying the QSaveFile leaves the target as it was.
    if (auto *save = qobject_cast<QSaveFile *>(m_stream.get()))
        save->cancelWriting();
    m_stream.reset();
}

void kvxSetDialogTransportClass(TkvxTransportFactory factory)
{
    dialogClass() = std::move(factory);
}

std::unique_ptr<TkvxCustomIOTransport> kvxCreateDialogTransport()
{
    // Without a factory set there is no dialog transport and callers get null.
    return dialogClass() ? dialogClass()() : nullptr;
}

std::unique_ptr<TkvxCustomIOTransport> kvxCreateDefaultTransport()
{
    // Made unregistered, so it never appears in kvxIOTransports().
    return std::make_unique<TkvxIOTransportFile>(TkvxCustomIOTransport::NoRegister{});
}

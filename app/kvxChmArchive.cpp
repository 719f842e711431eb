/*
 * Provides read access to one compiled-HTML file through a single chmlib handle. Open and Close
 * manage the handle and the remembered file name, and Open must succeed before any other call
 * returns data. Exists and Read resolve a path, adding a leading slash if needed, and Read copies
 * the object into a byte array with a size cap. DefaultTopic parses the "#SYSTEM" records and
 * falls back to probing common start pages.
 */
#include "app/kvxChmArchive.h"

#include <QFile>
#include <QtEndian>

#include <chm_lib.h>

namespace {

// Bigger files are not help pages; refusing them keeps a damaged size field
// from asking for gigabytes.
constexpr LONGUINT64 kMaxObjectSize = 64 * 1024 * 1024;

// For example, "index.htm" becomes "/index.htm", encoded as UTF-8 for chmlib.
QByteArray ArchivePath(const QString &path)
{
    QString p = path;
    if (!p.startsWith(QLatin1Char('/')))
        p.prepend(QLatin1Char('/'));
    return p.toUtf8();
}

}

TkvxChmArchive::~TkvxChmArchive()
{
    Close();
}

bool TkvxChmArchive::Open(const QString &fileName)
{
    // Any earlier handle is released first. A failed open leaves the archive closed with an empty
    // file name.
    Close();
    m_file = chm_open(QFile::encodeName(fileName).constData());
    if (m_file)
        m_fileName = fileName;
    return m_file != nullptr;
}

void TkvxChmArchive::Close()
{
    if (m_file)
        chm_close(m_file);
    m_file = nullptr;
    m_fileName.clear();
}

bool TkvxChmArchive::Exists(const QString &path) const
{
    if (!m_file)
        return false;
    const QByteArray name = ArchivePath(path);
    // Paths of CHM_MAX_PATHLEN bytes or more are refused before chmlib sees them.
    if (name.size() >= CHM_MAX_PATHLEN)
        return false;
    chmUnitInfo info{};
    return chm_resolve_object(m_file, name.constData(), &info) == CHM_RESOLVE_SUCCESS;
}

QByteArray TkvxChmArchive::Read(const QString &path) const
{
    if (!m_file)
        return {};
    const QByteArray name = ArchivePath(path);
    if (name.size() >= CHM_MAX_PATHLEN)
        return {};
    chmUnitInfo info{};
    if (chm_resolve_object(m_file, name.constData(), &info) != CHM_RESOLVE_SUCCESS
        || info.length > kMaxObjectSize)
        return {};
    // An object of length zero returns an empty array, which callers cannot tell apart from an
    // absent one.
    QByteArray data(qsizetype(info.length), Qt::Uninitialized);
    if (info.length == 0)
        return data;
    const LONGINT64 got = chm_retrieve_object(m_file, &info,
                                              reinterpret_cast<unsigned char *>(data.data()),
                                              0, LONGINT64(info.length));
    // A failed or empty retrieval gives an empty result; a short read is trimmed to the bytes
    // actually read.
    if (got <= 0)
        return {};
    data.truncate(qsizetype(got));
    return data;
}

QString TkvxChmArchive::DefaultTopic() const
{
    // "#SYSTEM": a version, then records of a 16-bit code, a 16-bit length and
    // the data; code 2 holds the default topic as a zero-terminated string.
    const QByteArray system = Read(QStringLiteral("/#SYSTEM"));
    // Reading starts at offset 4, past the version. For example, a record with code 2 and length
    // 10 yields its 10 bytes, cut at the first NUL.
    qsizetype pos = 4;
    while (pos + 4 <= system.size()) {
        const quint16 code = qFromLittleEndian<quint16>(system.constData() + pos);
        const quint16 length = qFromLittleEndian<quint16>(system.constData() + pos + 2);
        pos += 4;
        // A record that runs past the end of the data stops the scan, and the start-page probe
        // below takes over.
        if (pos + length > system.size())
            break;
        if (code == 2) {
            QByteArray topic = system.mid(pos, length);
            const qsizetype nul = topic.indexOf('\0');
            if (nul >= 0)
                topic.truncate(nul);
            if (!topic.isEmpty())
                return QString::fromUtf8(topic);
        }
        pos += length;
    }
    for (const char *page : {"/index.htm", "/index.html", "/default.htm", "/default.html"}) {
        if (Exists(QLatin1String(page)))
            return QLatin1String(page).mid(1);
    }
    return {};
}

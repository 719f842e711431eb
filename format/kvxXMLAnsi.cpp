/*
 * Converts between QString and the CP936 code page through iconv, with one converter pair per
 * thread. Pure ASCII takes a Latin-1 shortcut in both directions, and a character the other side
 * cannot hold becomes a question mark.
 */
#include "format/kvxXML.h"

#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace {

constexpr const char *kAnsiCodePage = "CP936";
constexpr char kDefaultChar = '?';
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr const char *kUtf16 = "UTF-16LE";
constexpr const char *kUtf32 = "UTF-32LE";
#else
constexpr const char *kUtf16 = "UTF-16BE";
constexpr const char *kUtf32 = "UTF-32BE";
#endif   // what the system puts for a character the code page lacks

// One converter pair per thread: an iconv handle keeps shift state and must not
// be shared between threads.
class AnsiConverter
{
public:
    // A handle that iconv_open could not create stays at its error value, and the conversions then
    // fall back to Latin-1.
    AnsiConverter()
        : m_toAnsi(iconv_open(kAnsiCodePage, kUtf32)),
          m_fromAnsi(iconv_open(kUtf16, kAnsiCodePage))
    {
    }
    ~AnsiConverter()
    {
        if (valid(m_toAnsi))
            iconv_close(m_toAnsi);
        if (valid(m_fromAnsi))
            iconv_close(m_fromAnsi);
    }
    AnsiConverter(const AnsiConverter &) = delete;
    AnsiConverter &operator=(const AnsiConverter &) = delete;

    QByteArray toAnsi(const QString &text);
    QString fromAnsi(const QByteArray &bytes);

private:
    static bool valid(iconv_t cd) { return cd != iconv_t(-1); }

    iconv_t m_toAnsi;
    iconv_t m_fromAnsi;
};

AnsiConverter &converter()
{
    // Created on first use in each thread and closed when that thread ends.
    thread_local AnsiConverter instance;
    return instance;
}

bool isAscii(const char *p, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    }
    return true;
}

QByteArray AnsiConverter::toAnsi(const QString &text)
{
    if (!valid(m_toAnsi))
        return text.toLatin1();
    // UTF-32 gives each code point exactly four bytes, so the loop can skip one unconvertible
    // character by stepping four bytes, a surrogate pair included.
    const QList<uint> ucs4 = text.toUcs4();
    QByteArray out(ucs4.size() * 4 + 4, Qt::Uninitialized);
    char *in = reinterpret_cast<char *>(const_cast<uint *>(ucs4.constData()));
    size_t inLeft = size_t(ucs4.size()) * 4;
    char *dst = out.data();
    size_t outLeft = size_t(out.size());
    // Clears any shift state the reused handle may keep from an earlier call on this thread.
    iconv(m_toAnsi, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        if (iconv(m_toAnsi, &in, &inLeft, &dst, &outLeft) != size_t(-1))
            break;
        // Invalid or incomplete input becomes one question mark. Any other error ends the
        // conversion with what was written so far.
        if (errno != EILSEQ && errno != EINVAL)
            break;
        *dst++ = kDefaultChar;
        --outLeft;
        in += 4;
        inLeft -= 4;
    }
    // Writes any closing shift sequence, then the output is cut to what was written.
    iconv(m_toAnsi, nullptr, nullptr, &dst, &outLeft);
    out.truncate(dst - out.data());
    return out;
}

QString AnsiConverter::fromAnsi(const QByteArray &bytes)
{
    if (!valid(m_fromAnsi))
        return QString::fromLatin1(bytes);
    // Every byte or byte pair of the code page gives at most one UTF-16 unit.
    QString out(bytes.size() + 1, Qt::Uninitialized);
    char *in = const_cast<char *>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    char *dst = reinterpret_cast<char *>(out.data());
    size_t outLeft = size_t(out.size()) * 2;
    iconv(m_fromAnsi, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        // A byte that cannot be decoded gives one question mark and is skipped alone, so decoding
        // resumes at the next byte.
        if (iconv(m_fromAnsi, &in, &inLeft, &dst, &outLeft) != size_t(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;
        const char16_t replacement = kDefaultChar;
        memcpy(dst, &replacement, 2);
        dst += 2;
        outLeft -= 2;
        ++in;
        --inLeft;
    }
    out.truncate((dst - reinterpret_cast<char *>(out.data())) / 2);
    return out;
}

} // namespace

QByteArray kvxToAnsi(const QString &text)
{
    bool ascii = true;
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    return ascii ? text.toLatin1() : converter().toAnsi(text);
}

QString kvxFromAnsi(const QByteArray &bytes)
{
    // ASCII bytes read the same in Latin-1, so iconv is needed only when some byte is 0x80 or
    // above.
    if (isAscii(bytes.constData(), bytes.size()))
        return QString::fromLatin1(bytes);
    return converter().fromAnsi(bytes);
}

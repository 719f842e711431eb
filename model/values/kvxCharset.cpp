#include "model/values/kvxCharset.h"

#include "format/kvxXML.h"

#include <QtEndian>

#include <cerrno>
#include <iconv.h>

namespace {

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr const char *kUtf16 = "UTF-16LE";
#else
constexpr const char *kUtf16 = "UTF-16BE";
#endif

// The code page of a character set; none for the system's own one.
const char *codePage(int charset)
{
    switch (charset) {
    case 0: return "CP1252";        // ANSI
    case 2: return "ISO-8859-1";    // symbol fonts keep their byte values
    case 77: return "MACINTOSH";
    case 128: return "CP932";       // Shift-JIS
    case 129: return "CP949";       // Hangul
    case 130: return "JOHAB";
    case 134: return "CP936";       // GB2312
    case 136: return "CP950";       // Big5
    case 161: return "CP1253";
    case 162: return "CP1254";
    case 163: return "CP1258";
    case 177: return "CP1255";
    case 178: return "CP1256";
    case 186: return "CP1257";
    case 204: return "CP1251";
    case 222: return "CP874";
    case 238: return "CP1250";
    case 255: return "CP437";       // OEM
    default: return nullptr;
    }
}

class Iconv
{
public:
    Iconv(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Iconv()
    {
        if (IsValid())
            iconv_close(m_cd);
    }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;
    bool IsValid() const { return m_cd != iconv_t(-1); }

    // Converts as much of the input as possible; answers how many bytes were
    // taken. Less than all means the next bytes do not convert.
    size_t Convert(const char *in, size_t size, QByteArray &out)
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char buf[256];
        char *src = const_cast<char *>(in);
        size_t inLeft = size;
        while (inLeft > 0) {
            char *dst = buf;
            size_t outLeft = sizeof buf;
            const size_t r = iconv(m_cd, &src, &inLeft, &dst, &outLeft);
            out.append(buf, qsizetype(dst - buf));
            if (r == size_t(-1) && errno != E2BIG)
                break;
        }
        return size - inLeft;
    }

private:
    iconv_t m_cd;
};

} // namespace

QByteArray kvxUnicodeToCharset(const QString &text, int charset)
{
    const char *page = codePage(charset);
    if (!page)
        return kvxToAnsi(text);
    Iconv conv(page, "UTF-32LE");
    if (!conv.IsValid())
        return kvxToAnsi(text);
    QByteArray out;
    // One character at a time, so that a missing one becomes "?" alone.
    for (char32_t ch : text.toUcs4()) {
        const quint32 le = qToLittleEndian(quint32(ch));
        QByteArray one;
        if (conv.Convert(reinterpret_cast<const char *>(&le), sizeof le, one) == sizeof le && !one.isEmpty())
            out += one;
        else
            out += '?';
    }
    return out;
}

QString kvxCharsetToUnicode(const QByteArray &bytes, int charset)
{
    const char *page = codePage(charset);
    if (!page)
        return kvxFromAnsi(bytes);
    Iconv conv(kUtf16, page);
    if (!conv.IsValid())
        return kvxFromAnsi(bytes);
    QString out;
    size_t done = 0;
    const size_t size = size_t(bytes.size());
    // A byte that does not convert becomes "?" and the rest is tried again.
    while (done < size) {
        QByteArray utf16;
        done += conv.Convert(bytes.constData() + done, size - done, utf16);
        out += QString::fromUtf16(reinterpret_cast<const char16_t *>(utf16.constData()), utf16.size() / 2);
        if (done < size) {
            out += QLatin1Char('?');
            ++done;
        }
    }
    return out;
}

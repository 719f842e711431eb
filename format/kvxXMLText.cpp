/*
 * Converts between plain strings and the escaped form kept in attribute text, and turns variants
 * into attribute values. EncodeXMLText writes the characters that would break a quoted value as
 * decimal references. DecodeXMLText accepts those references and four named entities, and leaves
 * any other '&' as it is. VariantToXMLText formats numbers with the system locale and dates in its
 * short format, and encodes strings.
 */
#include "format/kvxXML.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <iterator>

namespace {

// Attribute values shorter than this keep code 0 as a reference; longer ones
// turn it into a space.
constexpr qsizetype kZeroAsSpaceLength = 32;

// Zero, line breaks, the quote and the markup characters all become decimal references, except
// zero in long texts.
bool needsEncoding(char16_t c)
{
    return c == 0 || c == u'\n' || c == u'\r' || c == u'"' || c == u'&' || c == u'<' || c == u'>';
}

// Written for every quote and line break of a text, so without a temporary.
void appendReference(QString &out, int code)
{
    QChar reference[12];
    // Digits are written backwards from the end of the array, so 34 gives "&#34;"; the array has
    // room for '&', '#', nine digits and ';'.
    qsizetype start = std::size(reference) - 1;
    reference[start] = u';';
    do {
        reference[--start] = QChar(char16_t(u'0' + code % 10));
        code /= 10;
    } while (code > 0);
    reference[--start] = u'#';
    reference[--start] = u'&';
    out.append(reference + start, qsizetype(std::size(reference)) - start);
}

// Reads the decimal reference that starts at from (just after "&#"); it must be
// digits closed by ';'. Returns the index of the ';' or -1.
qsizetype parseReference(QStringView text, qsizetype from, char32_t &code)
{
    qsizetype i = from;
    quint64 value = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
        value = value * 10 + (text[i].unicode() - u'0');
        // Stopping above the last code point also keeps a long run of digits from overflowing the
        // value.
        if (value > 0x10FFFF)
            return -1;
        ++i;
    }
    // No digits or no closing ';' means this is not a reference.
    if (i == from || i >= text.size() || text[i] != u';')
        return -1;
    code = char32_t(value);
    return i;
}

QLocale userLocale()
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QString EncodeXMLText(const QString &text)
{
    const QStringView view(text);
    qsizetype first = 0;
    while (first < view.size() && !needsEncoding(view[first].unicode()))
        ++first;
    // Text with nothing to encode is returned unchanged, without building a copy.
    if (first == view.size())
        return text;

    // This is decided on the whole text: in a 32-character value code 0 becomes a space, and in a
    // 31-character one it becomes "&#0;".
    const bool zeroAsSpace = view.size() >= kZeroAsSpaceLength;
    QString out;
    out.reserve(view.size() + view.size() / 4 + 16);
    qsizetype plain = 0;   // start of the text not yet copied
    for (qsizetype i = first; i < view.size(); ++i) {
        const char16_t c = view[i].unicode();
        if (!needsEncoding(c))
            continue;
        out += view.sliced(plain, i - plain);
        plain = i + 1;
        if (c == 0 && zeroAsSpace) {
            out += u' ';
        } else if (c == u'&' && view.sliced(i + 1).startsWith(u"quot;")) {
            // An already encoded quote stays one quote.
            appendReference(out, u'"');
            // This skips "quot;" so those characters are not copied: "&quot;" becomes "&#34;"
            // rather than "&#38;quot;".
            i += 5;
            plain = i + 1;
        } else {
            appendReference(out, c);
        }
    }
    out += view.sliced(plain);
    return out;
}

QString DecodeXMLText(const QString &text)
{
    const QStringView view(text);
    qsizetype amp = view.indexOf(u'&');
    if (amp < 0)
        return text;

    static constexpr struct { QStringView entity; char16_t c; } entities[] = {
        { u"&quot;", u'"' }, { u"&amp;", u'&' }, { u"&lt;", u'<' }, { u"&gt;", u'>' },
    };

    QString out;
    out.reserve(view.size());
    out += view.first(amp);
    const qsizetype n = view.size();
    qsizetype i = amp;
    while (i < n) {
        const QChar c = view[i];
        // A lone '&' at the end of the text is copied as it is.
        if (c != u'&' || i == n - 1) {
            out += c;
            ++i;
            continue;
        }
        // At least three characters must follow: '#', one digit and ';'.
        if (n - i - 1 >= 3 && view[i + 1] == u'#') {
            char32_t code = 0;
            const qsizetype semicolon = parseReference(view, i + 2, code);
            if (semicolon < 0) {
                // Not a decimal reference: keep the text as it is.
                out += c;
                ++i;
                continue;
            }
            // Codes beyond the 16-bit range are written as a surrogate pair.
            if (QChar::requiresSurrogates(code)) {
                out += QChar(QChar::highSurrogate(code));
                out += QChar(QChar::lowSurrogate(code));
            } else {
                out += QChar(char16_t(code));
            }
            i = semicolon + 1;
            continue;
        }
        bool replaced = false;
        for (const auto &e : entities) {
            if (view.sliced(i).startsWith(e.entity)) {
                out += QChar(e.c);
                i += e.entity.size();
                replaced = true;
                break;
            }
        }
        // An '&' that starts no known entity, such as "&nbsp;", is kept.
        if (!replaced) {
            out += c;
            ++i;
        }
    }
    return out;
}

QString VariantToXMLText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
    case QMetaType::Char:
        // Signed and unsigned kinds go through 64-bit values, so each value in them fits.
        return QString::number(value.toLongLong());
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        return QString::number(value.toULongLong());
    case QMetaType::Float:
        // Seven or fifteen significant digits with no group separators, and the decimal mark of
        // the system locale.
        return userLocale().toString(value.toFloat(), 'g', 7);
    case QMetaType::Double:
        return userLocale().toString(value.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return QLocale::system().toString(value.toDate(), QLocale::ShortFormat);
    case QMetaType::QDateTime:
        // Only the date part of a date and time is written.
        return QLocale::system().toString(value.toDateTime().date(), QLocale::ShortFormat);
    case QMetaType::QString:
    case QMetaType::QChar:
        return EncodeXMLText(value.toString());
    case QMetaType::QByteArray:
        return EncodeXMLText(kvxFromAnsi(value.toByteArray()));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        // Any other type gives an empty string.
        return QString();
    }
}

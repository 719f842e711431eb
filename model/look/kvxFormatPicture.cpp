/*
 * Formats numbers through pictures built from "0", "#", ".", "," and an exponent. The picture
 * splits at unquoted semicolons into sections, and each section becomes a token list. TPicture
 * derives placeholder counts from that list, and Render then lays the value's decimal digits onto
 * the tokens. kvxFormatFloat picks the zero, negative or positive section for the value.
 */
#include "model/look/kvxFormatData.h"

#include "model/values/kvxFloatText.h"
#include "model/values/kvxDecimalDigits.h"

#include <QStringList>

#include <cmath>

namespace {

enum class TTok { Zero, Hash, Point, Comma, Exp, Literal };

struct TToken {
    TTok Kind;
    QString Text;          // literal text, or the exponent letter
    bool ExpSign = false;  // "E+": always a sign
    // ExpDigits counts the zeros after the exponent sign, at most four.
    int ExpDigits = 0;
};

// Semicolons inside quotes stay in the section, and the quotes themselves are kept for tokenize. A
// picture without semicolons, even an empty one, gives one section, and "0;(0)" gives "0" and
// "(0)".
QStringList splitSections(const QString &picture)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : picture) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections.append(current);
            current.clear();
            continue;
        }
        current += c;
    }
    sections.append(current);
    return sections;
}

QList<TToken> tokenize(const QString &section)
{
    QList<TToken> tokens;
    bool seenPoint = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = section.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            tokens.append({TTok::Literal, section.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == QLatin1Char('0')) {
            tokens.append({TTok::Zero, {}});
        } else if (c == QLatin1Char('#')) {
            tokens.append({TTok::Hash, {}});
        } else if (c == QLatin1Char('.') && !seenPoint) {
            // Only the first point becomes a Point token; later points match no branch, as the
            // last one excludes '.', and vanish.
            seenPoint = true;
            tokens.append({TTok::Point, {}});
        } else if (c == QLatin1Char(',')) {
            tokens.append({TTok::Comma, {}});
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < section.size()
                   && (section.at(i + 1) == QLatin1Char('+') || section.at(i + 1) == QLatin1Char('-'))) {
            // An E with no sign after it is a literal letter; "E+000" gives three exponent digits.
            TToken t{TTok::Exp, QString(c)};
            t.ExpSign = section.at(i + 1) == QLatin1Char('+');
            i += 2;
            while (i < section.size() && section.at(i) == QLatin1Char('0') && t.ExpDigits < 4) {
                ++t.ExpDigits;
                ++i;
            }
            --i;
            tokens.append(t);
        } else if (c != QLatin1Char('.')) {
            tokens.append({TTok::Literal, QString(c)});
        }
    }
    return tokens;
}

struct TPicture {
    QList<TToken> Tokens;
    int IntPlaces = 0;   // digit placeholders before the point
    int MinInt = 0;      // from the first "0" before the point
    int FracPlaces = 0;
    int MinFrac = 0;     // up to the last "0" after the point
    bool Grouping = false;
    bool Scientific = false;

    // Counting stops at the exponent. For "#,##0.0#" this gives IntPlaces 4, the first zero at 3
    // and so MinInt 1, FracPlaces 2 and MinFrac 1, and the comma turns on grouping.
    explicit TPicture(const QString &section) : Tokens(tokenize(section))
    {
        bool afterPoint = false;
        int firstZero = -1;
        for (const TToken &t : Tokens) {
            if (t.Kind == TTok::Exp) {
                Scientific = true;
                break;
            }
            if (t.Kind == TTok::Point)
                afterPoint = true;
            else if (t.Kind == TTok::Comma)
                Grouping = true;
            else if (t.Kind == TTok::Zero || t.Kind == TTok::Hash) {
                if (afterPoint) {
                    ++FracPlaces;
                    if (t.Kind == TTok::Zero)
                        MinFrac = FracPlaces;
                } else {
                    if (t.Kind == TTok::Zero && firstZero < 0)
                        firstZero = IntPlaces;
                    ++IntPlaces;
                }
            }
        }
        MinInt = firstZero < 0 ? 0 : IntPlaces - firstZero;
    }

    QString Render(double value, bool withSign) const
    {
        TkvxDecimalDigits d(value);
        int exponent = 0;
        // Scientific form keeps IntPlaces + FracPlaces significant digits and moves the point so
        // that IntPlaces digits stand before it, the distance moved becoming the exponent; a zero
        // value keeps exponent 0.
        if (Scientific) {
            if (!d.IsZero()) {
                d.KeepDigits(IntPlaces + FracPlaces);
                exponent = d.Point - IntPlaces;
                d.Point = IntPlaces;
            }
        } else {
            d.RoundToDecimals(FracPlaces);
        }
        QString intDigits = d.IntPart();
        // Missing leading zeros are supplied up to MinInt, and trailing fraction zeros are trimmed
        // down to MinFrac: 1.5 under "0.0#" gives fraction 50, trimmed to 5.
        if (intDigits.size() < MinInt)
            intDigits = intDigits.rightJustified(MinInt, QLatin1Char('0'));
        QString frac = d.FracPart(FracPlaces);
        while (frac.size() > MinFrac && frac.endsWith(QLatin1Char('0')))
            frac.chop(1);

        const QChar thousand = kvxThousandSeparator();
        // extra is how many digits exceed the integer placeholders, and all of them go out at the
        // first placeholder. 12345 under "#,##0" gives extra 1 and prints 12,345; for 5, extra is
        // -3 and only the last placeholder prints a digit.
        const qsizetype extra = intDigits.size() - IntPlaces;
        QString out;
        auto putInt = [&](qsizetype from, qsizetype to) {
            for (qsizetype i = from; i < to; ++i) {
                out += intDigits.at(i);
                const qsizetype rest = intDigits.size() - 1 - i;
                // A separator follows a digit whose count of remaining digits is a multiple of
                // three, grouping from the right.
                if (Grouping && rest > 0 && rest % 3 == 0)
                    out += thousand;
            }
        };
        int intIndex = 0;
        int fracIndex = 0;
        bool afterPoint = false;
        // With no integer placeholders, the digits are written at the point, or at the end when
        // there is no point.
        bool intDone = IntPlaces > 0;
        for (const TToken &t : Tokens) {
            switch (t.Kind) {
            case TTok::Zero:
            case TTok::Hash:
                if (afterPoint) {
                    if (fracIndex < frac.size())
                        out += frac.at(fracIndex);
                    ++fracIndex;
                } else {
                    const qsizetype at = intIndex + extra;
                    if (intIndex == 0 && extra > 0)
                        putInt(0, extra);
                    if (at >= 0)
                        putInt(at, at + 1);
                    ++intIndex;
                }
                break;
            case TTok::Point:
                if (!intDone) {
                    putInt(0, intDigits.size());
                    intDone = true;
                }
                afterPoint = true;
                // The separator appears only with fraction digits, so 3 under "0.##" prints 3.
                if (!frac.isEmpty())
                    out += kvxDecimalSeparator();
                break;
            case TTok::Comma:
                break;
            case TTok::Exp: {
                out += t.Text;
                // A negative exponent always shows "-", "+" appears only for E+, and the digits
                // are padded to ExpDigits.
                if (exponent < 0)
                    out += QLatin1Char('-');
                else if (t.ExpSign)
                    out += QLatin1Char('+');
                out += QString::number(std::abs(exponent)).rightJustified(t.ExpDigits, QLatin1Char('0'));
                break;
            }
            case TTok::Literal:
                out += t.Text;
                break;
            }
        }
        if (!intDone)
            out += intDigits;
        // The sign is judged after rounding, so -0.001 under "0.00" prints 0.00 without a minus.
        const bool zero = intDigits.count(QLatin1Char('0')) == intDigits.size() && frac.count(QLatin1Char('0')) == frac.size();
        if (withSign && value < 0 && !zero)
            out.prepend(QLatin1Char('-'));
        return out;
    }

    bool RoundsToZero(double value) const
    {
        TkvxDecimalDigits d(value);
        // Uses the same rounding as Render; in scientific form only an exact zero counts.
        if (!Scientific)
            d.RoundToDecimals(FracPlaces);
        return d.IsZero();
    }
};

} // namespace

std::optional<QString> kvxFormatFloat(const QString &picture, double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const QStringList sections = splitSections(picture);
    const TPicture positive(sections.at(0));
    // The zero section wins when the value rounds to zero under the positive section, before the
    // sign is checked, so under "0.0;(0.0);0" both 0.04 and -0.04 take the third section.
    if (sections.size() >= 3 && !sections.at(2).isEmpty() && positive.RoundsToZero(value))
        return TPicture(sections.at(2)).Render(0, false);
    // A negative section gets the absolute value with no sign added, so it must carry its own:
    // "0;(0)" shows -5 as (5). An empty negative section falls back to the positive one with a
    // minus.
    if (value < 0 && sections.size() >= 2 && !sections.at(1).isEmpty())
        return TPicture(sections.at(1)).Render(-value, false);
    return positive.Render(value, true);
}

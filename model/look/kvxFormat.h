/*
 * Declares the per-expression format item kept in a typed collection. Its kind chooses the
 * formatter and decides how the picture text is read.
 */
#pragma once

#include "model/tree/kvxCollections.h"
#include "model/tree/kvxPropBuilder.h"

enum TkvxFormatKind { fkText, fkNumeric, fkDateTime, fkBoolean };
KVX_DECLARE_ENUM(TkvxFormatKind)

// How a text object shows the value of one bracketed expression.
class TkvxFormat : public TkvxCollectionItem
{
    KVX_CLASS
public:
    QString DecimalSeparator() const { return m_decimalSeparator; }
    void SetDecimalSeparator(const QString &v) { m_decimalSeparator = v; }
    QString ThousandSeparator() const { return m_thousandSeparator; }
    void SetThousandSeparator(const QString &v) { m_thousandSeparator = v; }
    QString FormatStr() const { return m_formatStr; }
    void SetFormatStr(const QString &v) { m_formatStr = v; }
    TkvxFormatKind Kind() const { return m_kind; }
    void SetKind(TkvxFormatKind v) { m_kind = v; }


private:
    // A one-character value replaces the user's decimal separator in numeric results only; other
    // lengths change nothing.
    QString m_decimalSeparator;
    QString m_thousandSeparator;
    // Read by kind: a number picture or printf-style format, a date-time picture, or, for Boolean,
    // the true text, a comma, then the false text.
    QString m_formatStr;
    TkvxFormatKind m_kind = fkText;
};

using TkvxFormatCollection = TkvxTypedCollection<TkvxFormat>;

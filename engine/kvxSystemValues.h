#pragma once

#include <QDateTime>
#include <QString>

// The values a template can show without data: the date and time of the run
// and the page numbers.
struct TkvxSystemValues {
    QDateTime Now;
    int Page = 1;
    int TotalPages = 1;
    int Line = 1;
};

// The date as the machine's language writes it short.
QString kvxDateText(const QDate &date);

// The text with every expression that names a value above ("DATE", "TIME",
// "PAGE#", "TOTALPAGES#", "LINE#", in any case) replaced by that value; every
// other expression stays as it was written, delimiters included, so the
// preview shows where each field goes.
QString kvxFillSystemValues(const QString &text, const QString &delimiters, const TkvxSystemValues &values);

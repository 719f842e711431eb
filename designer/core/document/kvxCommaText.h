#pragma once

#include <QString>
#include <QStringList>

// Lists kept in the settings store as one line of comma-separated entries:
// an entry holding a blank, a comma, a quote or a control character is
// written in double quotes with inner quotes doubled, so file names with
// blanks and commas come back unchanged.
QString kvxToCommaText(const QStringList &items);
QStringList kvxFromCommaText(const QString &text);

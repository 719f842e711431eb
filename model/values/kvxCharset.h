#pragma once

#include <QByteArray>
#include <QString>

// Text in the single-byte or double-byte code page of a font character set
// (DEFAULT_CHARSET: the system's code page). Characters the code page lacks
// become "?".
QByteArray kvxUnicodeToCharset(const QString &text, int charset);
QString kvxCharsetToUnicode(const QByteArray &bytes, int charset);

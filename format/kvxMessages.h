#pragma once

#include <QString>
#include <QStringList>

// Error texts raised below the string tables (reading and writing files), in
// the user's language: the string tables install a translator before main
// that answers the text of a key with the values put in, or an empty string
// for a key they do not know. Without it the English text given with the key
// is used, its %1, %2 ... filled from the values.
QString kvxMessage(const char *key, const char *english, const QStringList &values = {});
using TkvxMessageTranslator = QString (*)(const char *key, const QStringList &values);
void kvxSetMessageTranslator(TkvxMessageTranslator translator);

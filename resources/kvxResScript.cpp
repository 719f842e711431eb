/*
 * Holds script error messages in a table keyed by name. UpdateFSResources fills the table by
 * passing each name from kvxScriptErrorNames to Get, and kvxScriptErrorText reads one entry back.
 * Before that update runs, every lookup returns an empty QString.
 */
#include "resources/kvxRes.h"

#include <QHash>

namespace {

// The script interpreter reads its messages from here; the program does not
// run scripts, so the texts wait for that subsystem already localized.
QHash<QString, QString> &ScriptErrors()
{
    // This function-local static is built on first use and shared by every caller.
    static QHash<QString, QString> texts;
    return texts;
}

}

QStringList kvxScriptErrorNames()
{
    return {QStringLiteral("SLangNotFound"), QStringLiteral("SInvalidLanguage"),
            QStringLiteral("SIdRedeclared"), QStringLiteral("SUnknownType"),
            QStringLiteral("SIncompatibleTypes"), QStringLiteral("SIdUndeclared"),
            QStringLiteral("SClassRequired"), QStringLiteral("SIndexRequired"),
            QStringLiteral("SStringError"), QStringLiteral("SClassError"),
            QStringLiteral("SArrayRequired"), QStringLiteral("SVarRequired"),
            QStringLiteral("SNotEnoughParams"), QStringLiteral("STooManyParams"),
            QStringLiteral("SLeftCantAssigned"), QStringLiteral("SForError"),
            QStringLiteral("SEventError")};
}

QString kvxScriptErrorText(const QString &name)
{
    return ScriptErrors().value(name);
}

void TkvxResources::UpdateFSResources()
{
    QHash<QString, QString> &texts = ScriptErrors();
    // Running this again overwrites each entry, so a later call refreshes all the texts.
    for (const QString &name : kvxScriptErrorNames())
        texts[name] = Get(name);
}

/*
 * Keeps the process-wide text table. The index maps a key, ignoring case, to a position in values,
 * so a replaced text keeps its place and Get falls back to the key itself. Texts arrive as
 * "key=text" lines or as XML tables whose StrRes items are all read before any is added. Static
 * initializers give the XML reader and the file-message code formatters that fetch their texts
 * from this table.
 */
#include "resources/kvxRes.h"

#include "format/kvxMessages.h"
#include "resources/kvxResPrivate.h"
#include "format/kvxException.h"
#include "format/kvxXML.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

struct TkvxEntry
{
    QString name;
    QString text;
};

// The XML reader tells where a file is broken in the user's language; set
// before main, so that no error of any load goes without it.
QString xmlPositionText(int line, int column)
{
    return kvxFormatText(kvxResources().Get(QStringLiteral("clFilePosition")),
                         {QString::number(line), QString::number(column)});
}
[[maybe_unused]] const bool xmlPositionTextSet = (kvxSetXMLPositionFormatter(&xmlPositionText), true);

// The errors of reading and writing files, in the same way.
QString messageText(const char *key, const QStringList &values)
{
    const QString name = QString::fromLatin1(key);
    const QString text = kvxResources().Get(name);
    // Get returns the key itself when the table lacks it, so a missing entry gives an empty text
    // rather than the bare key.
    return text == name ? QString() : kvxFormatText(text, values);
}
[[maybe_unused]] const bool messageTextSet = (kvxSetMessageTranslator(&messageText), true);

}

TkvxResources::TkvxResources() : d(new Private)
{
    // applicationDirPath needs the application object, so a table made before that object exists
    // lists no languages.
    if (QCoreApplication::instance())
        FindLanguages(QCoreApplication::applicationDirPath());
}

TkvxResources::~TkvxResources()
{
    delete d;
}

QString TkvxResources::Get(const QString &key) const
{
    const auto it = d->index.constFind(TkvxResKey{key});
    QString text = it != d->index.constEnd() ? d->values.at(*it) : key;
    // One leading "!" is dropped, whether from a stored text or from a key that was not found, so
    // "!Open" reads as "Open".
    if (text.startsWith(QLatin1Char('!')))
        text.remove(0, 1);
    return text;
}

QString TkvxResources::Get(int number) const
{
    return Get(QString::number(number));
}

void TkvxResources::Add(const QString &key, const QString &text)
{
    AddW(key, text);
}

void TkvxResources::AddW(const QString &key, const QString &text)
{
    const auto it = d->index.constFind(TkvxResKey{key});
    // An existing key, matched ignoring case, has its text replaced in place; the index keeps the
    // spelling it was first added with.
    if (it != d->index.constEnd()) {
        d->values[*it] = text;
        return;
    }
    d->index.insert(TkvxResKey{key}, int(d->values.size()));
    d->values.append(text);
}

void TkvxResources::AddStrings(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString &line : text.split(lineBreak)) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Only lines with text on both sides of the first "=" are taken. So "a=b=c" adds key "a"
        // with text "b=c", while "=x" and "a=" are skipped.
        if (equals > 0 && equals < line.size() - 1)
            Add(line.left(equals), line.mid(equals + 1));
    }
}

void TkvxResources::AddXML(const QByteArray &utf8)
{
    QByteArray data = utf8;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    LoadFromStream(&buffer);
}

void TkvxResources::LoadFromFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    LoadFromStream(&file);
}

void TkvxResources::LoadFromStream(QIODevice *stream)
{
    TkvxXMLDocument document;
    document.LoadFromStream(stream);
    const TkvxXMLItem *root = document.Root();
    // A root other than Resources adds nothing, but UpdateFSResources still runs.
    if (root->Name == QLatin1String("Resources")) {
        const QString codePage = root->Prop(QStringLiteral("CodePage"));
        bool ok = false;
        const int cp = codePage.toInt(&ok, 10);
        // A CodePage that is not a decimal number throws here, before CP or any text changes.
        if (!ok)
            throw EKvxException(kvxFormatText(kvxResources().Get(QStringLiteral("clNotANumber")), {codePage}));

        // Everything is read before anything is added, so a table adds all or nothing.
        QList<TkvxEntry> entries;
        for (int i = 0; i < root->Count(); ++i) {
            const TkvxXMLItem *item = root->Items(i);
            if (item->Name != QLatin1String("StrRes"))
                continue;
            QString text = item->Prop(QStringLiteral("Text"));
            if (document.OldVersion)
                text = QString::fromUtf8(kvxToAnsi(text));
            entries.append({item->Prop(QStringLiteral("Name")), text});
        }
        CP = cp;
        for (const TkvxEntry &entry : entries)
            AddW(entry.name, entry.text);
    }
    UpdateFSResources();
}

void TkvxResources::Clear()
{
    d->index.clear();
    d->values.clear();
}

int TkvxResources::Count() const
{
    return int(d->values.size());
}

void TkvxResources::FindLanguages(const QString &folder)
{
    m_languages.clear();
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.kvc")}, QDir::Files);
    for (const QString &file : files) {
        // "ENGLISH.KVC" becomes "English": it is lower-cased, the four characters of ".kvc" are
        // chopped, and the first letter is raised.
        QString name = file.toLower();
        name.chop(4);
        if (name.isEmpty())
            continue;
        name[0] = name.at(0).toUpper();
        m_languages.append(name);
    }
    m_languages.sort();
}

TkvxResources &kvxResources()
{
    static TkvxResources resources;
    return resources;
}

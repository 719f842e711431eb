#pragma once

#include "format/kvxException.h"
#include "format/kvxXMLPosition.h"

#include <QList>
#include <QString>
#include <QVariant>

class QIODevice;
class QFile;

// Raised for malformed input. The message is "Invalid file format", followed
// by the place where the reader stopped when it is known.
class TkvxInvalidXMLException : public EKvxException
{
public:
    explicit TkvxInvalidXMLException(const TkvxXMLPosition &at = {});
    TkvxXMLPosition Position() const { return m_position; }

private:
    TkvxXMLPosition m_position;
};

// One element: a name, the raw attribute text and the child elements.
// Attribute values inside Text are always kept encoded (EncodeXMLText).
class TkvxXMLItem
{
public:
    TkvxXMLItem();
    ~TkvxXMLItem();   // clears and leaves the parent's list
    TkvxXMLItem(const TkvxXMLItem &) = delete;
    TkvxXMLItem &operator=(const TkvxXMLItem &) = delete;

    void Clear();
    int Count() const;
    TkvxXMLItem *Items(int index) const;   // nullptr when out of range
    TkvxXMLItem *operator[](int index) const { return Items(index); }
    TkvxXMLItem *Add();
    TkvxXMLItem *Add(const QString &name);
    void AddItem(TkvxXMLItem *item);
    void InsertItem(int index, TkvxXMLItem *item);
    int Find(const QString &name) const;
    TkvxXMLItem *FindItem(const QString &name);
    int IndexOf(const TkvxXMLItem *item) const;
    TkvxXMLItem *Root();

    QString Prop(const QString &name) const;
    void SetProp(const QString &name, const QString &value);
    bool PropExists(const QString &name) const;
    void DeleteProp(const QString &name);

    qint64 Offset = 0;
    bool Loaded = true;
    QString Name;
    TkvxXMLItem *Parent = nullptr;
    QString Text;
    bool Unloadable = false;

private:
    void TakeOut(TkvxXMLItem *child);

    QList<TkvxXMLItem *> *m_items = nullptr;   // created on first add
};

// An element tree with the fixed header, optional lazy elements and their swap file.
class TkvxXMLDocument
{
public:
    TkvxXMLDocument();
    ~TkvxXMLDocument();
    TkvxXMLDocument(const TkvxXMLDocument &) = delete;
    TkvxXMLDocument &operator=(const TkvxXMLDocument &) = delete;

    void Clear();
    // Reads from the stream's current position. With allowPartialLoad the
    // document keeps reading lazy elements from the stream, which stays the
    // caller's and must outlive them (or the first UnloadItem, which copies it).
    void LoadFromStream(QIODevice *stream, bool allowPartialLoad = false);
    void SaveToStream(QIODevice *stream);
    void LoadFromFile(const QString &fileName);
    // Replaces the file atomically; on failure the old file is left as it was.
    void SaveToFile(const QString &fileName);
    void LoadItem(TkvxXMLItem *item);
    void UnloadItem(TkvxXMLItem *item);

    TkvxXMLItem *Root() const { return m_root; }
    QIODevice *TempStream() const { return m_tempStream; }
    QString TempFile() const { return m_tempFile; }
    bool TempFileCreated() const { return m_tempFileCreated; }

    bool AutoIndent = false;
    QString TempDir;
    bool OldVersion = false;
    // Set by a load that reached the end of the stream with elements open.
    TkvxXMLCutOff CutOff;

private:
    void CreateTempFile();
    void DeleteTempFile();
    void CopySourceInto(QFile *swap);

    TkvxXMLItem *m_root;
    QIODevice *m_tempStream = nullptr;
    bool m_ownsTempStream = false;
    qint64 m_oldFormatEnd = 0;   // lazy elements stored before this position are single-byte text
    QString m_tempFile;
    bool m_tempFileCreated = false;
};

// Reads tags through a 4096-byte buffer, starting at the stream's current position.
class TkvxXMLReader
{
public:
    explicit TkvxXMLReader(QIODevice *stream);
    ~TkvxXMLReader();   // leaves the stream positioned where reading stopped
    TkvxXMLReader(const TkvxXMLReader &) = delete;
    TkvxXMLReader &operator=(const TkvxXMLReader &) = delete;

    void ReadHeader();
    void ReadItem(QString &name, QString &text);
    // Returns false when no element was read (end of stream or an end tag).
    // An element that already has a name is being read again lazily: it keeps
    // its name and text, and only its children are read.
    bool ReadRootItem(TkvxXMLItem *item, bool readChildren = true);
    void SetPosition(qint64 position);
    qint64 Position() const;
    // The innermost element that the end of the stream left open, if any.
    TkvxXMLCutOff CutOff() const;

    bool OldFormat = false;

private:
    struct Private;
    Private *d;
};

// Writes the fixed header and elements, indented when AutoIndent is set.
class TkvxXMLWriter
{
public:
    explicit TkvxXMLWriter(QIODevice *stream);
    ~TkvxXMLWriter();
    TkvxXMLWriter(const TkvxXMLWriter &) = delete;
    TkvxXMLWriter &operator=(const TkvxXMLWriter &) = delete;

    void WriteHeader();
    void WriteRootItem(TkvxXMLItem *item);   // element and descendants, then flushes

    bool AutoIndent = false;
    QIODevice *TempStream = nullptr;
    // Lazy elements stored in TempStream before this position are single-byte text.
    qint64 OldFormatEnd = 0;

private:
    struct Private;
    Private *d;
};

QString EncodeXMLText(const QString &text);
QString DecodeXMLText(const QString &text);
QString VariantToXMLText(const QVariant &value);

// The system's single-byte ("ANSI") code page used by old-format files and
// element names; the cashier program runs on code page 936.
QByteArray kvxToAnsi(const QString &text);
QString kvxFromAnsi(const QByteArray &bytes);

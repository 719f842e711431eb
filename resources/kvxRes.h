#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;
class QObject;

// A list of equally sized images, as the designer's buttons use them.
class TkvxImageList
{
public:
    TkvxImageList(int width, int height) : m_width(width), m_height(height) {}
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Count() const { return int(m_images.size()); }
    QImage Image(int index) const;   // a null image when out of range
    void Add(const QImage &image) { m_images.append(image); }
    void Clear() { m_images.clear(); }

private:
    int m_width;
    int m_height;
    QList<QImage> m_images;
};

// The process-wide table of localized texts and the designer's image lists.
// Reading a table raises EKvxException (TkvxInvalidXMLException for broken
// XML, a conversion error for a CodePage that is not a number); a table that
// fails adds nothing.
class TkvxResources
{
public:
    TkvxResources();
    ~TkvxResources();
    TkvxResources(const TkvxResources &) = delete;
    TkvxResources &operator=(const TkvxResources &) = delete;

    QString Get(const QString &key) const;
    QString Get(int number) const;
    void Add(const QString &key, const QString &text);
    void AddW(const QString &key, const QString &text);
    void AddStrings(const QString &text);
    void AddXML(const QByteArray &utf8);
    void LoadFromFile(const QString &fileName);
    void LoadFromStream(QIODevice *stream);
    void Clear();
    void UpdateFSResources();
    int Count() const;

    TkvxImageList &MainButtonImages();
    TkvxImageList &DisabledButtonImages();
    TkvxImageList &PreviewButtonImages();
    TkvxImageList &ObjectImages();
    TkvxImageList &WizardImages();
    void SetButtonImages(const QImage &strip, bool clear = false);
    void SetPreviewButtonImages(const QImage &strip, bool clear = false);
    void SetObjectImages(const QImage &strip, bool clear = false);
    void SetWizardImages(const QImage &strip, bool clear = false);
    // 32 x 16 two-state picture on olive: the image on the left, its greyed
    // form on the right; a null image for an index the list does not have.
    QImage Glyph(int index);

    // Opens the help file at the topic of the sender's window class.
    void Help(const QObject *sender);
    // The widget layer installs the viewer; arguments are the file and the
    // topic ("KVUser.chm", "Designer.htm"; the topic may be empty).
    using HelpViewer = std::function<void(const QString &file, const QString &topic)>;
    void SetHelpViewer(HelpViewer viewer);
    static QString HelpTopic(const QString &windowClass);

    QStringList Languages() const { return m_languages; }
    // Lists the language files ("*.kvc") of a folder; the constructor runs it
    // on the program's folder.
    void FindLanguages(const QString &folder);
    QString HelpFile = QStringLiteral("KVUser.chm");
    int CP = 0;

private:
    struct Private;
    Private *d;
    QStringList m_languages;
};

// The one table, made on first use. Read from the user-interface thread
// only (worker threads that load templates only read it, after start-up has
// filled it); not locked.
TkvxResources &kvxResources();

// The built-in Chinese string tables, added at start-up in this order:
// 1 general texts, 2 property descriptions, 3 designer texts.
void kvxAddBuiltinStringTable(int table);
// All three tables in order, for programs that need no steps in between.
void kvxLoadBuiltinStrings();

// The script interpreter's error messages, refreshed by UpdateFSResources.
QStringList kvxScriptErrorNames();
QString kvxScriptErrorText(const QString &name);   // empty until refreshed, or for an unknown name

// Fills the "%s" and "%d" places of a table text in order ("%%" is a percent
// sign); the tables keep that notation, so QString::arg does not apply.
QString kvxFormatText(const QString &format, const QStringList &values);

// Unpacks a compressed image resource (gzip-style header, raw deflate) with zlib;
// empty when the data is not such a resource or fails its checksum.
QByteArray kvxUnpackImageResource(const QByteArray &packed);
// Packs bytes into the same form, optionally naming the file in the header;
// the program's build uses it for its strips.
QByteArray kvxPackImageResource(const QByteArray &data, const QByteArray &fileName = {});
// The greyed form used for disabled buttons; transparent pixels stay transparent.
QImage kvxGreyedImage(const QImage &image);
// Cuts a strip into cells of the given size, left to right and then row by row;
// each cell's bottom-left colour becomes transparent.
QList<QImage> kvxSplitImageStrip(const QImage &strip, int width, int height);

#pragma once

#include "model/tree/kvxCollections.h"
#include "model/look/kvxFill.h"
#include "model/values/kvxFont.h"
#include "model/look/kvxFrame.h"

class QIODevice;
class TkvxReport;
class TkvxXMLItem;

// A named look: font, frame and fill, each applied when its flag is set.
class TkvxStyleItem : public TkvxCollectionItem
{
    KVX_CLASS
public:
    TkvxStyleItem();

    QString Name() const { return m_name; }
    // Refuses a name another item of the same collection holds (ignoring case).
    void SetName(const QString &value);
    TColor Color() const { return m_fill.Color(true, false); }
    void SetColor(TColor v) { m_fill.SetColor(v); }
    TkvxFont *Font() const { return m_font.get(); }
    TkvxFrame *Frame() const { return m_frame.get(); }
    bool ApplyFont() const { return m_applyFont; }
    void SetApplyFont(bool v) { m_applyFont = v; }
    bool ApplyFill() const { return m_applyFill; }
    void SetApplyFill(bool v) { m_applyFill = v; }
    bool ApplyFrame() const { return m_applyFrame; }
    void SetApplyFrame(bool v) { m_applyFrame = v; }
    TkvxFillType FillType() const { return m_fill.FillType(); }
    void SetFillType(TkvxFillType v) { m_fill.SetFillType(v); }
    TkvxCustomFill *Fill() const { return m_fill.Fill(); }
    void SetFill(const TkvxCustomFill *v) { m_fill.SetFill(v); }

    // "Style" followed by the smallest free number from 1.
    void CreateUniqueName();
    QString InheritedName() const override;
    // Also whether the entry came from a parent template, which is list state.
    void CopyFrom(const TkvxPersistent *source) override;

private:
    QString m_name;
    std::unique_ptr<TkvxFont> m_font;
    std::unique_ptr<TkvxFrame> m_frame;
    bool m_applyFont = true;
    bool m_applyFill = true;
    bool m_applyFrame = true;
    TkvxFillHolder m_fill;
};

// The styles of one report, or one entry of a style sheet.
class TkvxStyles : public TkvxTypedCollection<TkvxStyleItem>
{
public:
    explicit TkvxStyles(TkvxReport *report = nullptr) : m_report(report) {}

    QString Name() const { return m_name; }
    void SetName(const QString &value) { m_name = value; }
    TkvxReport *Report() const { return m_report; }

    TkvxStyleItem *Find(const QString &name) const;
    QStringList GetList() const;
    // Applies each text object's style again; names of missing styles are cleared.
    void Apply();

    // Style files: root "style" with the attribute Name, one "item" per style.
    void LoadFromXMLItem(TkvxXMLItem *item);
    void SaveToXMLItem(TkvxXMLItem *item);
    void LoadFromStream(QIODevice *stream);
    void SaveToStream(QIODevice *stream);
    void LoadFromFile(const QString &fileName);
    void SaveToFile(const QString &fileName);

private:
    QString m_name;
    TkvxReport *m_report;
};

// An ordered list of owned style collections, kept as one file.
class TkvxStyleSheet
{
public:
    TkvxStyleSheet() = default;
    ~TkvxStyleSheet() { Clear(); }
    TkvxStyleSheet(const TkvxStyleSheet &) = delete;
    TkvxStyleSheet &operator=(const TkvxStyleSheet &) = delete;

    TkvxStyles *Add();
    void Delete(int index);
    void Clear();
    int Count() const { return int(m_items.size()); }
    TkvxStyles *Items(int index) const { return m_items.at(index); }
    TkvxStyles *Find(const QString &name) const;
    int IndexOf(const QString &name) const;
    QStringList GetList() const;

    // Root "stylesheet" with one "style" element per entry.
    void LoadFromStream(QIODevice *stream);
    void SaveToStream(QIODevice *stream);
    void LoadFromFile(const QString &fileName);
    void SaveToFile(const QString &fileName);

private:
    QList<TkvxStyles *> m_items;
};

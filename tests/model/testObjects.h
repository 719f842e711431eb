#pragma once

// Small report object classes for exercising the component tree and the
// serializer without depending on the real print items.

#include "model/values/kvxFont.h"
#include "model/look/kvxFrame.h"
#include "model/values/kvxStrings.h"
#include "model/objects/kvxView.h"

enum TTestKind { tkFirst, tkSecond, tkThird };
KVX_DECLARE_ENUM(TTestKind)

// A view whose generated names are Memo1, Memo2, ...
class TTestMemo : public TkvxView
{
    KVX_CLASS
public:
    explicit TTestMemo(TkvxComponent *owner = nullptr) : TkvxView(owner) { SetBaseName(QStringLiteral("Memo")); }
};

// A container that accepts children, like a band.
class TTestBox : public TkvxView
{
    KVX_CLASS
public:
    explicit TTestBox(TkvxComponent *owner = nullptr) : TkvxView(owner)
    {
        m_componentStyle.Include(csAcceptsKvxComponents);
        SetBaseName(QStringLiteral("Box"));
    }
};

// One property of every kind, a text, a sub-object and a reference.
class TTestObject : public TkvxView
{
    KVX_CLASS
public:
    explicit TTestObject(TkvxComponent *owner = nullptr);

    bool Flag = false;
    bool FlagOn = true;
    int Count = 0;
    int NoDefault = 0;
    double Amount = 0;
    QString Caption;
    TTestKind Kind = tkFirst;
    TkvxFrameTypes Sides;
    TColor Shade = clNone;
    QVariant Extra;
    TkvxComponent *Link() const { return m_link; }
    void SetLink(TkvxComponent *link) { m_link = link; }
    TkvxStrings *Lines() const { return m_lines.get(); }
    TkvxFrame *Border() const { return m_border.get(); }

    bool StoresText() const override { return true; }
    QString Text() const override { return m_text; }
    void SetText(const QString &text) override { m_text = text; }

private:
    TkvxComponent *m_link = nullptr;
    std::unique_ptr<TkvxStrings> m_lines = std::make_unique<TkvxStrings>();
    std::unique_ptr<TkvxFrame> m_border = std::make_unique<TkvxFrame>();
    QString m_text;
};

void registerTestClasses();

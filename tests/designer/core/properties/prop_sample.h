/*
 * Declares a persistent class with a registered property table, plus two helpers. One helper looks
 * an editor class up by name; the other builds an editor over given objects and a property. Tests
 * set a field on a PropSample, build an editor with kvxTestEditor, call SetValue or GetValue and
 * then read the field back. Editor and property are paired by the test itself, by name, not by any
 * registry lookup.
 */
#pragma once

// An object with one property of every kind the property editors convert,
// so that tables of typed texts can run through each editor without a report.

#include "designer/core/properties/kvxPropEditor.h"
#include "designer/core/properties/kvxPropFloat.h"
#include "designer/core/properties/kvxPropIdents.h"
#include "designer/core/properties/kvxPropObjects.h"
#include "designer/core/properties/kvxPropOrdinal.h"
#include "designer/core/properties/kvxPropRegistry.h"
#include "designer/core/properties/kvxPropText.h"
#include "model/tree/kvxEnums.h"
#include "model/look/kvxFrame.h"
#include "model/objects/kvxMemoView.h"
#include "model/tree/kvxPersistent.h"
#include "model/tree/kvxPropBuilder.h"

#include <QHash>

#include <memory>

class PropSample : public TkvxPersistent
{
public:
    const TkvxClassInfo *ClassInfo() const override { return StaticClassInfo(); }
    static const TkvxClassInfo *StaticClassInfo()
    {
        using P = TkvxProps<PropSample>;
        using S = PropSample;
        // Built once on first call. Fields given OfType carry an explicit type such as char,
        // colour, cursor, a date kind or a named integer type. The rest are registered by member
        // alone.
        static const TkvxClassInfo info(QStringLiteral("TPropSample"), TkvxPersistent::StaticClassInfo(), {
            P::Field("Ch", &S::Ch).OfType(kvxTypeChar()),
            P::Field("Int", &S::Int),
            P::Field("Align", &S::Align).OfType(TkvxEnumTraits<TkvxHAlign>::Type()),
            P::Field("Flag", &S::Flag).OfType(kvxTypeBoolean()),
            P::Field("Restrictions", &S::Restr).OfType(TkvxSetTraits<TkvxRestriction>::Type()),
            P::Field("Color", &S::Color).OfType(kvxTypeColor()),
            P::Field("Charset", &S::Charset).OfType(kvxTypeNamed(QStringLiteral("TFontCharset"), TkvxTypeKind::Integer)),
            P::Field("ModalResult", &S::Modal).OfType(kvxTypeNamed(QStringLiteral("TModalResult"), TkvxTypeKind::Integer)),
            P::Field("ShortCut", &S::ShortCut).OfType(kvxTypeNamed(QStringLiteral("TShortCut"), TkvxTypeKind::Integer)),
            P::Field("Cursor", &S::Cursor).OfType(kvxTypeCursor()),
            P::Field("Num", &S::Num),
            P::Field("Left", &S::Left),
            P::Field("Top", &S::Top),
            P::Field("PaperWidth", &S::PaperWidth),
            P::Field("PaperHeight", &S::PaperHeight),
            P::Field("When", &S::When).OfType(kvxTypeDateTime()),
            P::Field("Day", &S::Day).OfType(kvxTypeDate()),
            P::Field("Time", &S::Time).OfType(kvxTypeTime()),
            P::Field("Text", &S::Text),
            P::Field("Style", &S::FrameStyle).OfType(TkvxEnumTraits<TkvxFrameStyle>::Type()),
        });
        return &info;
    }

    // Plain ints and doubles hold every kind, whether chars, enums, sets, colours or dates, and
    // tests compare them as numbers.
    int Ch = 0;
    int Int = 0;
    int Align = 0;
    int Flag = 0;
    int Restr = 0;
    int Color = 0;
    // Starts at 1 rather than 0; the conversion table's charset rows use 1 as their initial value.
    int Charset = 1;
    int Modal = 0;
    int ShortCut = 0;
    int Cursor = 0;
    double Num = 0;
    double Left = 0;
    double Top = 0;
    double PaperWidth = 0;
    double PaperHeight = 0;
    double When = 0;
    double Day = 0;
    double Time = 0;
    QString Text;
    int FrameStyle = 0;
};

// Every editor class of the program by its name.
inline const TkvxPropertyEditorClass *kvxTestEditorClass(const QString &name)
{
    // Filled once, on the first call, keyed by each editor class's Name.
    static const QHash<QString, const TkvxPropertyEditorClass *> all = [] {
        QHash<QString, const TkvxPropertyEditorClass *> h;
        for (const TkvxPropertyEditorClass *c :
             {kvxEditorClass<TkvxIntegerProperty>(), kvxEditorClass<TkvxFloatProperty>(),
              kvxEditorClass<TkvxCharProperty>(), kvxEditorClass<TkvxStringProperty>(),
              kvxEditorClass<TkvxEnumProperty>(), kvxEditorClass<TkvxSetProperty>(),
              kvxEditorClass<TkvxSetElementProperty>(), kvxEditorClass<TkvxColorProperty>(),
              kvxEditorClass<TkvxFontCharsetProperty>(), kvxEditorClass<TkvxModalResultProperty>(),
              kvxEditorClass<TkvxShortCutProperty>(), kvxEditorClass<TkvxCursorProperty>(),
              kvxEditorClass<TkvxDateTimeProperty>(), kvxEditorClass<TkvxDateProperty>(),
              kvxEditorClass<TkvxTimeProperty>(), kvxEditorClass<TkvxLocSizeXProperty>(),
              kvxEditorClass<TkvxLocSizeYProperty>(), kvxEditorClass<TkvxPaperXProperty>(),
              kvxEditorClass<TkvxPaperYProperty>(), kvxEditorClass<TkvxBooleanProperty>(),
              kvxEditorClass<TkvxFrameStyleProperty>(), kvxEditorClass<TkvxNameProperty>()})
            h.insert(c->Name, c);
        return h;
    }();
    // An unknown name yields nullptr, which kvxTestEditor returns in turn.
    return all.value(name);
}

// An editor of the named class on one property of the given objects.
inline std::unique_ptr<TkvxPropertyEditor> kvxTestEditor(const QString &editorClass,
                                                         const QList<TkvxPersistent *> &objects,
                                                         const QString &property, TkvxDesignerUnits units = duCM,
                                                         TkvxCustomDesigner *designer = nullptr)
{
    const TkvxPropertyEditorClass *cls = kvxTestEditorClass(editorClass);
    if (!cls)
        return nullptr;
    std::unique_ptr<TkvxPropertyEditor> editor = cls->Create(designer);
    editor->SetUnits(units);
    for (TkvxPersistent *o : objects)
        editor->AddObject(o, o->ClassInfo()->FindProp(property));
    return editor;
}

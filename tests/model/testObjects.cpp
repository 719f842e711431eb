/*
 * Supplies class descriptions for the test model classes and registers them, with TkvxReport and
 * TkvxDataPage, through kvxRegisterClass. Each StaticClassInfo builds its TkvxClassInfo once in a
 * function-local static naming the class, its TkvxView parent, its property list and a creator.
 */
#include "testObjects.h"

#include "model/tree/kvxClassRegistry.h"
#include "model/report/kvxDataPage.h"
#include "model/report/kvxReport.h"

// Gives the TTestKind values the names tkFirst, tkSecond and tkThird in that order.
KVX_DEFINE_ENUM(TTestKind, "tkFirst,tkSecond,tkThird")

const TkvxClassInfo *TTestMemo::StaticClassInfo()
{
    static const TkvxClassInfo info(QStringLiteral("TTestMemo"), TkvxView::StaticClassInfo(), {}, 0,
                                    kvxCreator<TTestMemo>());
    return &info;
}

const TkvxClassInfo *TTestBox::StaticClassInfo()
{
    static const TkvxClassInfo info(QStringLiteral("TTestBox"), TkvxView::StaticClassInfo(), {}, 0,
                                    kvxCreator<TTestBox>());
    return &info;
}

const TkvxClassInfo *TTestObject::StaticClassInfo()
{
    using T = TTestObject;
    using P = TkvxProps<T>;
    // Lists one property of each kind the tests use: fields with and without a trailing value, an
    // enum, a colour typed through kvxTypeColor, a reference with a setter, nested objects, a font
    // stored only when IsFontStored allows, and a property with getter and setter.
    static const TkvxClassInfo info(QStringLiteral("TTestObject"), TkvxView::StaticClassInfo(), {
        P::Field("Flag", &T::Flag, false),
        P::Field("FlagOn", &T::FlagOn, true),
        P::Field("Count", &T::Count, 0),
        P::Field("NoDefault", &T::NoDefault),
        P::Field("Amount", &T::Amount),
        P::Field("Caption", &T::Caption),
        P::Field("Kind", &T::Kind, tkFirst),
        P::Field("Sides", &T::Sides, 0),
        P::Field("Shade", &T::Shade, clNone).OfType(kvxTypeColor()),
        P::Field("Extra", &T::Extra),
        P::Ref("Link", &T::Link, &T::SetLink),
        P::Sub("Lines", &T::Lines),
        P::Sub("Border", &T::Border),
        P::Sub("Font", &T::Font).StoredIf(kvxStored(&T::IsFontStored)),
        P::Prop("ParentFont", &T::ParentFont, &T::SetParentFont, true),
    }, 0, kvxCreator<TTestObject>());
    return &info;
}

TTestObject::TTestObject(TkvxComponent *owner) : TkvxView(owner)
{
    // New objects take Obj as the base for their names.
    SetBaseName(QStringLiteral("Obj"));
}

void registerTestClasses()
{
    // Passes each of the five descriptions to kvxRegisterClass in turn.
    for (const TkvxClassInfo *c : {TTestMemo::StaticClassInfo(), TTestBox::StaticClassInfo(),
                                   TTestObject::StaticClassInfo(), TkvxReport::StaticClassInfo(),
                                   TkvxDataPage::StaticClassInfo()})
        kvxRegisterClass(c);
}

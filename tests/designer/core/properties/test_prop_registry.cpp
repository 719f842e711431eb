/*
 * Checks the property editor registry, the component editor registry, how property editors write
 * to objects, and the property list built over a selection. A lookup returns an index into the
 * registry's entries, which editorOf turns into a class name; an entry without a class hides its
 * property. Write tests call SetValue on editors from kvxTestEditor or found in a list from
 * kvxCreatePropertyList, then read back the objects or the report. Program registrations go into
 * the registry behind kvxPropertyEditors(). The rule tests build their own collections, so those
 * registrations don't affect them.
 */
#include "tests/designer/core/properties/fake_designer.h"
#include "tests/designer/core/commands/form_logic_strings.h"
#include "tests/designer/core/properties/prop_sample.h"

#include "designer/core/components/kvxComponentEditor.h"
#include "designer/core/properties/kvxPropList.h"
#include "designer/core/properties/kvxPropRegistrations.h"
#include "format/kvxException.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDataSet.h"
#include "model/values/kvxFont.h"
#include "model/objects/kvxMemoView.h"
#include "model/objects/kvxPictureView.h"
#include "model/tree/kvxPropValue.h"
#include "model/tree/kvxRegistration.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportOptions.h"
#include "model/report/kvxReportPage.h"

#include <gtest/gtest.h>

namespace {

// Called at the start of every test that reads the program's own registrations or resource
// strings.
void registerProgramEditors()
{
    kvxTestLoadStrings();
    kvxRegisterReportClasses();
    kvxRegisterPropertyEditors();
    kvxRegisterHiddenProperties();
}

// The editor class name the program's registry gives a property, "hidden"
// for a hiding entry and "-" for none.
QString editorOf(const TkvxPersistent *object, const QString &property, const TkvxTypeInfo *type = nullptr)
{
    // The property's own type is used unless one is passed, which lets a test ask about types no
    // field has.
    const TkvxPropInfo *prop = object->ClassInfo()->FindProp(property);
    const int at = kvxPropertyEditors().GetPropertyEditor(type ? type : prop->Type, object, property);
    // A negative index means no entry matched.
    if (at < 0)
        return QStringLiteral("-");
    const TkvxPropertyEditorClass *cls = kvxPropertyEditors().GetPropertyEditorItem(at).EditorClass;
    // A matching entry with no editor class is a hiding entry.
    return cls ? cls->Name : QStringLiteral("hidden");
}

// Members are built in declaration order, so the report exists before the page, band, memo and
// picture are created beneath it.
struct Tree {
    TkvxReport report;
    TkvxReportPage *page = new TkvxReportPage(&report);
    TkvxMasterData *band = new TkvxMasterData(page);
    TkvxMemoView *memo = new TkvxMemoView(band);
    TkvxPictureView *picture = new TkvxPictureView(band);
    Tree()
    {
        // Names are set so that name lookups and duplicate checks have something to hit.
        page->SetName(QStringLiteral("Page1"));
        band->SetName(QStringLiteral("MasterData1"));
        memo->SetName(QStringLiteral("Memo1"));
        picture->SetName(QStringLiteral("Picture1"));
    }
};

TEST(PropRegistry, ProgramLookupFollowsClassNameAndTypeRules)
{
    registerProgramEditors();
    Tree t;
    PropSample sample;
    // One property name can map differently per owner: Height is a size on the memo but hidden on
    // its font, ColumnWidth is hidden on the page but a size on the band, and Name is hidden on
    // the report. HAlign and the sample's Restrictions have no entry at all.
    const struct {
        const TkvxPersistent *Object;
        const char *Property;
        const char *Editor;
    } rows[] = {
        {t.memo, "Left", "TkvxLocSizeXProperty"},
        {t.memo, "Top", "TkvxLocSizeYProperty"},
        {t.memo, "Height", "TkvxLocSizeYProperty"},
        {t.memo->Font(), "Height", "hidden"},
        {t.memo->Font(), "Name", "TkvxFontNameProperty"},
        {t.memo->Font(), "Charset", "TkvxFontCharsetProperty"},
        {&t.report, "Name", "hidden"},
        {t.memo, "Name", "TkvxNameProperty"},
        {t.memo, "Color", "TkvxColorProperty"},
        {t.memo, "Font", "TkvxFontProperty"},
        {t.memo, "Frame", "TkvxFrameProperty"},
        {t.memo, "Fill", "TkvxFillProperty"},
        {t.memo, "Memo", "TkvxMemoProperty"},
        {t.memo, "DataSet", "TkvxDataSetProperty"},
        {t.memo, "DataField", "TkvxDataFieldProperty"},
        {t.memo, "DataSetName", "hidden"},
        {t.memo, "DisplayFormat", "TkvxDisplayFormatProperty"},
        {t.memo, "Style", "TkvxStyleProperty"},
        {t.memo, "Visible", "TkvxBooleanProperty"},
        {t.memo, "Cursor", "TkvxCursorProperty"},
        {t.memo, "HAlign", "-"},
        {t.memo, "FirstParaBreak", "hidden"},
        {t.memo, "OnBeforePrint", "TkvxEventProperty"},
        {t.picture, "Picture", "TkvxPictureProperty"},
        {t.picture, "ImageIndex", "hidden"},
        {t.page, "PaperWidth", "TkvxPaperXProperty"},
        {t.page, "TopMargin", "TkvxPaperYProperty"},
        {t.page, "PaperSize", "TkvxPaperProperty"},
        {t.page, "ColumnWidth", "hidden"},
        {t.band, "ColumnWidth", "TkvxLocSizeXProperty"},
        {t.band, "DataSetName", "hidden"},
        {t.report.PrintOptions(), "Printer", "TkvxPrinterProperty"},
        {t.report.EngineOptions(), "TempDir", "hidden"},
        {&sample, "Restrictions", "-"},
        {&sample, "When", "TkvxDateTimeProperty"},
        {&sample, "ShortCut", "TkvxShortCutProperty"},
        {&sample, "ModalResult", "TkvxModalResultProperty"},
        {&sample, "Style", "TkvxFrameStyleProperty"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(editorOf(r.Object, QString::fromLatin1(r.Property)), QString::fromLatin1(r.Editor))
            << r.Object->ClassName().toStdString() << "." << r.Property;
    // Any "Tkvx...Event" type gets the event editor, whatever the owner.
    EXPECT_EQ(editorOf(&sample, QStringLiteral("Text"), kvxTypeNotifyEvent()), QStringLiteral("TkvxEventProperty"));
    EXPECT_EQ(editorOf(&sample, QStringLiteral("Text"), kvxTypeNamed(QStringLiteral("TkvxMouseEvent"),
                                                                     TkvxTypeKind::String)),
              QStringLiteral("TkvxEventProperty"));
    EXPECT_EQ(editorOf(&sample, QStringLiteral("Text"), kvxTypeNamed(QStringLiteral("TkvxEventList"),
                                                                     TkvxTypeKind::String)),
              QStringLiteral("-"));
}

TEST(PropRegistry, NamedEntriesBeatTypeEntriesAndTheLaterNamedOneWins)
{
    // A private collection keeps these entries apart from the program's registrations.
    TkvxPropertyEditorCollection r;
    const auto a = kvxEditorClass<TkvxIntegerProperty>();
    const auto b = kvxEditorClass<TkvxColorProperty>();
    const auto c = kvxEditorClass<TkvxCursorProperty>();
    const auto d = kvxEditorClass<TkvxCharProperty>();
    PropSample sample;
    const TkvxTypeInfo *integer = kvxTypeInteger();
    const QString intName = QStringLiteral("Int");

    // Entries are numbered in registration order; 0 and 1 are type-only entries for integer.
    r.Register(integer, nullptr, {}, a);
    r.Register(integer, nullptr, {}, b);
    // Among type-only entries the earliest registered wins.
    EXPECT_EQ(r.GetPropertyEditor(integer, &sample, intName), 0);
    // Entry 2 names INT on PropSample, yet the lookup for Int still hits it, so names compare
    // without regard to case.
    r.Register(integer, PropSample::StaticClassInfo(), QStringLiteral("INT"), c);
    // A named entry wins over type-only ones, registered before or after.
    r.Register(integer, nullptr, {}, d);
    // Entry 3, a later type-only entry, still loses to the named entry 2.
    EXPECT_EQ(r.GetPropertyEditor(integer, &sample, intName), 2);
    // A later named entry wins over an earlier one, whatever its type.
    r.Register(kvxTypeString(), TkvxPersistent::StaticClassInfo(), intName, d);
    // Entry 4 is registered for String on the base class, yet it wins for an integer Int on a
    // PropSample: it is the later named entry, and the owner only has to derive from the
    // registered class.
    EXPECT_EQ(r.GetPropertyEditor(integer, &sample, intName), 4);
    // A type-and-name entry needs the type.
    r.Register(kvxTypeString(), nullptr, QStringLiteral("Num"), a);
    // Entry 5 has no owner class but both a type and a name, so it matches num on String and
    // nothing on Extended.
    EXPECT_EQ(r.GetPropertyEditor(kvxTypeExtended(), &sample, QStringLiteral("Num")), -1);
    EXPECT_EQ(r.GetPropertyEditor(kvxTypeString(), &sample, QStringLiteral("num")), 5);

    // Unregistering an editor class removes all its entries; the event entry
    // keeps pointing at itself.
    r.RegisterEventEditor(kvxEditorClass<TkvxEventProperty>());
    // Removing d drops entries 3 and 4, which leaves the named entry 2 as the best match again.
    r.UnRegister(d);
    // The event entry was registered after d's entries and still names TkvxEventProperty once they
    // are gone.
    EXPECT_EQ(r.GetPropertyEditorItem(r.EventEditorItem()).EditorClass->Name, QStringLiteral("TkvxEventProperty"));
    EXPECT_EQ(r.GetPropertyEditor(integer, &sample, intName), 2);
    r.UnRegister(kvxEditorClass<TkvxEventProperty>());
    // With its class unregistered, the event entry index becomes -1.
    EXPECT_EQ(r.EventEditorItem(), -1);
}

// Reports the band editor's class name and adds a separator plus a checked item tagged 7 to the
// menu.
class TkvxBandEditorT : public TkvxComponentEditor
{
public:
    using TkvxComponentEditor::TkvxComponentEditor;
    QString ClassName() const override { return QStringLiteral("TkvxBandEditor"); }
    void GetMenuItems() override
    {
        // A "-" caption with tag -1, unchecked, then Stretch with tag 7, checked.
        AddMenuItem(QStringLiteral("-"), -1, false);
        AddMenuItem(QStringLiteral("Stretch"), 7, true);
    }
};

// Inherits the menu; only the reported class name differs, so a test can tell which entry was
// chosen.
class TkvxDataBandEditorT : public TkvxBandEditorT
{
public:
    using TkvxBandEditorT::TkvxBandEditorT;
    QString ClassName() const override { return QStringLiteral("TkvxDataBandEditor"); }
};

TEST(ComponentEditors, ExactClassFirstElseTheLastRegisteredAncestor)
{
    registerProgramEditors();
    Tree t;
    TkvxComponentEditorCollection r;
    const auto band = kvxComponentEditorClass<TkvxBandEditorT>("TkvxBandEditor");
    const auto data = kvxComponentEditorClass<TkvxDataBandEditorT>("TkvxDataBandEditor");
    // Both classes are ancestors of the TkvxMasterData band; with no entry for that exact class,
    // the later one, TkvxDataBand, is expected to win.
    r.Register(TkvxBand::StaticClassInfo(), band);
    r.Register(TkvxDataBand::StaticClassInfo(), data);
    EXPECT_EQ(r.GetComponentEditor(t.band, nullptr, nullptr)->ClassName(), QStringLiteral("TkvxDataBandEditor"));
    // No registered class is an ancestor of the memo, so null is returned.
    EXPECT_EQ(r.GetComponentEditor(t.memo, nullptr, nullptr), nullptr);

    // An entry for the class itself is taken even before later ancestors.
    TkvxComponentEditorCollection exact;
    // Registered for TkvxMasterData itself, before the ancestor entry.
    exact.Register(TkvxMasterData::StaticClassInfo(), band);
    exact.Register(TkvxDataBand::StaticClassInfo(), data);
    EXPECT_EQ(exact.GetComponentEditor(t.band, nullptr, nullptr)->ClassName(), QStringLiteral("TkvxBandEditor"));
    // Once the exact entry is gone, the ancestor entry takes over.
    exact.UnRegister(band);
    EXPECT_EQ(exact.GetComponentEditor(t.band, nullptr, nullptr)->ClassName(), QStringLiteral("TkvxDataBandEditor"));

    TkvxMenuEntries menu;
    // The menu pointer passed to the lookup is where the created editor's AddMenuItem calls land.
    r.GetComponentEditor(t.band, nullptr, &menu)->GetMenuItems();
    ASSERT_EQ(menu.size(), 2);
    EXPECT_EQ(menu.at(0).Tag, -1);
    EXPECT_EQ(menu.at(1).Caption, QStringLiteral("Stretch"));
    EXPECT_TRUE(menu.at(1).Checked);
}

// A sample whose integer refuses values above 10, to break a write part way.
class Refuser : public TkvxPersistent
{
public:
    const TkvxClassInfo *ClassInfo() const override { return StaticClassInfo(); }
    static const TkvxClassInfo *StaticClassInfo()
    {
        using P = TkvxProps<Refuser>;
        static const TkvxClassInfo info(QStringLiteral("TRefuser"), TkvxPersistent::StaticClassInfo(),
                                        {P::Prop("Int", &Refuser::Int, &Refuser::SetInt)});
        return &info;
    }
    int Int() const { return m_int; }
    // Values above 10 throw before the field changes, so a refused write leaves the old value in
    // place.
    void SetInt(int v)
    {
        if (v > 10)
            throw EKvxException(QStringLiteral("too big"));
        // Records whether the designer held the inspector during this write; it starts true, so
        // reading false also shows that the setter ran.
        HeldWhileWritten = Designer && Designer->Held;
        m_int = v;
    }
    TkvxFakeDesigner *Designer = nullptr;
    bool HeldWhileWritten = true;

private:
    int m_int = 0;
};

// An editor writes every object and never calls up into the designer: the
// designer hears of the writes through the document, after them.
TEST(PropEditorWrites, EveryObjectIsWrittenWithoutHoldingTheInspector)
{
    kvxTestLoadStrings();
    TkvxFakeDesigner designer;
    PropSample a;
    Refuser b;
    Refuser c;
    b.Designer = &designer;
    c.Designer = &designer;
    // One editor over three objects of two classes, with the fake designer attached.
    auto editor = kvxTestEditor(QStringLiteral("TkvxIntegerProperty"), {&a, &b, &c}, QStringLiteral("Int"), duCM,
                                &designer);
    editor->SetValue(QStringLiteral("5"));
    EXPECT_EQ(a.Int, 5);
    EXPECT_EQ(b.Int(), 5);
    EXPECT_EQ(c.Int(), 5);
    EXPECT_FALSE(b.HeldWhileWritten);
    EXPECT_FALSE(c.HeldWhileWritten);
    // No hold on the inspector was taken for the write.
    EXPECT_EQ(designer.Disabled, 0);

    // The second object refuses: the first keeps its change, which is reported.
    try {
        // a, a PropSample, takes 42; b's setter throws on it, and the editor reports the refusal
        // with the invalid-value message rather than the setter's own text.
        editor->SetValue(QStringLiteral("42"));
        FAIL();
    } catch (const EKvxException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("无效属性值"));
    }
    EXPECT_EQ(a.Int, 42);
    EXPECT_EQ(b.Int(), 5);
    // WroteAny reports that a write reached at least one object before the refusal.
    EXPECT_TRUE(editor->WroteAny());
    EXPECT_EQ(designer.Disabled, 0);
    EXPECT_EQ(designer.Enabled, 0);
}

TEST(PropEditorWrites, NamesAreNeverEmptyNorTakenAndRenamingFreesTheOldName)
{
    registerProgramEditors();
    Tree t;
    auto name = kvxTestEditor(QStringLiteral("TkvxNameProperty"), {t.memo}, QStringLiteral("Name"));
    // Empty, blank, leading-digit and space-containing names are each refused, and the name stays
    // Memo1 every time.
    for (const char *bad : {"", "   ", "1abc", "a b"}) {
        EXPECT_THROW(name->SetValue(QString::fromLatin1(bad)), EKvxException) << bad;
        EXPECT_EQ(t.memo->Name(), QStringLiteral("Memo1"));
    }
    try {
        // Picture1 is already taken in the report, so the prDupl resource message is expected.
        name->SetValue(QStringLiteral("Picture1"));
        FAIL();
    } catch (const EKvxException &e) {
        EXPECT_EQ(e.Message(), kvxResources().Get(QStringLiteral("prDupl")));
    }
    name->SetValue(QStringLiteral("Total"));
    EXPECT_EQ(t.report.FindObject(QStringLiteral("Total")), t.memo);
    // The old name no longer finds the memo.
    EXPECT_EQ(t.report.FindObject(QStringLiteral("Memo1")), nullptr);
    // The freed name can be taken by another object.
    auto other = kvxTestEditor(QStringLiteral("TkvxNameProperty"), {t.picture}, QStringLiteral("Name"));
    other->SetValue(QStringLiteral("Memo1"));
    EXPECT_EQ(t.report.FindObject(QStringLiteral("Memo1")), t.picture);
}

TEST(PropEditorWrites, BindingATextToAFieldWritesTheFieldExpression)
{
    registerProgramEditors();
    Tree t;
    // The report owns the dataset and also lists it among its datasets; the user name is what the
    // editors show.
    auto *ds = new TkvxDataSet(&t.report);
    ds->SetName(QStringLiteral("Sales"));
    ds->SetUserName(QStringLiteral("销售"));
    t.report.DataSets()->Add()->SetDataSet(ds);

    auto dataSet = std::make_unique<TkvxDataSetProperty>(nullptr);
    dataSet->AddObject(t.memo, t.memo->ClassInfo()->FindProp(QStringLiteral("DataSet")));
    // A memo with no dataset bound shows the fixed text compared here.
    EXPECT_EQ(dataSet->GetValue(), QStringLiteral("(未设置)"));
    dataSet->UpdateValues();
    // Choices list datasets by user name, not by the component name Sales.
    EXPECT_EQ(dataSet->Values(), QStringList{QStringLiteral("销售")});
    // A name outside the offered list is refused.
    EXPECT_THROW(dataSet->SetValue(QStringLiteral("Missing")), EKvxException);
    dataSet->SetValue(QStringLiteral("销售"));
    EXPECT_EQ(t.memo->DataSet(), ds);
    EXPECT_EQ(dataSet->GetValue(), QStringLiteral("销售"));

    auto field = std::make_unique<TkvxDataFieldProperty>(nullptr);
    field->AddObject(t.memo, t.memo->ClassInfo()->FindProp(QStringLiteral("DataField")));
    // Binding a field writes the memo's text as an expression: inside brackets, the dataset's user
    // name, a dot and the field name in double quotes.
    field->SetValue(QStringLiteral("Amount"));
    EXPECT_EQ(t.memo->Text(), QStringLiteral("[销售.\"Amount\"]"));
}

// Names of a list's rows in order; a null list gives an empty result.
QStringList rowNames(const TkvxPropertyList *list)
{
    QStringList names;
    for (int i = 0; list && i < list->Count(); ++i)
        names.append(list->Items(i)->Editor->GetName());
    return names;
}

TEST(PropertyList, RowsAreSortedWithoutHiddenOnesAndWithSubRows)
{
    registerProgramEditors();
    Tree t;
    // No designer; positions shown in centimetres.
    auto list = kvxCreatePropertyList({t.memo}, nullptr, duCM);
    const QStringList names = rowNames(list.get());
    QStringList sorted = names;
    // The rows must already be in case-insensitive name order.
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(names, sorted);
    for (const char *hidden : {"FirstParaBreak", "DataSetName", "BrushStyle", "URL", "GroupIndex"})
        EXPECT_FALSE(names.contains(QString::fromLatin1(hidden))) << hidden;
    for (const char *shown : {"Left", "Name", "Font", "Restrictions", "OnBeforePrint", "HAlign"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(shown))) << shown;

    const TkvxPropertyItem *font = list->Find(QStringLiteral("Font"));
    // Font and Restrictions carry sub-lists whose parent is the top list.
    ASSERT_TRUE(font->SubProperty);
    EXPECT_EQ(font->SubProperty->Parent(), list.get());
    const QStringList fontRows = rowNames(font->SubProperty.get());
    EXPECT_TRUE(fontRows.contains(QStringLiteral("Size")));
    // Height on a font has a hiding entry in the registry, so it gets no sub-row.
    EXPECT_FALSE(fontRows.contains(QStringLiteral("Height")));
    const TkvxPropertyItem *restrictions = list->Find(QStringLiteral("Restrictions"));
    ASSERT_TRUE(restrictions->SubProperty);
    EXPECT_EQ(rowNames(restrictions->SubProperty.get()).first(), QStringLiteral("rfDontModify"));

    // Events leave the property rows for their own list.
    auto events = kvxSplitEventRows(*list);
    ASSERT_TRUE(events);
    // kvxSplitEventRows moves the event rows into a new list it returns, while ordinary rows stay
    // behind.
    EXPECT_TRUE(rowNames(events.get()).contains(QStringLiteral("OnBeforePrint")));
    EXPECT_FALSE(rowNames(list.get()).contains(QStringLiteral("OnBeforePrint")));
    EXPECT_TRUE(rowNames(list.get()).contains(QStringLiteral("Left")));

    // Shown rows: an expanded row is followed by its sub-rows, one level down.
    const int collapsed = kvxVisibleRowCount(list.get());
    // The count is taken while Font is collapsed; expanding it has to add exactly its sub-row
    // count.
    list->Find(QStringLiteral("Font"))->Expanded = true;
    EXPECT_EQ(kvxVisibleRowCount(list.get()), collapsed + font->SubProperty->Count());
    int fontAt = rowNames(list.get()).indexOf(QStringLiteral("Font"));
    int level = -1;
    // The row right after Font is its first sub-row, reported one level down.
    EXPECT_EQ(kvxVisibleRow(list.get(), fontAt + 1, &level), font->SubProperty->Items(0));
    EXPECT_EQ(level, 1);
}

TEST(PropertyList, SeveralObjectsShareTheRowsTheyHaveInCommonAndAreAllWritten)
{
    registerProgramEditors();
    Tree t;
    // Pixels as units, so typing 30 below stores 30.
    auto list = kvxCreatePropertyList({t.memo, t.picture}, nullptr, duPixels);
    const QStringList names = rowNames(list.get());
    EXPECT_TRUE(names.contains(QStringLiteral("Left")));
    EXPECT_TRUE(names.contains(QStringLiteral("Frame")));
    EXPECT_FALSE(names.contains(QStringLiteral("HAlign")));   // the picture has none
    EXPECT_FALSE(names.contains(QStringLiteral("Picture")));  // the memo has none
    EXPECT_FALSE(names.contains(QStringLiteral("Name")));     // one object at a time
    // One SetValue writes every object that shares the row.
    list->Find(QStringLiteral("Left"))->Editor->SetValue(QStringLiteral("30"));
    EXPECT_EQ(t.memo->Left(), 30);
    EXPECT_EQ(t.picture->Left(), 30);
    // Sub-rows act on the sub-objects of both.
    TkvxPropertyItem *frame = list->Find(QStringLiteral("Frame"));
    ASSERT_TRUE(frame->SubProperty);
    // A Frame sub-row writes to each object's own frame.
    frame->SubProperty->Find(QStringLiteral("Width"))->Editor->SetValue(QStringLiteral("2"));
    EXPECT_EQ(t.memo->Frame()->Width(), 2);
    EXPECT_EQ(t.picture->Frame()->Width(), 2);

    // Objects of one class share one set of rows, sub-rows and set elements included.
    auto *memo2 = new TkvxMemoView(t.band);
    memo2->SetName(QStringLiteral("Memo2"));
    // Two memos still get no Name row, but every memo row, sub-row and set element is shared
    // between them.
    auto same = kvxCreatePropertyList({t.memo, memo2}, nullptr, duPixels);
    EXPECT_FALSE(same->Find(QStringLiteral("Name")));
    same->Find(QStringLiteral("HAlign"))->Editor->SetValue(QStringLiteral("haRight"));
    EXPECT_EQ(t.memo->HAlign(), haRight);
    EXPECT_EQ(memo2->HAlign(), haRight);
    same->Find(QStringLiteral("Font"))->SubProperty->Find(QStringLiteral("Size"))->Editor->SetValue(QStringLiteral("14"));
    EXPECT_EQ(t.memo->Font()->Size(), 14);
    EXPECT_EQ(memo2->Font()->Size(), 14);
    TkvxPropertyList *restrictions = same->Find(QStringLiteral("Restrictions"))->SubProperty.get();
    // A set-element sub-row adds rfDontMove to the restrictions of both memos.
    restrictions->Find(QStringLiteral("rfDontMove"))->Editor->SetValue(QStringLiteral("True"));
    EXPECT_TRUE(t.memo->Restrictions().Contains(rfDontMove));
    EXPECT_TRUE(memo2->Restrictions().Contains(rfDontMove));
}

} // namespace

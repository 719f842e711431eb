// The editors behind a double click and the object's own popup entries:
// which editor each kind of object gets, the entries it offers with their
// tags and check marks, and what choosing one changes.
#include "designer/core/components/kvxComponentEditor.h"
#include "designer/core/components/kvxComponentEditorHost.h"
#include "designer/core/components/kvxComponentEditorsRegistration.h"
#include "tests/designer/core/properties/fake_designer.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxLineView.h"
#include "model/objects/kvxMemoView.h"
#include "model/objects/kvxPictureView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/objects/kvxShapeView.h"
#include "model/objects/kvxSubreport.h"
#include "resources/kvxRes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Stands in for the designer window and also answers the editor-host calls. Each dialog method
// counts its call first and then returns Confirm, so a test can make a dialog look accepted or
// cancelled and still see that it opened.
class Host : public TkvxFakeDesigner, public TkvxComponentEditorHost
{
public:
    // The editors learn the selection only through this call, so whatever a test puts in Selected
    // is what their entries act on.
    QList<TkvxPersistent *> EditorSelection() const override { return Selected; }
    bool EditPageSettingsOf(TkvxReportPage *) override { return ++PageDialogs, Confirm; }
    bool EditGroupOf(TkvxGroupHeader *) override { return ++GroupDialogs, Confirm; }
    void ShowPage(TkvxPage *page) override { Shown = page; }
    // Set directly by each test; choose() takes its first element, so the list must hold at least
    // one object before choose is called.
    QList<TkvxPersistent *> Selected;
    bool Confirm = true;
    int PageDialogs = 0;
    int GroupDialogs = 0;
    // Stays null until an editor asks the host to show a page.
    TkvxPage *Shown = nullptr;
};

// One expected popup entry: a string-table key, the tag Execute takes, and the check mark; the key
// "-" stands for a separator.
struct Entry {
    const char *key;
    int tag;
    bool checked;
};

// Writes each entry as caption, tag and check mark joined by slashes, with entries separated by
// blanks, so a single string comparison checks order, captions, tags and marks at once; an empty
// menu gives an empty string.
std::string describe(const TkvxMenuEntries &entries)
{
    QStringList out;
    for (const TkvxMenuEntry &e : entries)
        out << QStringLiteral("%1/%2/%3").arg(e.Caption).arg(e.Tag).arg(e.Checked);
    return out.join(QLatin1Char(' ')).toStdString();
}

// Turns the expected keys into captions through the loaded string table and keeps "-" literally,
// then formats them with the same describe as the real menu. Both sides of a comparison therefore
// differ only where the entries differ; the image and the last string are left empty because
// describe does not print them.
std::string describe(const QList<Entry> &entries)
{
    TkvxMenuEntries list;
    for (const Entry &e : entries)
        list.append({QString::fromLatin1(e.key) == QLatin1String("-") ? QStringLiteral("-")
                                                                         : kvxResources().Get(QLatin1String(e.key)),
                     e.tag, e.checked, QImage(), QString()});
    return describe(list);
}

class ComponentEditors : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The function-local static adds string table 3 once per process, while editor
        // registration below runs again before every test.
        static const bool tables = [] {
            kvxAddBuiltinStringTable(3);
            return true;
        }();
        (void)tables;
        kvxRegisterComponentEditors();
    }

    // Asks the registry for the editor of one object, with the host as its context. When a menu is
    // given, GetMenuItems later fills that menu; the result may be null, which entriesOf allows
    // for.
    std::unique_ptr<TkvxComponentEditor> editorFor(TkvxComponent *object, TkvxMenuEntries *menu = nullptr)
    {
        return kvxComponentEditors().GetComponentEditor(object, &host, menu);
    }
    // Gives an empty string both when the object has no editor and when its editor adds no
    // entries.
    std::string entriesOf(TkvxComponent *object)
    {
        TkvxMenuEntries menu;
        auto editor = editorFor(object, &menu);
        if (editor)
            editor->GetMenuItems();
        return describe(menu);
    }
    // Chooses an entry as the popup does: a fresh editor for the first
    // selected object, the entry's check mark inverted.
    bool choose(int tag)
    {
        TkvxMenuEntries menu;
        auto *first = static_cast<TkvxComponent *>(host.Selected.first());
        auto editor = editorFor(first, &menu);
        editor->GetMenuItems();
        // If no entry carries the tag, checked stays false, so Execute receives true.
        bool checked = false;
        for (const TkvxMenuEntry &e : menu)
            if (e.Tag == tag)
                checked = e.Checked;
        // A second editor, built without a menu, performs the choice; its return value is what the
        // tests read as "something changed".
        return editorFor(first)->Execute(tag, !checked);
    }

    Host host;
    TkvxReport report;
    // The initializer runs after report is constructed because report is declared first. The page
    // is created with the report as its argument and is not deleted here.
    TkvxReportPage *page = new TkvxReportPage(&report);
};

// The four entries shared by views, tags 51 to 54, with the marks of a view left at its defaults:
// shifting on, shift-when-overlapped off, visible and printable on. They close the memo and
// system-text lists and are the Shape's whole list.
const QList<Entry> kViewEntries{{"mvShift", 51, true}, {"mvShiftOver", 52, false}, {"mvVisible", 53, true},
                                {"mvPrintable", 54, true}};

// Takes the left list by value, so appending never alters a shared list such as kViewEntries.
QList<Entry> operator+(QList<Entry> a, const QList<Entry> &b)
{
    a.append(b);
    return a;
}

// One object kind: name gives the test its suffix, make builds the object under the page, editor
// is the expected ClassName, hasEditor the expected HasEditor, and entries the full popup in
// order.
struct KindCase {
    const char *name;
    std::function<TkvxComponent *(TkvxReportPage *)> make;
    const char *editor;
    bool hasEditor;
    QList<Entry> entries;
};

class ComponentEditorKinds : public ComponentEditors, public ::testing::WithParamInterface<KindCase>
{
};

// The object is selected alone because band entries appear only while a single object is selected,
// as the band test further down shows.
TEST_P(ComponentEditorKinds, GetTheirEditorAndOfferTheirEntriesInOrder)
{
    const KindCase &c = GetParam();
    TkvxComponent *object = c.make(page);
    host.Selected = {object};
    auto editor = editorFor(object);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->ClassName(), QLatin1String(c.editor));
    EXPECT_EQ(editor->HasEditor(), c.hasEditor);
    EXPECT_EQ(entriesOf(object), describe(c.entries));
}

// Builds a band of type B straight on the page, for kinds that need no setup.
template <class B>
TkvxComponent *band(TkvxReportPage *page)
{
    return new B(page);
}

// The last argument names each instantiation after its case, for example
// "Table/ComponentEditorKinds.GetTheirEditorAndOfferTheirEntriesInOrder/Memo".
INSTANTIATE_TEST_SUITE_P(
    Table, ComponentEditorKinds,
    ::testing::Values(
        KindCase{"Memo",
                 [](TkvxReportPage *p) {
                     // Word wrap and the max-height stretch are set so that tag 4 and tag 41 carry
                     // marks while tag 40 does not: each of the two stretch entries is marked only
                     // for its own mode. Tag 7 is marked without being set here.
                     auto *m = new TkvxMemoView(new TkvxMasterData(p));
                     m->SetWordWrap(true);
                     m->SetStretchMode(smMaxHeight);
                     return m;
                 },
                 "TkvxMemoEditor", true,
                 QList<Entry>{{"mvFormat", 1, false}, {"mvHyperlink", 50, false}, {"mvClear", 2, false},
                              {"-", -1, false}, {"mvAutoWidth", 3, false}, {"mvWWrap", 4, true},
                              {"mvSuppress", 5, false}, {"mvHideZ", 6, false}, {"mvExpr", 7, true},
                              {"mvHTML", 8, false}, {"-", -1, false}, {"mvStretch", 40, false},
                              {"mvStretchToMax", 41, true}} +
                     kViewEntries},
        KindCase{"SystemText", [](TkvxReportPage *p) { return new TkvxSysMemoView(new TkvxPageFooter(p)); },
                 "TkvxSysMemoEditor", true,
                 QList<Entry>{{"mvFormat", 1, false}, {"mvHyperlink", 50, false}, {"mvClear", 2, false},
                              {"-", -1, false}, {"mvAutoWidth", 3, false}, {"mvWWrap", 4, true},
                              {"mvSuppress", 5, false}, {"mvHideZ", 6, false}, {"mvExpr", 7, true},
                              {"mvHTML", 8, false}, {"-", -1, false}, {"mvStretch", 40, false},
                              {"mvStretchToMax", 41, false}} +
                     kViewEntries},
        KindCase{"Line",
                 [](TkvxReportPage *p) {
                     // A diagonal line that shifts only when overlapped: lvDiagonal is marked, the
                     // shift marks swap compared with kViewEntries, and this editor uses tag 1 for
                     // stretch rather than 10 or 40.
                     auto *l = new TkvxLineView(new TkvxMasterData(p));
                     l->SetDiagonal(true);
                     l->SetShiftMode(smWhenOverlapped);
                     return l;
                 },
                 "TkvxLineEditor", false,
                 QList<Entry>{{"lvDiagonal", 0, true}, {"mvStretch", 1, false}, {"mvShift", 51, false},
                              {"mvShiftOver", 52, true}, {"mvVisible", 53, true}, {"mvPrintable", 54, true}}},
        KindCase{"Picture",
                 [](TkvxReportPage *p) {
                     // Centring on and printing off give the pvCenter mark and clear the
                     // mvPrintable mark. mvStretch and pvAspect show marks without being set here.
                     auto *v = new TkvxPictureView(new TkvxMasterData(p));
                     v->SetCenter(true);
                     v->SetPrintable(false);
                     return v;
                 },
                 "TkvxPictureEditor", true,
                 QList<Entry>{{"pvAutoSize", 0, false}, {"mvStretch", 1, true}, {"pvCenter", 2, true},
                              {"pvAspect", 3, true}, {"-", -1, false}, {"mvShift", 51, true},
                              {"mvShiftOver", 52, false}, {"mvVisible", 53, true}, {"mvPrintable", 54, false}}},
        KindCase{"Shape", [](TkvxReportPage *p) { return new TkvxShapeView(new TkvxMasterData(p)); },
                 "TkvxViewEditor", false, kViewEntries},
        KindCase{"MasterData",
                 [](TkvxReportPage *p) {
                     // Footer-after-each shows as tag 1. A data band lists the band entries with
                     // tags 10 to 14 first, then its own entries, whose tags start again at 0.
                     auto *b = new TkvxMasterData(p);
                     b->SetFooterAfterEach(true);
                     return b;
                 },
                 "TkvxDataBandEditor", false,
                 QList<Entry>{{"mvStretch", 10, false}, {"bvSplit", 11, false}, {"bvKeepChild", 12, false},
                              {"bvPrintChild", 13, false}, {"bvStartPage", 14, false},
                              {"bvPrintIfEmpty", 0, false}, {"bvFooterAfterEach", 1, true},
                              {"bvKeepDetail", 2, false}, {"bvKeepFooter", 3, false}, {"bvKeepHeader", 4, false}}},
        KindCase{"VerticalData",
                 [](TkvxReportPage *p) {
                     // Once the band is vertical, stretch, split, keep-child and all keep-together
                     // entries drop out, leaving only four.
                     auto *b = new TkvxMasterData(p);
                     b->SetVertical(true);
                     return b;
                 },
                 "TkvxDataBandEditor", false,
                 QList<Entry>{{"bvPrintChild", 13, false}, {"bvStartPage", 14, false}, {"bvPrintIfEmpty", 0, false},
                              {"bvFooterAfterEach", 1, false}}},
        KindCase{"Footer",
                 [](TkvxReportPage *p) {
                     // A stretched footer marks tag 10. A footer gets the plain band editor, which
                     // offers only tags 10 to 13.
                     auto *b = new TkvxFooter(p);
                     b->SetStretched(true);
                     return b;
                 },
                 "TkvxBandEditor", false,
                 QList<Entry>{{"mvStretch", 10, true}, {"bvSplit", 11, false}, {"bvKeepChild", 12, false},
                              {"bvPrintChild", 13, false}}},
        KindCase{"Header", band<TkvxHeader>, "TkvxHeaderEditor", false,
                 QList<Entry>{{"mvStretch", 10, false}, {"bvSplit", 11, false}, {"bvKeepChild", 12, false},
                              {"bvPrintChild", 13, false}, {"bvStartPage", 14, false}, {"bvReprint", 0, false}}},
        KindCase{"PageHeader", band<TkvxPageHeader>, "TkvxPageHeaderEditor", false,
                 QList<Entry>{{"mvStretch", 10, false}, {"bvPrintChild", 13, false}, {"bvOnFirst", 0, true}}},
        KindCase{"PageFooter", band<TkvxPageFooter>, "TkvxPageFooterEditor", false,
                 QList<Entry>{{"bvOnFirst", 0, true}, {"bvOnLast", 1, true}}},
        KindCase{"GroupHeader",
                 [](TkvxReportPage *p) {
                     // Drill-down shows as the mark on its own tag 2, after the shared band
                     // entries.
                     auto *b = new TkvxGroupHeader(p);
                     b->SetDrillDown(true);
                     return b;
                 },
                 "TkvxGroupHeaderEditor", true,
                 QList<Entry>{{"mvStretch", 10, false}, {"bvSplit", 11, false}, {"bvKeepChild", 12, false},
                              {"bvPrintChild", 13, false}, {"bvStartPage", 14, false}, {"bvKeepGroup", 0, false},
                              {"bvReprint", 1, false}, {"bvDrillDown", 2, true}, {"bvResetPageNo", 3, false}}},
        KindCase{"GroupFooter", band<TkvxGroupFooter>, "TkvxBandEditor", false,
                 QList<Entry>{{"mvStretch", 10, false}, {"bvSplit", 11, false}, {"bvKeepChild", 12, false},
                              {"bvPrintChild", 13, false}}},
        KindCase{"ColumnHeader", band<TkvxColumnHeader>, "TkvxColumnHeaderEditor", false,
                 QList<Entry>{{"mvStretch", 10, false}}},
        KindCase{"ColumnFooter", band<TkvxColumnFooter>, "TkvxColumnFooterEditor", false, {}},
        KindCase{"Overlay", band<TkvxOverlay>, "TkvxOverlayEditor", false, {}},
        KindCase{"Page", [](TkvxReportPage *p) { return p; }, "TkvxPageEditor", true, {}},
        KindCase{"Subreport", [](TkvxReportPage *p) { return new TkvxSubreport(new TkvxMasterData(p)); },
                 "TkvxSubreportEditor", true, QList<Entry>{{"srParent", 0, false}}}),
    [](const auto &info) { return std::string(info.param.name); });

// Two keys checked against the captions of the table added in SetUp, so that entry captions are
// known to come from that table and not from the keys themselves.
TEST_F(ComponentEditors, CaptionsComeFromTheStringTables)
{
    EXPECT_EQ(kvxResources().Get(QStringLiteral("bvResetPageNo")), QString::fromUtf8("重置页号"));
    EXPECT_EQ(kvxResources().Get(QStringLiteral("mvStretchToMax")), QString::fromUtf8("伸缩到最大高度"));
}

// Choices are made through the memo editor of the first selected object, a, yet they reach every
// selected object that can take them. locked carries rfDontModify and stays as it was; the band in
// the selection has no word wrap to change.
TEST_F(ComponentEditors, ViewEntriesChangeEveryUnrestrictedSelectedObject)
{
    auto *data = new TkvxMasterData(page);
    auto *a = new TkvxMemoView(data);
    auto *b = new TkvxMemoView(data);
    auto *locked = new TkvxMemoView(data);
    auto *line = new TkvxLineView(data);
    locked->SetRestrictions({rfDontModify});
    for (TkvxMemoView *m : {a, b, locked})
        m->SetWordWrap(false);
    host.Selected = {a, b, locked, line, data};
    // a's word wrap is off, so its entry is unmarked and choose passes true.
    EXPECT_TRUE(choose(4)) << "word wrap";
    EXPECT_TRUE(a->WordWrap());
    EXPECT_TRUE(b->WordWrap());
    EXPECT_FALSE(locked->WordWrap());
    // a is visible, so tag 53 is marked and choose passes false, hiding the line as well but not
    // locked.
    EXPECT_TRUE(choose(53)) << "visible off";
    EXPECT_FALSE(a->Visible());
    EXPECT_FALSE(line->Visible()) << "the view entries reach every view";
    EXPECT_TRUE(locked->Visible());

    // The stretch entry of an object stretched to its largest height shows
    // no mark, so choosing it turns the actual-height stretch on.
    a->SetStretchMode(smMaxHeight);
    host.Selected = {a};
    EXPECT_TRUE(choose(40));
    EXPECT_EQ(a->StretchMode(), smActualHeight);
    // Execute returns false for tag 1, the format entry, so the caller records no change.
    EXPECT_FALSE(editorFor(a)->Execute(1, true)) << "no display format dialog yet";
}

TEST_F(ComponentEditors, LineAndPictureEntriesReachTheirOwnKindOnly)
{
    auto *data = new TkvxMasterData(page);
    auto *line = new TkvxLineView(data);
    auto *memo = new TkvxMemoView(data);
    auto *picture = new TkvxPictureView(data);
    auto *fixed = new TkvxPictureView(data);
    fixed->SetRestrictions({rfDontSize});
    // With the line first, the line editor's tag 1 means stretch. The memo keeps smDontStretch;
    // for a memo, tag 1 would be the format entry.
    host.Selected = {line, memo};
    EXPECT_TRUE(choose(1));
    EXPECT_EQ(line->StretchMode(), smMaxHeight);
    EXPECT_EQ(memo->StretchMode(), smDontStretch);

    // The image, 120 by 40, is larger than both 10 by 10 views, so auto size visibly widens the
    // one whose size may change; rfDontSize keeps fixed at width 10 and its auto size off.
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (TkvxPictureView *p : {picture, fixed}) {
        p->SetWidth(10);
        p->SetHeight(10);
        p->Picture()->SetImage(image);
    }
    host.Selected = {picture, fixed};
    EXPECT_TRUE(choose(0)) << "auto size";
    EXPECT_TRUE(picture->AutoSize());
    EXPECT_EQ(picture->Width(), 120);
    EXPECT_FALSE(fixed->AutoSize()) << "a picture whose size is locked keeps it";
    EXPECT_EQ(fixed->Width(), 10);
}

TEST_F(ComponentEditors, BandEntriesChangeTheFirstSelectedOnlyAndOnlyWhenSomethingChanges)
{
    auto *group = new TkvxGroupHeader(page);
    auto *data = new TkvxMasterData(page);
    auto *memo = new TkvxMemoView(data);
    host.Selected = {group};
    // Tag 3 of a group header turns on page-number resetting and also turns on StartNewPage.
    EXPECT_TRUE(choose(3)) << "reset page numbers";
    EXPECT_TRUE(group->ResetPageNumbers());
    EXPECT_TRUE(group->StartNewPage()) << "numbering starts again on a new page";
    EXPECT_TRUE(choose(11));
    EXPECT_TRUE(group->AllowSplit());
    // Split is already on and tag 0 is already off, so both calls change nothing and return false.
    EXPECT_FALSE(editorFor(group)->Execute(11, true)) << "a value that does not change is no change";
    EXPECT_FALSE(editorFor(group)->Execute(0, false));

    // With two objects selected the popup lists nothing, yet Execute still acts, and only on the
    // first selected object. Tag 2 of a data band sets KeepTogether.
    host.Selected = {data, group};
    EXPECT_EQ(entriesOf(data), std::string()) << "no band entries while two objects are selected";
    EXPECT_TRUE(editorFor(data)->Execute(2, true));
    EXPECT_TRUE(data->KeepTogether());
    EXPECT_FALSE(group->KeepTogether());

    host.Selected = {memo, data};
    // The first selected object is a memo, so the band entry changes nothing, not even the band
    // the editor was made for.
    EXPECT_FALSE(editorFor(data)->Execute(10, true)) << "the first selected is not a band";
    EXPECT_FALSE(data->Stretched());

    // rfDontModify makes the band refuse the start-new-page entry.
    data->SetRestrictions({rfDontModify});
    host.Selected = {data};
    EXPECT_FALSE(editorFor(data)->Execute(14, true));
    EXPECT_FALSE(data->StartNewPage());
}

// Edit returns whether the host dialog was confirmed. The host counts a dialog before answering,
// so a cancelled dialog still counts as opened.
TEST_F(ComponentEditors, EditOpensTheDialogOfItsKind)
{
    auto *group = new TkvxGroupHeader(page);
    EXPECT_TRUE(editorFor(group)->Edit());
    EXPECT_EQ(host.GroupDialogs, 1);
    host.Confirm = false;
    EXPECT_FALSE(editorFor(group)->Edit()) << "a cancelled dialog is no change";
    EXPECT_FALSE(editorFor(new TkvxMasterData(page))->Edit()) << "no data band dialog yet";

    host.Confirm = true;
    // The page editor opens the page-settings dialog through EditPageSettingsOf.
    EXPECT_TRUE(editorFor(page)->Edit());
    EXPECT_EQ(host.PageDialogs, 1);

    // A subreport shows its page, which has no settings of its own.
    auto *sub = new TkvxSubreport(new TkvxMasterData(page));
    // The subreport's page is a second page of the same report, attached with SetPage.
    auto *subPage = new TkvxReportPage(&report);
    sub->SetPage(subPage);
    EXPECT_FALSE(editorFor(sub)->Edit()) << "showing a page changes nothing";
    EXPECT_EQ(host.Shown, subPage);
    // Editing that page opens no page-settings dialog either, so PageDialogs stays at 1.
    EXPECT_FALSE(editorFor(subPage)->Edit());
    EXPECT_EQ(host.PageDialogs, 1);
}

} // namespace

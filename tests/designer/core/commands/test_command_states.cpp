/*
 * Checks kvxCommandStates, which turns a TkvxCommandContext into toolbar and menu enabling plus
 * toolbar values. The fixture builds one report with a data page, a normal report page, a
 * dot-matrix page and a plain TkvxPage that the tests call a dialog, with objects on the first two
 * report pages. Table rows take the fixture's default context and change a few fields or designer
 * restrictions, then compare chosen fields of the result through pointers to members. Strings are
 * loaded first so that captions such as the no-style name come out as the user sees them.
 */
#include "tests/designer/core/commands/form_logic_strings.h"

#include "designer/core/commands/kvxCommandStates.h"
#include "designer/core/document/kvxDesignerSettings.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDataPage.h"
#include "model/look/kvxFrame.h"
#include "model/objects/kvxLineView.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/objects/kvxShapeView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using E = TkvxCommandEnabling;

// A report page that reports itself as dot-matrix, which turns off font, style and frame-colour
// commands.
struct DotMatrixPage : TkvxReportPage {
    using TkvxReportPage::TkvxReportPage;
    bool IsDotMatrix() const override { return true; }
};

// A page that is neither a report page nor a data page, used as the dialog page.
struct OtherPage : TkvxPage {
    using TkvxPage::TkvxPage;
};

// One expected field of TkvxCommandEnabling, reached through a pointer to a bool member, so one
// check can cover any field; X stringifies the name for the failure message.
struct Expect {
    const char *field;
    bool E::*member;
    bool value;
};
#define X(field, value) Expect{#field, &E::field, value}

class CommandStates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvxTestLoadStrings();
        dataPage = new TkvxDataPage(&report);
        page = new TkvxReportPage(&report);
        band = new TkvxMasterData(page);
        memo = new TkvxMemoView(band);
        line = new TkvxLineView(band);
        shape = new TkvxShapeView(band);
        dmPage = new DotMatrixPage(&report);
        auto *dmBand = new TkvxMasterData(dmPage);
        dmMemo = new TkvxMemoView(dmBand);
        dmLine = new TkvxLineView(dmBand);
        dialog = new OtherPage(&report);
    }

    // The defaults are chosen so that no row is blocked by accident: 3 report pages, 10 objects,
    // an editor, one undo and one redo snapshot, and the C locale so numbers use a dot.
    TkvxCommandContext context(std::initializer_list<TkvxPersistent *> selected, TkvxPage *shown) const
    {
        TkvxCommandContext c;
        c.Selected = QList<TkvxPersistent *>(selected);
        c.Page = shown;
        c.ReportPagesCount = 3;
        c.ObjectsCount = 10;
        c.HasEditor = true;
        c.UndoCount = 1;
        c.RedoCount = 1;
        c.Locale = QLocale::c();
        return c;
    }

    static void check(const TkvxCommandEnabling &e, const std::vector<Expect> &expects)
    {
        for (const Expect &x : expects)
            EXPECT_EQ(e.*x.member, x.value) << x.field;
    }

    TkvxReport report;
    TkvxDataPage *dataPage = nullptr;
    TkvxReportPage *page = nullptr;
    TkvxMasterData *band = nullptr;
    TkvxMemoView *memo = nullptr;
    TkvxLineView *line = nullptr;
    TkvxShapeView *shape = nullptr;
    DotMatrixPage *dmPage = nullptr;
    TkvxMemoView *dmMemo = nullptr;
    TkvxLineView *dmLine = nullptr;
    OtherPage *dialog = nullptr;
};

TEST_F(CommandStates, EnablingBySelection)
{
    struct Row {
        const char *name;
        TkvxCommandContext ctx;
        std::vector<Expect> expects;
    };
    // Notable rows: a line enables frame colour, style and width but no frame sides, and enables
    // fill colour but not fill edit. A band is the reverse for fill, and a page is the reverse
    // again. The report can be deleted and cut but not grouped. With no page shown (the code tab),
    // the clipboard commands and select all stay on.
    const Row rows[] = {
        {"text object", context({memo}, page),
         {X(FontName, true), X(FontSize, true), X(Bold, true), X(FontColor, true), X(FontDialog, true),
          X(AlignLeft, true), X(AlignBottom, true), X(Style, true), X(Highlight, true), X(Rotation, true),
          X(FrameTop, true), X(FrameAll, true), X(FrameEdit, true), X(FrameColor, true), X(FrameWidth, true),
          X(FillColor, true), X(FillEdit, true), X(Cut, true), X(Copy, true), X(Delete, true), X(FitToGrid, true),
          X(BringToFront, true), X(Group, true), X(Ungroup, true), X(Edit, true), X(SelectSameType, true)}},
        {"line", context({line}, page),
         {X(FrameColor, true), X(FrameStyle, true), X(FrameWidth, true), X(FrameTop, false), X(FrameBottom, false),
          X(FrameAll, false), X(FrameNo, false), X(FrameEdit, false), X(FontName, false), X(FontDialog, false),
          X(AlignLeft, false), X(Style, false), X(FillColor, true), X(FillEdit, false)}},
        {"shape", context({shape}, page),
         {X(FrameColor, true), X(FrameTop, false), X(FrameAll, false), X(FillColor, true), X(FillEdit, true),
          X(FontName, false)}},
        {"band", context({band}, page),
         {X(FontName, true), X(FrameTop, true), X(FrameColor, true), X(FillColor, false), X(FillEdit, true),
          X(AlignLeft, false), X(Delete, true)}},
        // Edit opens nothing for an object whose editor has no dialog.
        {"object without an editor dialog", [&] {
             // A copy of the default context with only the editor flag cleared, so Delete stays on
             // while Edit goes off.
             TkvxCommandContext c = context({band}, page);
             c.HasEditor = false;
             return c;
         }(), {X(Edit, false), X(Delete, true)}},
        {"two different objects", context({line, memo}, page),
         {X(FontName, true), X(FontSize, true), X(Bold, true), X(Italic, true), X(Underline, true),
          X(FontColor, true), X(FontDialog, true), X(AlignLeft, true), X(AlignMiddle, true), X(Style, true),
          X(Rotation, true), X(FrameTop, true), X(FrameRight, true), X(FrameAll, true), X(FrameNo, true),
          X(FrameEdit, true), X(FrameColor, true), X(FrameStyle, true), X(FrameWidth, true), X(Edit, false),
          X(SelectSameType, false)}},
        // The fill controls go by the first object even with several.
        {"band first of several", context({band, memo}, page), {X(FillColor, false), X(FillEdit, true)}},
        {"page alone", context({page}, page),
         {X(Delete, false), X(Cut, false), X(Copy, false), X(BringToFront, false), X(SendToBack, false),
          X(FitToGrid, false), X(Group, false), X(Ungroup, false), X(Edit, true), X(SelectSameType, false),
          X(FontName, true), X(FrameTop, true), X(FillColor, true), X(FillEdit, false)}},
        {"report alone", context({&report}, page),
         {X(Delete, true), X(Group, false), X(Ungroup, false), X(Cut, true), X(FontName, false)}},
        {"nothing", context({}, page),
         {X(FontName, false), X(FontDialog, false), X(AlignLeft, false), X(FrameTop, false), X(Cut, false),
          X(Delete, false), X(Edit, false), X(FillColor, false)}},
        {"code tab", context({}, nullptr),
         {X(Cut, true), X(Copy, true), X(Paste, true), X(SelectAll, true), X(Redo, false), X(ScaleBox, false),
          X(TextTool, false), X(Delete, false), X(Edit, false), X(PageSettings, false), X(DeletePage, false)}},
        {"text on a dot-matrix page", context({dmMemo}, dmPage),
         {X(FontName, false), X(Bold, false), X(FontColor, false), X(FontDialog, true), X(AlignLeft, true),
          X(Style, false), X(Highlight, false), X(Rotation, false), X(FrameTop, true), X(FrameColor, false),
          X(FillColor, false), X(ScaleBox, true)}},
        {"dot-matrix page alone", context({dmPage}, dmPage),
         {X(FontName, false), X(FontDialog, true), X(FrameTop, false), X(FrameColor, false), X(FillColor, false)}},
        {"several on a dot-matrix page", context({dmMemo, dmLine}, dmPage),
         {X(FontName, false), X(FontDialog, true), X(FrameTop, true), X(FrameColor, false), X(Style, false)}},
        {"data page", context({dataPage}, dataPage),
         {X(ScaleBox, false), X(HandTool, false), X(ZoomTool, false), X(PageSettings, false),
          X(TabOrderVisible, false)}},
        {"dialog page", context({dialog}, dialog),
         {X(TabOrderVisible, true), X(ScaleBox, false), X(PageSettings, false)}},
    };
    // Only the listed fields are compared; every other field of a row is left unchecked.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        check(kvxCommandStates(r.ctx).Enabled, r.expects);
    }
}

// Deleting a page needs more than two report pages, a page that is shown and is not the data page,
// no drDontDeletePage restriction, and a page that is not inherited. A dialog page counts like a
// report page.
TEST_F(CommandStates, DeletePage)
{
    struct Row {
        const char *name;
        int pages;
        TkvxPage *shown;
        bool barred;
        bool inherited;
        bool enabled;
    };
    const Row rows[] = {
        {"five pages", 5, page, false, false, true},
        {"three pages", 3, page, false, false, true},
        {"two pages", 2, page, false, false, false},
        {"data page shown", 5, dataPage, false, false, false},
        {"code tab", 5, nullptr, false, false, false},
        {"barred", 5, page, true, false, false},
        {"inherited page", 5, page, false, true, false},
        {"dialog page", 5, dialog, false, false, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // A fresh TkvxDesigner for each row, so one row's restriction does not carry into the
        // next.
        TkvxDesigner settings;
        if (r.barred)
            settings.SetRestrictions({drDontDeletePage});
        // Set on every row, inherited or not, because the page is shared by all rows.
        page->SetAncestor(r.inherited);
        TkvxCommandContext c = context({}, r.shown);
        c.ReportPagesCount = r.pages;
        EXPECT_EQ(kvxCommandStates(c).Enabled.DeletePage, r.enabled);
    }
}

TEST_F(CommandStates, EnablingByDesignerState)
{
    struct Row {
        const char *name;
        void (*change)(TkvxCommandContext &);
        TkvxDesignerRestrictions barred;
        std::vector<Expect> expects;
    };
    // Undo needs two snapshots, since the newest one is the current state. SelectAll needs more
    // than two objects, because the count includes the report and the page. Save needs a change
    // and no drDontSaveReport restriction.
    const Row rows[] = {
        {"one snapshot", [](TkvxCommandContext &c) { c.UndoCount = 1; }, {}, {X(Undo, false)}},
        {"two snapshots", [](TkvxCommandContext &c) { c.UndoCount = 2; }, {}, {X(Undo, true)}},
        {"nothing to redo", [](TkvxCommandContext &c) { c.RedoCount = 0; }, {}, {X(Redo, false)}},
        {"something to redo", [](TkvxCommandContext &c) { c.RedoCount = 2; }, {}, {X(Redo, true)}},
        {"unmodified", [](TkvxCommandContext &c) { c.Modified = false; }, {}, {X(Save, false)}},
        {"modified", [](TkvxCommandContext &c) { c.Modified = true; }, {}, {X(Save, true)}},
        {"saving barred", [](TkvxCommandContext &c) { c.Modified = true; }, {drDontSaveReport}, {X(Save, false)}},
        {"clipboard empty", [](TkvxCommandContext &c) { c.CanPaste = false; }, {}, {X(Paste, false)}},
        {"clipboard full", [](TkvxCommandContext &c) { c.CanPaste = true; }, {}, {X(Paste, true)}},
        {"page settings", [](TkvxCommandContext &) {}, {}, {X(PageSettings, true)}},
        {"page settings barred", [](TkvxCommandContext &) {}, {drDontChangePageOptions}, {X(PageSettings, false)}},
        // Objects holds the report and the page besides the objects.
        {"empty page", [](TkvxCommandContext &c) { c.ObjectsCount = 2; }, {}, {X(SelectAll, false)}},
        {"one object", [](TkvxCommandContext &c) { c.ObjectsCount = 3; }, {}, {X(SelectAll, true)}},
        {"report page tools", [](TkvxCommandContext &) {}, {},
         {X(ScaleBox, true), X(HandTool, true), X(ZoomTool, true), X(TextTool, true), X(TabOrderVisible, false)}},
        {"no parent report", [](TkvxCommandContext &c) { c.ReportInherits = false; }, {},
         {X(ResetToParentVisible, false)}},
        {"parent report", [](TkvxCommandContext &c) { c.ReportInherits = true; }, {},
         {X(ResetToParentVisible, true), X(ResetToParentEnabled, false)}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // An empty restriction set is applied too, clearing any restriction left over.
        TkvxDesigner settings;
        settings.SetRestrictions(r.barred);
        TkvxCommandContext c = context({memo}, page);
        r.change(c);
        check(kvxCommandStates(c).Enabled, r.expects);
    }
    memo->SetAncestor(true);
    // The row with a parent report still showed reset-to-parent as off; it turns on once the
    // selected memo is marked as inherited, which the default context does not change.
    EXPECT_TRUE(kvxCommandStates(context({memo}, page)).Enabled.ResetToParentEnabled);
}

// Toolbar values for one selected text object, with numbers formatted in the context's locale.
TEST_F(CommandStates, ValuesOfOneTextObject)
{
    TkvxFont font;
    font.SetName(QStringLiteral("SimSun"));
    font.SetSize(12);
    font.SetStyle({fsBold, fsUnderline});
    memo->SetFont(&font);
    memo->SetHAlign(haCenter);
    memo->SetVAlign(vaBottom);
    memo->Frame()->SetTyp({ftTop, ftLeft});
    memo->Frame()->SetWidth(1.5);

    TkvxCommandContext c = context({memo}, page);
    // The German locale writes the frame width and the width list with a decimal comma.
    c.Locale = QLocale(QLocale::German, QLocale::Germany);
    const TkvxToolbarValues v = kvxCommandStates(c).Values;
    EXPECT_EQ(v.FontName, QStringLiteral("SimSun"));
    EXPECT_EQ(v.FontSize, QStringLiteral("12"));
    EXPECT_TRUE(v.Bold);
    EXPECT_FALSE(v.Italic);
    EXPECT_TRUE(v.Underline);
    EXPECT_EQ((QList<bool>{v.AlignLeft, v.AlignCenter, v.AlignRight, v.AlignBlock}),
              (QList<bool>{false, true, false, false}));
    EXPECT_EQ((QList<bool>{v.AlignTop, v.AlignMiddle, v.AlignBottom}), (QList<bool>{false, false, true}));
    // No style set shows the loaded caption for no style, not an empty string.
    EXPECT_EQ(v.Style, QStringLiteral("无样式"));
    EXPECT_EQ((QList<bool>{v.FrameTop, v.FrameBottom, v.FrameLeft, v.FrameRight}),
              (QList<bool>{true, false, true, false}));
    EXPECT_EQ(v.FrameWidth, QStringLiteral("1,5"));
    EXPECT_EQ(v.FrameWidths, (QStringList{"0,1", "0,5", "1", "1,5", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_FALSE(v.FrameEdit);
    EXPECT_FALSE(v.FontButtonShowsDotMatrixStyles);

    memo->SetVAlign(vaCenter);
    memo->SetHAlign(haBlock);
    // The default context's C locale now gives "1.5", and the centre and block alignments map to
    // AlignMiddle and AlignBlock.
    const TkvxToolbarValues w = kvxCommandStates(context({memo}, page)).Values;
    EXPECT_TRUE(w.AlignMiddle);
    EXPECT_TRUE(w.AlignBlock);
    EXPECT_EQ(w.FrameWidth, QStringLiteral("1.5"));
}

// Whether two objects or none are selected, every value tied to one object is emptied or released,
// even though the memo has bold, italic and all four frame sides.
TEST_F(CommandStates, ValuesWithoutOneObjectAreClearedAndReleased)
{
    TkvxFont font;
    font.SetStyle({fsBold, fsItalic});
    memo->SetFont(&font);
    memo->Frame()->SetTyp({ftTop, ftBottom, ftLeft, ftRight});
    for (const TkvxCommandContext &c : {context({memo, line}, page), context({}, page)}) {
        const TkvxToolbarValues v = kvxCommandStates(c).Values;
        EXPECT_TRUE(v.FontName.isEmpty());
        EXPECT_TRUE(v.FontSize.isEmpty());
        EXPECT_TRUE(v.Style.isEmpty());
        EXPECT_TRUE(v.FrameWidth.isEmpty());
        EXPECT_FALSE(v.Bold || v.Italic || v.Underline);
        EXPECT_FALSE(v.AlignLeft || v.AlignTop);
        EXPECT_FALSE(v.FrameTop || v.FrameBottom || v.FrameLeft || v.FrameRight);
        EXPECT_TRUE(v.Description.isEmpty());
        // The list of frame widths does not depend on the selection, so it keeps all 13 entries.
        EXPECT_EQ(v.FrameWidths.size(), 13);
    }
}

TEST_F(CommandStates, DisabledTogglesAreReleased)
{
    // A line's frame lines are there but their buttons are disabled.
    line->Frame()->SetTyp({ftTop, ftLeft});
    line->Frame()->SetWidth(2);
    const TkvxToolbarValues v = kvxCommandStates(context({line}, page)).Values;
    EXPECT_FALSE(v.FrameTop);
    EXPECT_FALSE(v.FrameLeft);
    EXPECT_EQ(v.FrameWidth, QStringLiteral("2"));

    // Bold text on a dot-matrix page: the font toggles are off there.
    TkvxFont font;
    font.SetStyle({fsBold});
    dmMemo->SetFont(&font);
    dmMemo->SetStyle(QStringLiteral("Title"));
    // DotMatrixReport is what makes the font button show the dot-matrix styles; the font toggles
    // and the style stay blank even though the memo has both.
    TkvxCommandContext c = context({dmMemo}, dmPage);
    c.DotMatrixReport = true;
    const TkvxToolbarValues d = kvxCommandStates(c).Values;
    EXPECT_FALSE(d.Bold);
    EXPECT_TRUE(d.Style.isEmpty());
    EXPECT_TRUE(d.FontButtonShowsDotMatrixStyles);
}

// A page's frame drives the frame toggles and width, while a band's frame leaves them blank
// although its font name still shows.
TEST_F(CommandStates, FrameOfPagesAndBands)
{
    page->Frame()->SetTyp({ftBottom});
    page->Frame()->SetWidth(0.5);
    const TkvxToolbarValues p = kvxCommandStates(context({page}, page)).Values;
    EXPECT_TRUE(p.FrameBottom);
    EXPECT_EQ(p.FrameWidth, QStringLiteral("0.5"));

    // A band's frame is not the toolbar's.
    band->Frame()->SetTyp({ftTop});
    const TkvxToolbarValues b = kvxCommandStates(context({band}, page)).Values;
    EXPECT_FALSE(b.FrameTop);
    EXPECT_TRUE(b.FrameWidth.isEmpty());
    EXPECT_FALSE(b.FontName.isEmpty());
}

// With a style set, the style value is that style's name, and the description is the object's name
// and text joined by a colon and a space.
TEST_F(CommandStates, StyleNameAndDescription)
{
    memo->SetName(QStringLiteral("Memo1"));
    memo->SetText(QStringLiteral("你好"));
    memo->SetStyle(QStringLiteral("Title"));
    const TkvxToolbarValues v = kvxCommandStates(context({memo}, page)).Values;
    EXPECT_EQ(v.Style, QStringLiteral("Title"));
    EXPECT_EQ(v.Description, QStringLiteral("Memo1: 你好"));
}

} // namespace

/*
 * Checks designer clipboard text. kvxClipboardCopy writes a marker, a line end and XML elements,
 * and kvxClipboardPaste reads such text back into a page and reports what it pasted, selected or
 * refused. UndoTestReport supplies the report, page, band, memos and picture, and SetUp adds a
 * page header named PageHeader1 and puts the picture into the cache that both copy and paste use.
 * elementsOf turns copied text back into "name left top" strings, so copy results can be compared
 * as short lists. Every paste case checks the selection it leaves as well as the objects it adds.
 */
#include "tests/designer/core/clipboard/undo_test_report.h"

#include "designer/core/clipboard/kvxClipboardCodec.h"
#include "designer/core/clipboard/kvxClipboardPaste.h"
#include "designer/core/clipboard/kvxPictureCache.h"
#include "designer/core/document/kvxSelection.h"
#include "format/kvxXML.h"
#include "model/report/kvxDataPage.h"
#include "model/objects/kvxLineView.h"
#include "model/objects/kvxSubreport.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Builds clipboard text from raw XML elements, with the same marker and line end that a copy
// writes.
QString clip(const QStringList &elements)
{
    return kvxClipboardMarker() + kvxClipboardLineEnd() + elements.join(QString());
}

// Name, left and top of every element of clipboard text.
QStringList elementsOf(const QString &text)
{
    QStringList result;
    QBuffer buffer;
    // Skips the marker and line end, then reads root items until ReadRootItem fails.
    buffer.setData(text.mid(kvxClipboardMarker().size() + kvxClipboardLineEnd().size()).toUtf8());
    buffer.open(QIODevice::ReadOnly);
    TkvxXMLReader reader(&buffer);
    for (;;) {
        TkvxXMLItem item;
        if (!reader.ReadRootItem(&item))
            break;
        auto number = [&item](const char *name) {
            const QString v = item.Prop(QString::fromLatin1(name));
            // An absent Left or Top reads as 0, so a group's top-left element shows as, for
            // example, "MasterData1 0 0".
            return v.isEmpty() ? QStringLiteral("0") : v;
        };
        result.append(item.Prop(QStringLiteral("Name")) + QLatin1Char(' ') + number("Left") + QLatin1Char(' ')
                      + number("Top"));
    }
    return result;
}

class Clipboard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        header = new TkvxPageHeader(r.page);
        header->SetName(QStringLiteral("PageHeader1"));
        header->SetHeight(30);
        cache.AddPicture(r.picture);
    }
    QList<TkvxPersistent *> named(const QStringList &names)
    {
        QList<TkvxPersistent *> result;
        for (const QString &name : names)
            result.append(name == QLatin1String("Page1") ? static_cast<TkvxComponent *>(r.page)
                                                        : r.report.FindObject(name));
        return result;
    }
    TkvxComponent *find(const QString &name) { return r.report.FindObject(name); }

    UndoTestReport r;
    TkvxPageHeader *header = nullptr;
    TkvxPictureCache cache;
    TkvxSelectedObjectsList selection;
};

// Positions are relative to the selection's top-left corner. Memo1 at left 10 and Memo2 at 200
// give Memo2 190 when both are selected. A band selected alone brings all its objects along, and
// selecting only the page copies nothing.
TEST_F(Clipboard, CopyWritesTheSelectionRelativeToItsTopLeftCorner)
{
    const struct {
        QStringList selected;
        QStringList elements;   // name, left and top relative to the group
    } cases[] = {
        // A band alone takes its objects along.
        {{"MasterData1"}, {"MasterData1 0 0", "Memo1 10 5", "Memo2 200 5", "Picture1 400 5"}},
        // A band with one of its objects: only that one.
        {{"Memo2", "MasterData1"}, {"MasterData1 0 0", "Memo2 200 5"}},
        // Absolute positions on both axes, in the page's order.
        {{"Memo2", "Memo1"}, {"Memo1 0 0", "Memo2 190 0"}},
        {{"Page1"}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.selected.join(QLatin1Char(',')).toStdString());
        const QString text = kvxClipboardCopy(r.page, named(c.selected), &cache);
        if (c.elements.isEmpty()) {
            EXPECT_TRUE(text.isEmpty());
            continue;
        }
        // The marker is followed by "\n\r", newline first, and then directly by the first element.
        EXPECT_TRUE(text.startsWith(QStringLiteral("#KV3 clipboard#\n\r<")));
        EXPECT_EQ(elementsOf(text), c.elements);
    }
}

// Each case pastes into a fresh report that already holds PageHeader1. It checks each kept
// object's name and parent and the resulting selection, that the page still holds exactly one page
// header, and that every pasted object ends with group index 0. Memo1 is taken in the fresh report
// and is expected to become Memo3. M at top 60 lies below B's 50-high band and stays on the page,
// while N at 120 falls inside C (top 100, height 50) and becomes C's child.
TEST_F(Clipboard, PasteFitsTheObjectsToThePage)
{
    const struct {
        const char *name;
        QStringList elements;
        bool dataPage;
        QStringList kept;      // name and parent of each pasted object
        QStringList selected;
    } cases[] = {
        {"a page header where one exists",
         {R"(<TkvxPageHeader Name="PageHeader9" Height="30"/>)", R"(<TkvxMemoView Name="Memo9" Top="50"/>)"},
         false, {"Memo9 Page1"}, {"Memo9"}},
        {"a name in use is replaced, a free one kept",
         {R"(<TkvxMemoView Name="Memo1" Top="50"/>)", R"(<TkvxMemoView Name="Fresh" Top="50"/>)"},
         false, {"Memo3 Page1", "Fresh Page1"}, {"Memo3", "Fresh"}},
        {"objects go into the last pasted band under their top",
         {R"(<TkvxMasterData Name="B" Height="50"/>)", R"(<TkvxMemoView Name="M" Top="60"/>)",
          R"(<TkvxMasterData Name="C" Top="100" Height="50"/>)", R"(<TkvxMemoView Name="N" Top="120"/>)"},
         false, {"B Page1", "M Page1", "C Page1", "N C"}, {"B", "M", "C"}},
        {"the data page takes lines, text and shapes only",
         {R"(<TkvxMasterData Name="B" Height="50"/>)", R"(<TkvxMemoView Name="M"/>)",
          R"(<TkvxPictureView Name="P"/>)", R"(<TkvxLineView Name="L" Width="20"/>)"},
         true, {"M Data", "L Data"}, {"M", "L"}},
        {"nothing pasted selects the page",
         {R"(<TkvxPageHeader Name="PageHeader9" Height="30"/>)"}, false, {}, {"Page1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        UndoTestReport fresh;
        auto *h = new TkvxPageHeader(fresh.page);
        h->SetName(QStringLiteral("PageHeader1"));
        TkvxPage *target = fresh.page;
        // With dataPage set, the target is the last TkvxDataPage among the report's objects, which
        // is the "Data" parent in the expected names.
        if (c.dataPage)
            for (TkvxComponent *p : fresh.report.Objects())
                if (auto *data = kvxCast<TkvxDataPage>(p))
                    target = data;
        TkvxSelectedObjectsList sel;
        const TkvxPasteResult result = kvxClipboardPaste(clip(c.elements), target, sel, &cache, true);
        EXPECT_TRUE(result.DesignerText);
        EXPECT_FALSE(result.Refused);
        QStringList kept;
        for (const TkvxComponent *o : result.Objects)
            kept.append(o->Name() + QLatin1Char(' ') + o->Parent()->Name());
        EXPECT_EQ(kept, c.kept);
        QStringList selected;
        for (TkvxPersistent *p : sel.List())
            selected.append(static_cast<TkvxComponent *>(p)->Name());
        EXPECT_EQ(selected, c.selected);
        int headers = 0;
        for (const TkvxComponent *o : fresh.page->Objects())
            headers += kvxCast<TkvxPageHeader>(o) ? 1 : 0;
        EXPECT_EQ(headers, 1);
        for (const TkvxComponent *o : result.Objects)
            EXPECT_EQ(o->GroupIndex(), 0);
    }
}

TEST_F(Clipboard, CopyThenPasteKeepsPositionsInBandsAndUngroups)
{
    // The group index set here must come back as 0 after the paste. The other report's band and
    // its objects are deleted first, so the pasted names are free and can be kept as they are.
    r.second->SetGroupIndex(4);
    const QString text = kvxClipboardCopy(r.page, named({"MasterData1"}), &cache);
    UndoTestReport other;
    for (TkvxComponent *c : QList<TkvxComponent *>(other.band->Objects()))
        delete c;
    delete other.band;
    const TkvxPasteResult result = kvxClipboardPaste(text, other.page, selection, &cache, true);
    ASSERT_EQ(result.Objects.size(), 4);
    auto *memo2 = other.report.FindObject(QStringLiteral("Memo2"));
    ASSERT_NE(memo2, nullptr);
    EXPECT_EQ(memo2->Parent()->Name(), QStringLiteral("MasterData1"));
    EXPECT_DOUBLE_EQ(memo2->Left(), 200);
    EXPECT_DOUBLE_EQ(memo2->Top(), 5);
    EXPECT_EQ(memo2->GroupIndex(), 0);
    EXPECT_EQ(kvxCast<TkvxMemoView>(memo2)->Text(), QStringLiteral("two"));
}

// The copied text carries no PropData, because the picture travels as a cache number. A paste with
// sameProcess true gets the original bytes back from the cache, and with false the bytes stay
// empty.
TEST_F(Clipboard, PicturesComeBackOnlyInTheProcessThatNumberedThem)
{
    const QString text = kvxClipboardCopy(r.page, named({"Picture1"}), &cache);
    EXPECT_FALSE(text.contains(QLatin1String("PropData")));
    for (const bool sameProcess : {true, false}) {
        SCOPED_TRACE(sameProcess);
        TkvxSelectedObjectsList sel;
        const TkvxPasteResult result = kvxClipboardPaste(text, r.page, sel, &cache, sameProcess);
        ASSERT_EQ(result.Objects.size(), 1);
        auto *view = kvxCast<TkvxPictureView>(result.Objects.first());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Picture()->Bytes(), sameProcess ? r.picture->Picture()->Bytes() : QByteArray());
    }
}

// Every case must be refused with nothing added, the template text unchanged and the selection
// still only r.memo. One bad element refuses the whole paste, including a good memo placed before
// it.
TEST_F(Clipboard, UntrustedTextAddsNothing)
{
    const struct {
        const char *name;
        QString text;
    } cases[] = {
        {"a report", clip({R"(<TkvxReport/>)"})},
        {"a report page", clip({R"(<TkvxReportPage Name="P"/>)"})},
        {"a data page", clip({R"(<TkvxDataPage Name="D"/>)"})},
        {"an unknown class", clip({R"(<TkvxNoSuchView Name="X"/>)"})},
        {"a page after a good object", clip({R"(<TkvxMemoView Name="Ok"/>)", R"(<TkvxReportPage Name="P"/>)"})},
        {"a page inside an object", clip({R"(<TkvxMemoView Name="Ok"><TkvxReportPage Name="P"/></TkvxMemoView>)"})},
        {"not a number", clip({R"(<TkvxMemoView Name="Ok" Left="nan"/>)"})},
        {"an infinite size", clip({R"(<TkvxMemoView Name="Ok" Width="inf"/>)"})},
        {"an absurd coordinate", clip({R"(<TkvxMemoView Name="Ok" Top="1e300"/>)"})},
        {"an absurd negative size", clip({R"(<TkvxLineView Name="Ok" Height="-5e7"/>)"})},
        {"a broken element", clip({R"(<TkvxMemoView Name="Ok")"})},
        {"an element left open", clip({R"(<TkvxMemoView Name="Ok">)"})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        selection.Clear();
        selection.Add(r.memo);
        const QByteArray before = templateText(r.report);
        const TkvxPasteResult result = kvxClipboardPaste(c.text, r.page, selection, &cache, true);
        EXPECT_TRUE(result.DesignerText);
        EXPECT_TRUE(result.Refused);
        EXPECT_TRUE(result.Objects.isEmpty());
        EXPECT_EQ(templateText(r.report), before);
        EXPECT_EQ(selection.List(), QList<TkvxPersistent *>{r.memo});
    }
}

// Only the exact "#KV3 clipboard#" marker at the very start counts. Lowercase, a leading space or
// no marker at all each gives DesignerText false, adds nothing and leaves the template unchanged.
TEST_F(Clipboard, OnlyTheExactMarkerMakesDesignerText)
{
    const QByteArray before = templateText(r.report);
    for (const QString &text : {QStringLiteral("#kv3 clipboard#\n\r<TkvxMemoView Name=\"A\"/>"),
                                QStringLiteral(" #KV3 clipboard#\n\r<TkvxMemoView Name=\"A\"/>"),
                                QStringLiteral("<TkvxMemoView Name=\"A\"/>")}) {
        SCOPED_TRACE(text.toStdString());
        const TkvxPasteResult result = kvxClipboardPaste(text, r.page, selection, &cache, true);
        EXPECT_FALSE(result.DesignerText);
        EXPECT_TRUE(result.Objects.isEmpty());
    }
    EXPECT_EQ(templateText(r.report), before);
}

// Page2 exists in the report, yet the pasted subreport must still come back with no page.
TEST_F(Clipboard, APastedSubreportShowsNoPage)
{
    auto *shown = new TkvxReportPage(&r.report);
    shown->SetName(QStringLiteral("Page2"));
    const TkvxPasteResult result =
        kvxClipboardPaste(clip({R"(<TkvxSubreport Name="Sub" Page="Page2" Width="50" Height="20"/>)"}), r.page,
                          selection, &cache, true);
    ASSERT_EQ(result.Objects.size(), 1);
    EXPECT_EQ(kvxCast<TkvxSubreport>(result.Objects.first())->Page(), nullptr);
}

} // namespace

/*
 * Checks content copy and paste between the clipboard and the selected objects themselves, not the
 * objects as XML. kvxCopyContent joins the texts of several objects into a table, with tabs
 * between cells and \r\n between rows, ordered by position whatever the selection order.
 * kvxPasteContent spreads such text back over the objects in reading order.
 * kvxContentPasteAvailable decides from the kinds of the selected objects whether text or a
 * picture can go in. cells() lays out 80 by 20 text objects on the fixture's band.
 */
#include "tests/designer/core/clipboard/undo_test_report.h"

#include "designer/core/inplace/kvxContentCopy.h"
#include "designer/core/clipboard/kvxPictureCache.h"

#include <gtest/gtest.h>

namespace {

struct Cell {
    double left, top;
    const char *text;
};

// Text objects on a band, each 80 wide and 20 high.
QList<TkvxComponent *> cells(UndoTestReport &r, const QList<Cell> &layout)
{
    QList<TkvxComponent *> result;
    for (const Cell &c : layout) {
        // Each memo is a child of the band, so the UndoTestReport that owns the band holds them
        // all.
        auto *memo = new TkvxMemoView(r.band);
        memo->SetBounds(c.left, c.top, 80, 20);
        memo->SetText(QString::fromUtf8(c.text));
        result.append(memo);
    }
    return result;
}

TEST(ContentCopy, SeveralObjectsCopyAsRowsAndCells)
{
    const struct {
        const char *name;
        QList<Cell> layout;
        const char *text;
    } cases[] = {
        {"one object gives its text", {{0, 0, "only"}}, "only"},
        {"a grid in any selection order", {{100, 30, "d"}, {0, 0, "a"}, {0, 30, "c"}, {100, 0, "b"}}, "a\tb\r\nc\td"},
        {"a top inside the row stays in it", {{0, 0, "a"}, {100, 12, "b"}, {0, 25, "c"}}, "a\tb\r\nc"},
        {"overlapping cells run together", {{0, 0, "a"}, {40, 0, "b"}}, "ab"},
        {"one place, one cell", {{0, 0, "a"}, {0, 0, "b"}}, "a"},
        {"rows above the band come first", {{0, 0, "low"}, {0, -100, "high"}, {0, -70, "mid"}}, "high\r\nmid\r\nlow"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        UndoTestReport r;
        const TkvxContent content = kvxCopyContent(cells(r, c.layout));
        EXPECT_TRUE(content.HasText);
        EXPECT_FALSE(content.HasPicture);
        EXPECT_EQ(content.Text, QString::fromUtf8(c.text));
    }
}

TEST(ContentCopy, PastedCellsGoToTheObjectsInReadingOrder)
{
    UndoTestReport r;
    const QList<TkvxComponent *> grid = cells(r, {{100, 30, "d"}, {0, 0, "a"}, {0, 30, "c"}, {100, 0, "b"}});
    TkvxContent content;
    content.HasText = true;
    content.Text = QStringLiteral("1\t2\textra\r\n3\n");
    // The grid's reading order is a, b, c, d. Row one gives 1 to a and 2 to b and drops "extra",
    // and row two gives 3 to c. The list keeps the layout order (d, a, c, b), so the texts read d,
    // 1, 3, 2.
    EXPECT_TRUE(kvxPasteContent(grid, content, nullptr));
    QStringList texts;
    for (const TkvxComponent *c : grid)
        texts.append(c->Text());
    // Row two has no second cell: that object keeps its text.
    EXPECT_EQ(texts, (QStringList{"d", "1", "3", "2"}));
    // Pasting the same content a second time is expected to return false.
    EXPECT_FALSE(kvxPasteContent(grid, content, nullptr));
}

TEST(ContentCopy, WhatEachKindOfObjectTakes)
{
    UndoTestReport r;
    TkvxPictureCache cache;
    const QByteArray blue = pngBytes(qRgb(0, 0, 255));
    auto *other = new TkvxPictureView(r.band);
    const struct {
        const char *name;
        QList<TkvxComponent *> selected;
        bool hasText, hasPicture;
        bool available;
    } cases[] = {
        {"text into a text object", {r.memo}, true, false, true},
        {"a picture into a text object", {r.memo}, false, true, false},
        {"a picture into pictures", {r.picture, other}, false, true, true},
        {"text into a picture", {r.picture}, true, false, false},
        {"a band takes nothing", {r.band}, true, true, false},
        {"nothing selected", {}, true, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kvxContentPasteAvailable(c.selected, c.hasText, c.hasPicture), c.available);
    }
    TkvxContent content;
    content.HasPicture = true;
    content.PictureBytes = blue;
    ASSERT_TRUE(kvxPasteContent({r.picture, other}, content, &cache));
    // Every selected picture object takes it, under a number of its own.
    EXPECT_EQ(r.picture->Picture()->Bytes(), blue);
    EXPECT_EQ(other->Picture()->Bytes(), blue);
    // The bytes are equal, but each object gets its own index, 1 and 2 in selection order.
    EXPECT_EQ(r.picture->ImageIndex(), 1);
    EXPECT_EQ(other->ImageIndex(), 2);
    EXPECT_EQ(kvxCopyContent({r.picture}).PictureBytes, blue);
}

} // namespace

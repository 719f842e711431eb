/*
 * Checks that the undo buffer restores the report, tracks whether it differs from the saved state,
 * and handles pictures and damaged entries, along with the picture cache it depends on. Driver
 * replays the designer's four steps on an UndoTestReport, using a buffer that shares a
 * TkvxPictureCache. The table test counts snapshots and redo entries after each sequence of steps.
 * The picture tests show that snapshots keep a picture only as a cache number, which the cache
 * maps back to bytes on restore.
 */
#include "tests/designer/core/clipboard/undo_test_report.h"

#include "designer/core/inplace/kvxContentCopy.h"
#include "designer/core/clipboard/kvxPictureCache.h"
#include "designer/core/clipboard/kvxUndoBuffer.h"

#include <gtest/gtest.h>

namespace {

// The steps the designer takes with the buffer: a change stores a snapshot
// and empties the redo list only when something changed; a save replaces
// the current snapshot and marks it saved; undo and redo move the state.
enum class Step { Edit, Save, Undo, Redo };

// One report, one cache and one buffer that holds the cache, so every snapshot and restore in a
// case goes through the same picture numbers.
struct Driver {
    UndoTestReport r;
    TkvxPictureCache cache;
    TkvxUndoBuffer buffer{&cache};

    // Looked up by name on every call because a restore may rebuild the report's objects, so a
    // stored pointer to the memo could go stale.
    TkvxMemoView *memo() { return kvxCast<TkvxMemoView>(r.report.FindObject(QStringLiteral("Memo1"))); }
    void run(Step step, const QString &text = QString())
    {
        switch (step) {
        case Step::Edit:
            memo()->SetText(text);
            // AddUndo returns false when the new snapshot equals the newest one, so redo survives
            // a no-op edit, as in "nothing changed keeps redo".
            if (buffer.AddUndo(&r.report))
                buffer.ClearRedo();
            break;
        case Step::Save:
            // Replaces rather than adds, so a save never changes the snapshot count; the replaced
            // snapshot becomes the one that DiffersFromSaved compares against.
            buffer.ReplaceLastUndo(&r.report);
            buffer.MarkSaved();
            break;
        case Step::Undo:
            // The current state goes to redo before GetUndo restores the entry below the newest
            // one; with a single snapshot GetUndo fails and the redo entry just pushed is dropped,
            // which leaves 1 undo and 0 redo.
            buffer.AddRedo(&r.report);
            if (!buffer.GetUndo(&r.report))
                buffer.DropLastRedo();
            break;
        case Step::Redo:
            // The restored redo state is pushed back as the newest undo snapshot, so undo then
            // redo ends at 2 undo and 0 redo.
            if (buffer.GetRedo(&r.report))
                buffer.AddUndo(&r.report);
            break;
        }
    }
};

struct UndoCase {
    const char *name;
    QList<QPair<Step, const char *>> steps;
    const char *text;
    int undoCount;
    int redoCount;
    bool modified;
};

TEST(UndoBuffer, StepsRestoreTheStateAndKnowWhetherItDiffersFromTheSavedOne)
{
    // Trace of "edit then undo": the save leaves 1 snapshot, the edit makes 2, and the undo moves
    // the current state to redo and restores "one", giving 1 and 1, equal to the saved state.
    const UndoCase cases[] = {
        {"edit then undo", {{Step::Save, ""}, {Step::Edit, "a"}, {Step::Undo, ""}}, "one", 1, 1, false},
        {"undo then redo", {{Step::Save, ""}, {Step::Edit, "a"}, {Step::Undo, ""}, {Step::Redo, ""}}, "a", 2, 0, true},
        {"undo past the save is a change", {{Step::Save, ""}, {Step::Edit, "a"}, {Step::Save, ""}, {Step::Undo, ""}}, "one", 1, 1, true},
        {"the same state twice is one step", {{Step::Save, ""}, {Step::Edit, "a"}, {Step::Edit, "a"}}, "a", 2, 0, true},
        {"a change back to the saved text", {{Step::Save, ""}, {Step::Edit, "a"}, {Step::Edit, "one"}}, "one", 3, 0, false},
        {"back to the saved state", {{Step::Save, ""}, {Step::Edit, "a"}, {Step::Edit, "b"}, {Step::Undo, ""}, {Step::Undo, ""}}, "one", 1, 2, false},
        {"a change after undo empties redo", {{Step::Save, ""}, {Step::Edit, "a"}, {Step::Undo, ""}, {Step::Edit, "b"}}, "b", 2, 0, true},
        {"nothing changed keeps redo", {{Step::Save, ""}, {Step::Edit, "a"}, {Step::Undo, ""}, {Step::Edit, "one"}}, "one", 1, 1, false},
        {"undo with one snapshot does nothing", {{Step::Save, ""}, {Step::Undo, ""}}, "one", 1, 0, false},
    };
    for (const UndoCase &c : cases) {
        SCOPED_TRACE(c.name);
        Driver d;
        for (const auto &[step, text] : c.steps)
            d.run(step, QString::fromUtf8(text));
        // Checked before the text because a failed lookup after a restore would otherwise crash at
        // the dereference.
        ASSERT_NE(d.memo(), nullptr);
        EXPECT_EQ(d.memo()->Text(), QString::fromUtf8(c.text));
        EXPECT_EQ(d.buffer.UndoCount(), c.undoCount);
        EXPECT_EQ(d.buffer.RedoCount(), c.redoCount);
        EXPECT_EQ(d.buffer.DiffersFromSaved(), c.modified);
    }
}

TEST(UndoBuffer, SnapshotsNamePicturesByNumberAndRestoreTheRightOne)
{
    Driver d;
    const QByteArray red = pngBytes(qRgb(255, 0, 0));
    const QByteArray blue = pngBytes(qRgb(0, 0, 255));
    const QByteArray green = pngBytes(qRgb(0, 255, 0));
    auto picture = [&d] { return kvxCast<TkvxPictureView>(d.r.report.FindObject(QStringLiteral("Picture1"))); };
    // The picture's element: its number, not its bytes.
    auto pictureElement = [](const QByteArray &text) {
        const qsizetype at = text.indexOf("<TkvxPictureView");
        return at < 0 ? QByteArray() : text.mid(at, text.indexOf('>', at) - at);
    };
    // The first snapshot holds the template's red picture.
    d.run(Step::Save);
    EXPECT_FALSE(pictureElement(d.buffer.LastUndo()).contains("PropData"));
    EXPECT_TRUE(pictureElement(d.buffer.LastUndo()).contains("ImageIndex"));
    // The template itself still carries the picture.
    EXPECT_TRUE(pictureElement(templateText(d.r.report)).contains("PropData"));

    // Content pasted into the picture, then a picture changed behind the
    // cache's back: each state comes back with its own picture.
    TkvxContent content;
    content.HasPicture = true;
    content.PictureBytes = blue;
    // The paste goes through the cache, so the blue bytes get a number before the next snapshot
    // takes it.
    ASSERT_TRUE(kvxPasteContent({picture()}, content, &d.cache));
    d.buffer.AddUndo(&d.r.report);
    // Green is set straight on the picture without telling the cache, so the following AddUndo
    // must notice the new bytes itself.
    picture()->Picture()->SetGraphic(gkPNG, green);
    d.buffer.AddUndo(&d.r.report);

    // This undo pushes the green state to redo first, which is why the last redo brings back
    // green.
    d.run(Step::Undo);
    EXPECT_EQ(picture()->Picture()->Bytes(), blue);
    d.run(Step::Undo);
    EXPECT_EQ(picture()->Picture()->Bytes(), red);
    d.run(Step::Redo);
    EXPECT_EQ(picture()->Picture()->Bytes(), blue);
    d.run(Step::Redo);
    EXPECT_EQ(picture()->Picture()->Bytes(), green);
}

TEST(UndoBuffer, ASnapshotThatCannotBeReadLeavesTheReportAsItWas)
{
    for (const Step step : {Step::Undo, Step::Redo}) {
        SCOPED_TRACE(step == Step::Undo ? "undo" : "redo");
        Driver d;
        d.run(Step::Save);
        d.run(Step::Edit, QStringLiteral("a"));
        d.run(Step::Edit, QStringLiteral("b"));
        if (step == Step::Redo)
            d.run(Step::Undo);
        // The entry the step would read: the one before the last undo
        // entry, or the last redo entry.
        d.buffer.DamageEntryForTest(step == Step::Undo ? d.buffer.UndoCount() - 2
                                                       : d.buffer.UndoCount() + d.buffer.RedoCount() - 1);
        const QByteArray before = templateText(d.r.report);
        const int undoCount = d.buffer.UndoCount();
        const int redoCount = d.buffer.RedoCount();
        d.run(step);
        EXPECT_EQ(templateText(d.r.report), before);
        // On the undo path the redo entry is added and then dropped again; on the redo path the
        // failed GetRedo keeps its entry.
        EXPECT_EQ(d.buffer.UndoCount(), undoCount);
        EXPECT_EQ(d.buffer.RedoCount(), redoCount);
    }
}

// The cache hands out numbers in order: 0 for a view with no graphic, then a new number for each
// new set of bytes. A number keeps naming its bytes after the view moves on to other bytes.
TEST(PictureCache, NumbersNameOnePictureForGood)
{
    UndoTestReport r;
    TkvxPictureCache cache;
    const QByteArray red = r.picture->Picture()->Bytes();
    const QByteArray blue = pngBytes(qRgb(0, 0, 255));

    auto *empty = new TkvxPictureView(r.band);
    cache.AddPicture(empty);
    EXPECT_EQ(empty->ImageIndex(), 0);
    cache.AddPicture(r.picture);
    EXPECT_EQ(r.picture->ImageIndex(), 1);
    // Same bytes keep number 1; the changed bytes below get 2 while 1 still reads back red.
    cache.EnsurePicture(r.picture);
    EXPECT_EQ(r.picture->ImageIndex(), 1);
    r.picture->Picture()->SetGraphic(gkPNG, blue);
    cache.EnsurePicture(r.picture);
    EXPECT_EQ(r.picture->ImageIndex(), 2);

    const struct {
        int index;
        QByteArray bytes;
    } reads[] = {{1, red}, {2, blue}, {0, {}}, {-1, {}}, {3, {}}};
    for (const auto &read : reads) {
        SCOPED_TRACE(read.index);
        auto *view = new TkvxPictureView(r.band);
        // A placeholder graphic, so an empty read shows that GetPicture clears the view rather
        // than leaving it as it was.
        view->Picture()->SetGraphic(gkPNG, pngBytes(qRgb(1, 2, 3)));
        view->SetImageIndex(read.index);
        cache.GetPicture(view);
        EXPECT_EQ(view->Picture()->Bytes(), read.bytes);
        EXPECT_EQ(view->Picture()->HasGraphic(), !read.bytes.isEmpty());
    }
}

} // namespace

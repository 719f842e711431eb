#include "test_draw_support.h"

#include "model/kvxMemoView.h"

#include <QRect>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the decoration calls and paints a marker column across the text.
class DecoratingEditors : public TkvxComponentEditorsManager
{
public:
    void SetComponent(TkvxComponent *) override {}
    void SetOffset(double, double, double) override {}
    bool IsContain(int, int, int, int, double, double) override { return false; }
    bool DoMouseDown(double, double, TkvxMouseButton, TkvxShiftState, TkvxInteractiveEventsParams &) override
    {
        return false;
    }
    bool DoMouseMove(double, double, TkvxShiftState, TkvxInteractiveEventsParams &) override { return false; }
    bool DoMouseUp(double, double, TkvxMouseButton, TkvxShiftState, TkvxInteractiveEventsParams &) override
    {
        return false;
    }
    bool DoMouseEnter(TkvxComponent *, TkvxInteractiveEventsParams &) override { return false; }
    bool DoMouseLeave(double, double, TkvxComponent *, TkvxInteractiveEventsParams &) override { return false; }
    bool DoMouseClick(double, double, TkvxInteractiveEventsParams &) override { return false; }
    bool DoMouseWheel(TkvxShiftState, int, double, double, TkvxInteractiveEventsParams &) override { return false; }
    bool DoDragOver(QObject *, double, double, TkvxInteractiveEventsParams &) override { return false; }
    bool DoDragDrop(QObject *, double, double, TkvxInteractiveEventsParams &) override { return false; }
    void DrawCustomEditor(QPainter *canvas, const QRect &rect) override
    {
        rects.push_back(rect);
        canvas->fillRect(QRect(rect.left() + 40, rect.top(), 3, rect.height()), Qt::green);
    }
    std::vector<QRect> rects;
};

class EditorsList : public TkvxComponentEditorsList
{
public:
    TkvxComponentEditorsManager *GetComponentEditors(TkvxComponent *) override { return &editors; }
    DecoratingEditors editors;
};

TEST(MemoDraw, BackgroundFrameTextThenDecorationsOnTop)
{
    loadTestFonts();
    TkvxMemoView memo;
    memo.SetBounds(10, 10, 120, 40);
    memo.SetIsDesigning(true);
    memo.SetColor(clYellow);
    memo.Frame()->SetTyp({ftLeft, ftRight, ftTop, ftBottom});
    memo.Frame()->SetColor(clBlue);
    TkvxFont font;
    font.SetName(QStringLiteral("Arial"));
    font.SetHeight(-30);
    memo.SetFont(&font);
    memo.SetText(QStringLiteral("MMMMMMMM"));
    EditorsList list;
    TkvxInteractiveEventsParams params;
    params.EditorsList = &list;
    memo.MouseMove(20, 20, TkvxShiftState(), params);
    ASSERT_EQ(memo.ComponentEditors(), &list.editors);

    TestCanvas canvas(160, 80);
    memo.Draw(&canvas.painter, 1, 1, 0, 0);
    // Twice over the device rectangle: with the frame and after the text.
    ASSERT_EQ(list.editors.rects.size(), 2u);
    EXPECT_EQ(list.editors.rects[0], QRect(QPoint(10, 10), QPoint(130, 50)));
    EXPECT_EQ(list.editors.rects[1], list.editors.rects[0]);
    EXPECT_EQ(canvas.at(125, 48), rgbOf(clYellow));
    EXPECT_EQ(canvas.at(10, 30), rgbOf(clBlue));
    // The text lies on the background, the last decoration on the text.
    int dark = 0;
    for (int y = 11; y < 50; ++y)
        for (int x = 11; x < 129; ++x)
            dark += x != 50 && x != 51 && x != 52 && qGray(canvas.at(x, y)) < 60;
    EXPECT_GT(dark, 100);
    int darkBeside = 0;
    for (int y = 11; y < 50; ++y)
        for (int x = 45; x < 50; ++x)
            darkBeside += qGray(canvas.at(x, y)) < 60;
    EXPECT_GT(darkBeside, 0) << "the marker column must cross the text";
    for (int y = 11; y < 50; ++y)
        EXPECT_EQ(canvas.at(51, y), 0x00FF00u) << y;
}

} // namespace

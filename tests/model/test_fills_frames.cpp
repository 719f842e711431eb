/*
 * Tests frames, fills and highlights mainly through the attribute text TkvxXMLSerializer writes
 * for them, which shows what a frame or fill stores and what it leaves at its defaults. Other
 * tests cover how a view swaps its fill when the kind changes, how colours are derived for
 * gradient and glass fills, and how a highlight collection hands out unique indexes.
 */
#include "model/look/kvxFill.h"
#include "model/look/kvxFrame.h"
#include "model/look/kvxHighlight.h"
#include "model/objects/kvxView.h"

#include "model/files/kvxXMLSerializer.h"

#include <gtest/gtest.h>

namespace {

// Returns the attribute text ObjToXML writes for the object; tests compare exact strings, so
// attribute order and the leading spaces matter.
QString attrs(TkvxPersistent *obj)
{
    TkvxXMLSerializer s;
    return s.ObjToXML(obj);
}

TEST(Frame, FreshFrameWritesOnlyItsSides)
{
    TkvxFrame frame;
    // Shadow width 4 and width 1 add nothing to the output; all four sides set make Typ 15.
    EXPECT_EQ(attrs(&frame), QStringLiteral(" Typ=\"0\""));
    frame.SetTyp({ftLeft, ftRight, ftTop, ftBottom});
    frame.SetShadowWidth(4);
    frame.SetWidth(1);
    EXPECT_EQ(attrs(&frame), QStringLiteral(" Typ=\"15\""));
}

TEST(Frame, LinesFollowTheFrameUntilChangedOnTheirOwn)
{
    TkvxFrame frame;
    frame.SetWidth(2);
    for (TkvxFrameLine *l : {frame.LeftLine(), frame.TopLine(), frame.RightLine(), frame.BottomLine()})
        EXPECT_DOUBLE_EQ(l->Width(), 2);
    // Only a line changed on its own is written, as TopLine.Width; the other three still follow
    // the frame's width 2.
    frame.TopLine()->SetWidth(3);
    EXPECT_EQ(attrs(&frame), QStringLiteral(" Typ=\"0\" Width=\"2\" TopLine.Width=\"3\""));
    frame.SetColor(clRed);
    frame.SetStyle(fsDot);
    EXPECT_EQ(attrs(&frame), QStringLiteral(" Color=\"255\" Style=\"fsDot\" Typ=\"0\" Width=\"2\" TopLine.Width=\"3\""));
    // The copy matches the original, and its lines point back to the copy, not to the original
    // frame.
    TkvxFrame copy(frame);
    EXPECT_TRUE(copy.SameAs(frame));
    EXPECT_EQ(copy.TopLine()->Frame(), &copy);
}

TEST(Fill, SwitchingKindsGivesFreshFills)
{
    TkvxView view;
    auto *brush = kvxCast<TkvxBrushFill>(view.Fill());
    ASSERT_NE(brush, nullptr);
    brush->SetBackColor(clYellow);
    // Each kind change gives a fresh fill, so the yellow is lost: returning to a brush shows
    // clNone.
    view.SetFillType(ftGlass);
    EXPECT_NE(kvxCast<TkvxGlassFill>(view.Fill()), nullptr);
    view.SetFillType(ftBrush);
    EXPECT_EQ(kvxCast<TkvxBrushFill>(view.Fill())->BackColor(), clNone);

    TkvxGradientFill gradient;
    gradient.SetStartColor(clRed);
    // SetFill takes the kind and values from the given fill but keeps its own object.
    view.SetFill(&gradient);
    EXPECT_EQ(view.FillType(), ftGradient);
    EXPECT_EQ(kvxCast<TkvxGradientFill>(view.Fill())->StartColor(), clRed);
    EXPECT_NE(view.Fill(), &gradient);
}

TEST(Fill, ColourOfAViewDependsOnTheKind)
{
    TkvxView view;
    view.SetColor(0xFF);
    EXPECT_EQ(kvxCast<TkvxBrushFill>(view.Fill())->BackColor(), 0xFF);
    view.SetFillType(ftGradient);
    // On a gradient the colour set is not kept: the ends stay white and black, and Color reports
    // 0x808080.
    view.SetColor(0x00FF00);
    auto *g = kvxCast<TkvxGradientFill>(view.Fill());
    EXPECT_EQ(g->StartColor(), clWhite);
    EXPECT_EQ(g->EndColor(), clBlack);
    EXPECT_EQ(view.Color(), 0x808080);
    view.SetFillType(ftGlass);
    EXPECT_EQ(view.Color(), clGray);
}

TEST(Fill, ColourArithmetic)
{
    TkvxGradientFill g;
    // Start and end order changes the mix: black to white gives 0x7F7F7F.
    EXPECT_EQ(g.GetColor(), 0x808080);
    g.SetStartColor(clBlack);
    g.SetEndColor(clWhite);
    EXPECT_EQ(g.GetColor(), 0x7F7F7F);

    TkvxGlassFill glass;
    EXPECT_EQ(glass.Color(), clGray);
    EXPECT_EQ(glass.BlendColor(), 0xC0C0C0);
    EXPECT_EQ(glass.HatchColor(), 0xBABABA);
    // The system colour is resolved before blending, so blend 0 gives 0xF0F0F0.
    glass.SetColor(clBtnFace);   // system colours resolve first
    glass.SetBlend(0);
    EXPECT_EQ(glass.BlendColor(), 0xF0F0F0);
    glass.SetColor(clWhite);
    glass.SetBlend(1);
    EXPECT_EQ(glass.BlendColor(), 0xFFFFFF);
}

TEST(Fill, FreshFillsWriteWhatDiffersFromTheDeclaredDefaults)
{
    TkvxBrushFill brush;
    TkvxGradientFill gradient;
    TkvxGlassFill glass;
    // A fresh brush writes nothing; the glass colour 8421504 is 0x808080 in decimal.
    EXPECT_EQ(attrs(&brush), QString());
    EXPECT_EQ(attrs(&gradient), QStringLiteral(" GradientStyle=\"gsHorizontal\""));
    EXPECT_EQ(attrs(&glass), QStringLiteral(" Color=\"8421504\" Blend=\"0.5\""));
}

TEST(Highlight, UniqueIndexesAndColour)
{
    TkvxHighlightCollection list;
    TkvxHighlight *a = list.Add();
    TkvxHighlight *b = list.Add();
    // Indexes start at 1, and InheritedName is "kvxUIN" followed by the index; FindByName matches
    // case exactly.
    EXPECT_EQ(a->UniqueIndex(), 1);
    EXPECT_EQ(b->UniqueIndex(), 2);
    EXPECT_EQ(b->InheritedName(), QStringLiteral("kvxUIN2"));
    EXPECT_EQ(list.FindByName(QStringLiteral("kvxUIN2")), b);
    EXPECT_EQ(list.FindByName(QStringLiteral("KVXUIN2")), nullptr);
    delete a;
    // Deleting a frees index 1, which is handed out again before 3.
    EXPECT_EQ(list.Add()->UniqueIndex(), 1);   // no index below 2 left
    EXPECT_EQ(list.Add()->UniqueIndex(), 3);

    EXPECT_EQ(b->Font()->Color(), clRed);
    b->SetColor(clYellow);
    EXPECT_EQ(b->Color(), clYellow);
    // Switching a highlight's fill to a gradient makes its Color read clNone.
    b->SetFillType(ftGradient);
    EXPECT_EQ(b->Color(), clNone);
}

TEST(Highlight, WrittenAttributes)
{
    TkvxHighlight h;
    h.SetCondition(QStringLiteral("<Value> > 0"));
    const QString a = attrs(&h);
    // The serializer writes the condition's angle brackets as numeric entities.
    EXPECT_TRUE(a.startsWith(QStringLiteral(" Font.Charset=\"1\" Font.Color=\"255\" Font.Height=\"-13\" Font.Name=\"Arial\" Font.Style=\"0\""
                                            " Condition=\"&#60;Value&#62; &#62; 0\" FillType=\"ftBrush\" Frame.Typ=\"0\"")))
        << a.toStdString();
    EXPECT_FALSE(a.contains(QStringLiteral("Active")));
    EXPECT_FALSE(a.contains(QStringLiteral("Color=\"536870911\"")));
}

} // namespace

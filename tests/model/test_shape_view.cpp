/*
 * Checks the shape print item: its defaults and written attributes, the kind taken from creation
 * flags, attributes that are never written, and a round trip through a report. The fixture
 * registers the print items before every test; attrs, TReportWithBox and findIn come from the
 * shared memo test support.
 */
#include "test_memo_support.h"

#include <gtest/gtest.h>

namespace {

struct ShapeView : ::testing::Test {
    void SetUp() override { registerPrintItems(); }
};

TEST_F(ShapeView, FreshShapeWritesViewBasicsAndFrame)
{
    TkvxShapeView shape;
    EXPECT_EQ(shape.Shape(), skRectangle);
    EXPECT_FALSE(shape.kvComponentStyle().Contains(csDefaultDiff));
    EXPECT_EQ(attrs(&shape), QStringLiteral(" AllowVectorExport=\"True\" Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\""
                                            " Frame.Typ=\"0\""));
}

TEST_F(ShapeView, CreationFlagsAreTheKind)
{
    // Flags up to skDiagonal2 become the shape kind, and any larger value falls back to a
    // rectangle.
    for (quint16 flags = 0; flags <= 8; ++flags) {
        std::unique_ptr<TkvxComponent> obj(
            TkvxComponent::CreateDesigning(TkvxShapeView::StaticClassInfo(), nullptr, flags));
        auto *shape = kvxCast<TkvxShapeView>(obj.get());
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->Shape(), flags <= skDiagonal2 ? TkvxShapeKind(flags) : skRectangle) << flags;
    }
}

TEST_F(ShapeView, ColourAndUrlAreNeverWritten)
{
    TkvxShapeView shape;
    shape.SetShape(skRoundRectangle);
    shape.SetCurve(5);
    shape.SetColor(clYellow);
    shape.SetURL(QStringLiteral("@3"));
    shape.SetCursor(crHand);
    const QString a = attrs(&shape);
    // The URL "@3" is written as a page-number hyperlink with value 3, and the colour goes into
    // Fill.BackColor instead of Color.
    EXPECT_TRUE(a.contains(QLatin1String(" Hyperlink.Kind=\"hkPageNumber\" Hyperlink.Value=\"3\"")));
    EXPECT_TRUE(a.contains(QLatin1String(" Cursor=\"150\" Curve=\"5\" Fill.BackColor=\"65535\" Frame.Typ=\"0\""
                                         " Shape=\"skRoundRectangle\"")))
        << a.toStdString();
    EXPECT_FALSE(a.contains(QLatin1String(" Color=")));
    EXPECT_FALSE(a.contains(QLatin1String(" URL=")));
}

TEST_F(ShapeView, RoundTripKeepsKindAndFill)
{
    TReportWithBox r;
    auto *shape = r.Add<TkvxShapeView>("Shape1");
    shape->SetShape(skDiamond);
    shape->SetFillType(ftGradient);
    kvxCast<TkvxGradientFill>(shape->Fill())->SetEndColor(clBlue);
    TkvxReport copy;
    // CopyTo returns the copy's load errors, so an empty list means the load went cleanly.
    EXPECT_TRUE(r.CopyTo(copy).isEmpty());
    auto *read = findIn<TkvxShapeView>(copy, "Shape1");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Shape(), skDiamond);
    auto *fill = kvxCast<TkvxGradientFill>(read->Fill());
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->EndColor(), clBlue);
}

} // namespace

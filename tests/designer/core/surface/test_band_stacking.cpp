/*
 * Tests how the designer stacks bands. kvxPrepareDesignView gives the bands their caption height.
 * kvxAdjustBands then orders the bands by key and stacks them on the vertical grid, with a one
 * centimetre gap between band groups. It also moves selected objects into the band or container
 * under them and rebuilds the object list. Other cases check the gap and caption tables for each
 * grid type, the order keys, free placement, non-finite geometry, and kvxFitBandToObjects, which
 * grows a band to its lowest child. The fixture records every component it creates in objects,
 * which is the list the adjuster rewrites.
 */
#include "designer/core/surface/kvxBandStacking.h"

#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDesignLayout.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReportPage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kGrid = 3.77953;        // 1 mm
constexpr double kHeader = 5 * kGrid;    // caption strip on the centimetre grid
constexpr double kGap = 37.7953;         // 1 cm between band groups

// Each test starts from a fresh page and an empty objects list, with the params below.
class BandStacking : public ::testing::Test
{
protected:
    BandStacking() { page.SetSizeAndDimensions(256, 210, 297); }

    // Creates a band on the page at the given top and height and appends it to objects, so the
    // adjuster sees bands in creation order rather than stacking order.
    template <typename T>
    T *band(double top, double height)
    {
        auto *b = new T(&page);
        b->SetTop(top);
        b->SetHeight(height);
        objects.append(b);
        return b;
    }
    // Creates a memo inside parent, at coordinates relative to that parent as the reparenting
    // tests show, and records it in objects.
    TkvxMemoView *memo(TkvxComponent *parent, double left, double top, double width = 40, double height = 10)
    {
        auto *m = new TkvxMemoView(parent);
        m->SetBounds(left, top, width, height);
        objects.append(m);
        return m;
    }
    // Marks everything designing and gives the bands their caption and width, as the designer does.
    void prepare() { kvxPrepareDesignView(&page, params.BandHeader); }
    // selected lists the objects the adjuster re-examines as just moved, such as ones dragged onto
    // another band.
    void adjust(const QList<TkvxComponent *> &selected = {}) { kvxAdjustBands(&page, params, selected, objects); }

    TkvxReportPage page;
    QList<TkvxComponent *> objects;
    // BandHeader is kHeader, GridY is one grid millimetre, the grid type is centimetres and
    // FreeBandsPlacement is off; tests change single fields before adjusting.
    TkvxBandStackParams params{kHeader, 0, kGrid, gt1cm, false};
};

// The first band sits one caption below the page top. Each next top is the previous top plus its
// height plus two captions, rounded to whole grid steps. kGap is added on entering the data group
// and again on entering the bottom group.
TEST_F(BandStacking, HeaderDataAndFooterStackOnTheCentimetreGridWithGroupGaps)
{
    // Given in the wrong order on purpose: the keys decide.
    auto *footer = band<TkvxPageFooter>(5, 20);
    auto *data = band<TkvxMasterData>(300, 40);
    auto *header = band<TkvxPageHeader>(150, 30);
    prepare();
    adjust();
    EXPECT_DOUBLE_EQ(header->Top(), 18.89765);
    // (18.89765 + 30 + 18.89765) / 3.77953 = 17.94 -> 18 steps = 68.03154, + 1 cm
    EXPECT_NEAR(data->Top(), 18 * kGrid + kGap, 1e-9);
    // (105.82684 + 40 + 18.89765) / 3.77953 = 43.58 -> 44 steps = 166.29932, + 1 cm
    EXPECT_NEAR(footer->Top(), 44 * kGrid + kGap, 1e-9);
    // Stacking moves bands on the page only; the list keeps the order in which the bands were
    // created.
    EXPECT_EQ(objects.mid(0, 3), (QList<TkvxComponent *>{footer, data, header})) << "bands keep their list order";
}

// Gap and caption height are tables keyed by grid type; with captions off the caption height is
// zero for every grid.
TEST_F(BandStacking, GroupGapAndCaptionHeightFollowTheGrid)
{
    struct Row {
        TkvxGridType Grid;
        double Gap;
        double Header;
    } rows[] = {{gt1pt, 40, 16}, {gt1cm, 37.7953, 18.89765}, {gt1in, 38.4, 19.2},
                {gtChar, 17, 17}, {gtDialog, 0, 16}, {gtNone, 0, 16}};
    for (const Row &r : rows) {
        EXPECT_DOUBLE_EQ(kvxBandGroupGap(r.Grid), r.Gap) << r.Grid;
        EXPECT_DOUBLE_EQ(kvxBandHeaderHeight(r.Grid, true), r.Header) << r.Grid;
        EXPECT_EQ(kvxBandHeaderHeight(r.Grid, false), 0) << r.Grid;
    }
}

// The title and the header get fixed keys that swap with the title-before-header flag, so
// whichever comes first sorts first. Other bands are keyed by the absolute top, printed with two
// decimals in nine characters, so -123.456 gives "   123.46".
TEST_F(BandStacking, OrderKeysAreFixedForPageBandsAndTheTopForOthers)
{
    auto *title = band<TkvxReportTitle>(0, 10);
    auto *header = band<TkvxPageHeader>(0, 10);
    auto *data = band<TkvxMasterData>(-123.456, 10);
    EXPECT_EQ(kvxBandOrderKey(title, true), QStringLiteral("     0.00"));
    EXPECT_EQ(kvxBandOrderKey(header, true), QStringLiteral("     0.01"));
    EXPECT_EQ(kvxBandOrderKey(title, false), QStringLiteral("     0.01"));
    EXPECT_EQ(kvxBandOrderKey(header, false), QStringLiteral("     0.00"));
    EXPECT_EQ(kvxBandOrderKey(data, true), QStringLiteral("   123.46")) << "the absolute value of the top";
}

// Runs twice on one fixture; each pass deletes its bands and clears objects so the second pass
// starts from an empty page.
TEST_F(BandStacking, TitleBeforeHeaderDecidesWhichComesFirst)
{
    for (bool titleFirst : {true, false}) {
        page.SetTitleBeforeHeader(titleFirst);
        auto *header = band<TkvxPageHeader>(0, 10);
        auto *title = band<TkvxReportTitle>(0, 10);
        prepare();
        adjust();
        // With the flag set, the title must sit at the caption offset and the header after it;
        // otherwise the reverse.
        TkvxBand *first = titleFirst ? static_cast<TkvxBand *>(title) : header;
        TkvxBand *second = titleFirst ? static_cast<TkvxBand *>(header) : title;
        EXPECT_DOUBLE_EQ(first->Top(), kHeader) << titleFirst;
        // Both are top bands: no group gap. (18.89765 + 10 + 18.89765) / 3.77953 = 12.65 -> 13 steps.
        EXPECT_NEAR(second->Top(), 13 * kGrid, 1e-9) << titleFirst;
        delete header;
        delete title;
        objects.clear();
    }
}

// A child band is stacked right after its parent; its own top of 1 would otherwise sort it before
// both data bands.
TEST_F(BandStacking, ChildBandFollowsItsParentEvenWithASmallerTop)
{
    auto *data = band<TkvxMasterData>(200, 40);
    auto *other = band<TkvxMasterData>(100, 20);
    auto *child = band<TkvxChild>(1, 10);
    data->SetChild(child);
    prepare();
    adjust();
    // other (key 100) first, then data (key 200) and its child right after it.
    EXPECT_DOUBLE_EQ(other->Top(), kHeader);
    // (18.89765 + 20 + 18.89765) / 3.77953 = 15.29 -> 15 steps; middle to middle, no gap
    EXPECT_NEAR(data->Top(), 15 * kGrid, 1e-9);
    // (56.69295 + 40 + 18.89765) / 3.77953 = 30.58 -> 31 steps
    EXPECT_NEAR(child->Top(), 31 * kGrid, 1e-9);
}

// The footer's child takes its group from the footer, so only one gap separates the data group
// from the bottom group.
TEST_F(BandStacking, ChildOfAFooterBelongsToTheBottomGroup)
{
    auto *data = band<TkvxMasterData>(100, 20);
    auto *footer = band<TkvxPageFooter>(0, 20);
    auto *child = band<TkvxChild>(0, 10);
    footer->SetChild(child);
    prepare();
    adjust();
    EXPECT_DOUBLE_EQ(data->Top(), kHeader);
    // (18.89765 + 20 + 18.89765) / 3.77953 = 15.29 -> 15 steps, + 1 cm into the bottom group
    EXPECT_NEAR(footer->Top(), 15 * kGrid + kGap, 1e-9);
    // Still the bottom group: no second gap. (94.48825 + 20 + 18.89765) / 3.77953 = 35.29 -> 35 steps
    EXPECT_NEAR(child->Top(), 35 * kGrid, 1e-9);
}

// BandHeader of zero removes the caption, so a sits at 0 and b follows at 0 + 10 on a one-third
// grid; EXPECT_EQ checks the exact eight-decimal result.
TEST_F(BandStacking, PlacementRoundsToEightDecimals)
{
    params.GridY = 1.0 / 3;
    params.BandHeader = 0;
    auto *a = band<TkvxMasterData>(0, 10);
    auto *b = band<TkvxMasterData>(50, 10);
    prepare();
    adjust();
    EXPECT_EQ(a->Top(), 0);
    // 10 / (1/3) = 30 steps of 1/3 = 9.99999999999..., kept to 8 decimals
    EXPECT_EQ(b->Top(), std::round(30 * (1.0 / 3) * 1e8) / 1e8);
}

// With FreeBandsPlacement the bands keep their tops, yet a selected object still moves into the
// band it lands on. The memo at page top 215 falls in data (200 to 250) and gets top 215 - 200 =
// 15, with its left unchanged.
TEST_F(BandStacking, FreePlacementKeepsBandsButStillReparents)
{
    params.FreeBandsPlacement = true;
    auto *header = band<TkvxPageHeader>(30, 40);
    auto *data = band<TkvxMasterData>(200, 50);
    auto *m = memo(header, 20, 5);
    prepare();
    m->SetTop(185);   // dragged down onto the data band: 30 + 185 = 215 on the page
    adjust({m});
    EXPECT_EQ(header->Top(), 30);
    EXPECT_EQ(data->Top(), 200);
    EXPECT_EQ(m->Parent(), data);
    EXPECT_DOUBLE_EQ(m->Top(), 15);
    EXPECT_DOUBLE_EQ(m->Left(), 20);
}

// Reparenting keeps the page position: the absolute left and top measured before the adjust must
// match after it, while the relative top becomes the offset into the footer.
TEST_F(BandStacking, ObjectDraggedFromDataOntoFooterBecomesItsChildAtTheSamePagePosition)
{
    auto *data = band<TkvxMasterData>(0, 60);
    auto *footer = band<TkvxPageFooter>(0, 40);
    auto *m = memo(data, 30, 10);
    prepare();
    adjust();
    ASSERT_EQ(m->Parent(), data);
    // Drag it by the difference of the band tops plus 5: it lands 15 below the footer's top.
    const double dy = footer->AbsTop() - data->AbsTop() + 5;
    m->SetTop(m->Top() + dy);
    const double absLeft = m->AbsLeft();
    const double absTop = m->AbsTop();
    adjust({m});
    EXPECT_EQ(m->Parent(), footer);
    EXPECT_NEAR(m->AbsLeft(), absLeft, 1e-9);
    EXPECT_NEAR(m->AbsTop(), absTop, 1e-9);
    EXPECT_NEAR(m->Top(), 15, 1e-9);
    EXPECT_TRUE(data->Objects().isEmpty());
}

// A selected memo pushed far left is clamped to the page edge and keeps its band and its top of
// 10.
TEST_F(BandStacking, ObjectDraggedOffThePageComesBackOntoIt)
{
    auto *data = band<TkvxMasterData>(0, 60);
    auto *m = memo(data, 30, 10);
    prepare();
    m->SetLeft(-5000);
    adjust({m});
    EXPECT_EQ(m->Parent(), data);
    EXPECT_EQ(m->Left(), 0);
    EXPECT_EQ(m->Top(), 10);
}

// An object in a gap between bands or below the last band goes into the band above it, and one
// above the first band goes into the first band. Each is then pulled inside its band's height.
TEST_F(BandStacking, ObjectWhereNoBandIsGoesIntoTheBandAbove)
{
    auto *header = band<TkvxPageHeader>(0, 40);
    auto *data = band<TkvxMasterData>(100, 60);
    prepare();
    adjust();
    // Five pixels past the header's bottom; the assert makes sure stacking left a gap there before
    // data begins.
    const double gap = header->Top() + header->Height() + 5;
    ASSERT_LT(gap, data->Top());
    const struct {
        const char *what;
        double top;
        TkvxBand *expected;
    } rows[] = {{"between the bands", gap, header},
                {"below the last band", data->Top() + data->Height() + 30, data},
                {"above the first band", header->Top() - 15, header}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        // Created on the page but not appended. The adjuster adds it to objects when it rebuilds
        // the list, hence the removeAll before deleting it.
        auto *m = new TkvxMemoView(&page);
        m->SetBounds(30, r.top, 20, 10);
        adjust({m});
        EXPECT_EQ(m->Parent(), r.expected);
        EXPECT_GE(m->Top(), 0);
        EXPECT_LE(m->Top() + m->Height(), r.expected->Height() + 1e-9) << "inside the band, where it prints";
        // Only the vertical position is corrected; the page left of 30 stays.
        EXPECT_EQ(m->AbsLeft(), 30);
        objects.removeAll(m);
        delete m;
    }
}

// The adjuster rebuilds objects from the page rather than from the given list. Bands come in page
// order, including late, which was never appended, followed by each band's contents depth first.
TEST_F(BandStacking, ObjectsAreRebuiltBandsFirstThenDepthFirst)
{
    auto *data = band<TkvxMasterData>(100, 60);
    auto *header = band<TkvxPageHeader>(0, 40);
    objects.clear();
    objects = {data, header};
    auto *a = new TkvxMemoView(header);
    a->SetBounds(0, 0, 10, 10);
    auto *b = new TkvxMemoView(data);
    b->SetBounds(0, 0, 10, 10);
    auto *c = new TkvxMemoView(header);
    c->SetBounds(20, 0, 10, 10);
    auto *late = new TkvxMasterData(&page);   // not in the list yet
    prepare();
    adjust();
    // Page order: data, header, late; depth-first: b (in data), a, c (in header).
    EXPECT_EQ(objects, (QList<TkvxComponent *>{data, header, late, b, a, c}));
}

// Box accepts components, so once selected it takes over the siblings lying inside its bounds.
// inside at 60,20 sits in the box at 50,10 and becomes its child at 10,10; outside at 200 stays in
// data.
TEST_F(BandStacking, ContainerTakesTheSiblingsItCovers)
{
    struct Box : TkvxMemoView {
        explicit Box(TkvxComponent *owner) : TkvxMemoView(owner) { m_componentStyle.Include(csAcceptsKvxComponents); }
    };
    auto *data = band<TkvxMasterData>(0, 100);
    auto *inside = memo(data, 60, 20, 10, 10);
    auto *outside = memo(data, 200, 20, 10, 10);
    auto *box = new Box(data);
    box->SetBounds(50, 10, 40, 40);
    objects.append(box);
    prepare();
    adjust({box});
    EXPECT_EQ(inside->Parent(), box);
    EXPECT_DOUBLE_EQ(inside->Left(), 10);
    EXPECT_DOUBLE_EQ(inside->Top(), 10);
    EXPECT_EQ(outside->Parent(), data);
    // Dragging another object onto the box puts it inside, never the box into its own child.
    outside->SetLeft(70);
    adjust({outside, box});
    EXPECT_EQ(outside->Parent(), box);
    EXPECT_EQ(box->Parent(), data);
}

// NaN heights, infinite tops, negative sizes and overlapping bands must leave every band top
// finite and the list of objects complete, with and without free placement.
TEST_F(BandStacking, BrokenGeometryNeverCrashesNorWritesNonFiniteValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    auto *a = band<TkvxPageHeader>(0, nan);
    auto *b = band<TkvxMasterData>(inf, 1e308);
    auto *c = band<TkvxMasterData>(-1e9, -50);
    auto *d = band<TkvxMasterData>(20, 30);    // overlaps the header
    auto *e = band<TkvxPageFooter>(0, 1e308);
    // m has a NaN left; n lies at 1e300 with a height of -1e300.
    auto *m = memo(d, nan, 5);
    auto *n = memo(d, 1e300, -1e300);
    prepare();
    adjust({m, n, a, b});
    for (TkvxBand *band : std::initializer_list<TkvxBand *>{a, b, c, d, e})
        EXPECT_TRUE(std::isfinite(band->Top())) << band->ClassName().toStdString();
    // The object far off the page comes back onto it, into a band.
    EXPECT_TRUE(kvxCast<TkvxBand>(n->Parent()));
    EXPECT_TRUE(std::isfinite(n->Left()) && std::isfinite(n->Top()));
    // Five bands and two memos: the rebuild drops nothing and duplicates nothing.
    EXPECT_EQ(objects.size(), 7);
    // Free placement leaves broken values alone but still rebuilds the list.
    params.FreeBandsPlacement = true;
    b->SetTop(inf);
    adjust({m, n});
    EXPECT_EQ(objects.size(), 7);
}

// With a null page the adjuster returns without touching any band.
TEST_F(BandStacking, NoPageDoesNothing)
{
    auto *data = band<TkvxMasterData>(100, 60);
    kvxAdjustBands(nullptr, params, {data}, objects);
    EXPECT_EQ(data->Top(), 100);
}

// Tests kvxFitBandToObjects on a lone data band; child creates memos in it with a given top,
// height and align.
class FitBand : public ::testing::Test
{
protected:
    TkvxMasterData band;
    TkvxMemoView *child(double top, double height, TkvxAlign align = baNone)
    {
        auto *m = new TkvxMemoView(&band);
        m->SetBounds(0, top, 10, height);
        m->SetAlign(align);
        return m;
    }
};

// The height becomes the lowest child bottom, here 15 + 30 = 45.
TEST_F(FitBand, GrowsToTheLowestChild)
{
    band.SetHeight(20);
    child(5, 10);
    child(15, 30);
    kvxFitBandToObjects(&band);
    EXPECT_EQ(band.Height(), 45);
}

TEST_F(FitBand, NeverShrinks)
{
    band.SetHeight(100);
    child(5, 10);
    kvxFitBandToObjects(&band);
    EXPECT_EQ(band.Height(), 100);
}

// The highest child is at -8, so every child shifts down by 8, the bottom-aligned one included.
// The band then grows to b's new bottom, 18 + 15 = 33.
TEST_F(FitBand, ChildrenAboveTheTopMoveDown)
{
    band.SetHeight(20);
    auto *a = child(-8, 10);
    auto *b = child(10, 15);
    auto *bottom = child(0, 5, baBottom);
    kvxFitBandToObjects(&band);
    EXPECT_EQ(a->Top(), 0);
    EXPECT_EQ(b->Top(), 18);
    EXPECT_EQ(bottom->Top(), 8) << "all children move";
    EXPECT_EQ(band.Height(), 33);
}

// Client- and bottom-aligned children neither raise the height nor cause a shift. The client memo
// at -30 stays put, and only the plain memo counts; its bottom of 12 is under 20.
TEST_F(FitBand, BottomAndClientAlignedChildrenDoNotCount)
{
    band.SetHeight(20);
    auto *client = child(-30, 500, baClient);
    child(50, 100, baBottom);
    child(2, 10);
    kvxFitBandToObjects(&band);
    EXPECT_EQ(band.Height(), 20);
    EXPECT_EQ(client->Top(), -30);
}

// The NaN top and the infinite height are ignored, leaving 5 + 30 = 35. The null call must return
// without effect.
TEST_F(FitBand, NonFiniteChildrenAreSkipped)
{
    band.SetHeight(20);
    child(std::numeric_limits<double>::quiet_NaN(), 10);
    child(5, std::numeric_limits<double>::infinity());
    child(5, 30);
    kvxFitBandToObjects(&band);
    EXPECT_EQ(band.Height(), 35);
    kvxFitBandToObjects(nullptr);
}

} // namespace

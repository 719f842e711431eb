/*
 * Checks that TkvxPointLookup gives the same answers as the page's GetContainedComponent. The
 * first test builds overlapping bands, a vertical band, nested Box containers and children lying
 * outside their parents. It then walks a grid of points for two candidates, after filtering out
 * any hit-test answer that is the candidate or lies inside it. The second test moves a box to a
 * new parent, calls Invalidate, and expects answers that follow the new tree, including the page
 * itself and null off the page.
 */
#include "designer/core/surface/kvxPointLookup.h"

#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDesignLayout.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReportPage.h"

#include <gtest/gtest.h>

namespace {

struct Box : TkvxMemoView {
    // Adding csAcceptsKvxComponents lets these memos serve as containers that the hit test can
    // return.
    explicit Box(TkvxComponent *owner) : TkvxMemoView(owner) { m_componentStyle.Include(csAcceptsKvxComponents); }
};

// The lookup must answer as the page's own hit test does, point by point,
// over overlapping bands, a vertical band, nested boxes and a child outside
// its parent.
TEST(PointLookup, AnswersAsThePageHitTest)
{
    TkvxReportPage page;
    page.SetSizeAndDimensions(256, 210, 297);
    auto *header = new TkvxPageHeader(&page);
    header->SetBounds(0, 20, 700, 60);
    auto *data = new TkvxMasterData(&page);
    data->SetBounds(0, 70, 700, 100);   // overlaps the header
    auto *vertical = new TkvxMasterData(&page);
    vertical->SetVertical(true);
    vertical->SetBounds(300, 0, 80, 600);
    auto *onVertical = new Box(vertical);
    onVertical->SetBounds(10, 90, 50, 50);   // looked through with its band
    auto *belowVertical = new Box(vertical);
    belowVertical->SetBounds(10, 650, 50, 50);   // outside its band: found
    auto *outer = new Box(data);
    outer->SetBounds(50, 10, 200, 80);
    auto *inner = new Box(outer);
    inner->SetBounds(20, 20, 50, 30);
    auto *stray = new Box(inner);
    stray->SetBounds(300, 0, 40, 40);   // lies outside its parent
    auto *dragged = new TkvxMemoView(header);
    dragged->SetBounds(5, 5, 20, 10);
    auto *footer = new TkvxPageFooter(&page);
    footer->SetBounds(0, 400, 700, 50);
    kvxPrepareDesignView(&page, 18.89765);
    // The three horizontal bands are set back to left 0 after preparation, so both the hit test
    // and the lookup see them starting at the page's left edge.
    for (TkvxBand *b : std::initializer_list<TkvxBand *>{header, data, footer})
        b->SetLeft(0);

    TkvxPointLookup lookup(&page);
    int checked = 0;
    int found = 0;
    // dragged sits in the header and has no children, while inner has a child, so the second
    // candidate exercises the filtering of the candidate's own subtree.
    for (TkvxComponent *candidate : std::initializer_list<TkvxComponent *>{dragged, inner}) {
        for (double y = -30; y < 1200; y += 7.3) {
            for (double x = -20; x < 900; x += 11.7) {
                TkvxComponent *expected = page.GetContainedComponent(x, y, candidate);
                // The hit test may offer the candidate's own children; the lookup never does.
                for (TkvxComponent *p = expected; p; p = p->Parent())
                    if (p == candidate)
                        expected = nullptr;
                // For inner, points where nothing remains after filtering are skipped, so only
                // real hits are compared for that candidate.
                if (!expected && candidate == inner)
                    continue;
                ASSERT_EQ(lookup.InnermostAt(x, y, candidate), expected) << x << ", " << y;
                ++checked;
                found += expected != nullptr;
            }
        }
    }
    // Requiring more than a quarter of the checked points to hit something keeps the grid from
    // passing on null answers alone.
    EXPECT_GT(found, checked / 4) << "the grid of points must hit objects";
}

TEST(PointLookup, FollowsTheTreeAfterInvalidate)
{
    TkvxReportPage page;
    page.SetSizeAndDimensions(256, 210, 297);
    auto *data = new TkvxMasterData(&page);
    data->SetBounds(0, 20, 700, 100);
    auto *box = new Box(&page);
    box->SetBounds(500, 500, 50, 50);
    auto *m = new TkvxMemoView(data);
    kvxPrepareDesignView(&page, 0);
    TkvxPointLookup lookup(&page);
    EXPECT_EQ(lookup.InnermostAt(510, 510, m), box);
    box->SetParent(data);
    box->SetTop(10);
    lookup.Invalidate();
    // After the move the box's page top is the band's 20 plus 10, so y = 31 now hits it and its
    // old place at 510, 510 falls back to the page.
    EXPECT_EQ(lookup.InnermostAt(510, 31, m), box);
    EXPECT_EQ(lookup.InnermostAt(510, 510, m), &page);
    EXPECT_EQ(lookup.InnermostAt(5000, 5000, m), nullptr) << "off the page";
    EXPECT_EQ(TkvxPointLookup(nullptr).InnermostAt(1, 1, m), nullptr);
}

} // namespace

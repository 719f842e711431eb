/*
 * Checks the registry of insertable objects and the toolbar derived from it: the entries the
 * program registers and their order, the rules for duplicate and removed entries, how buttons and
 * their tags come from entries, which buttons each page kind shows, category popups, hints, and
 * how an insertion size is measured. The helpers turn entries and buttons into short text, so each
 * test compares one string list. Tests that call programObjects share one global collection filled
 * by the program's start-up registration, which may run more than once. The insertion tests use
 * their own class infos whose creator builds a memo, so the measured size is under the test's
 * control.
 */
#include "tests/designer/core/commands/form_logic_strings.h"

#include "designer/core/components/kvxObjectRegistry.h"
#include "designer/core/commands/kvxObjectTools.h"
#include "format/kvxException.h"
#include "model/tree/kvxClassRegistry.h"
#include "model/report/kvxDataPage.h"
#include "model/report/kvxDataSet.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/objects/kvxShapeView.h"
#include "resources/kvxRes.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Report page that reports itself as dot-matrix, so kvxObjectsPageKind must give okDotMatrix for
// it.
struct DotMatrixPage : TkvxReportPage {
    using TkvxReportPage::TkvxReportPage;
    bool IsDotMatrix() const override { return true; }
};

// A page that is neither a report page nor a data page; PageKinds expects it to count as a dialog
// page.
struct OtherPage : TkvxPage {
    using TkvxPage::TkvxPage;
};

// Loads the strings and runs the program's object registration before returning the shared
// collection; ProgramEntriesInOrder shows the registration may run repeatedly, so every test can
// call this.
TkvxObjectCollection &programObjects()
{
    kvxTestLoadStrings();
    kvxRegisterObjectTools();
    return kvxObjects();
}

// Names are picked by position, so all[i] names TkvxObjectCategory(i) and the table must keep that
// enum order; an empty set gives an empty string, which is why category rows in the expectations
// end in a space.
QString categoriesText(TkvxObjectCategories c)
{
    QStringList names;
    const char *all[] = {"Data", "Report", "Dialog", "DMP", "None"};
    for (int i = 0; i < 5; ++i)
        if (c.Contains(TkvxObjectCategory(i)))
            names.append(QString::fromLatin1(all[i]));
    return names.join(QLatin1Char('+'));
}

// One line per entry: class (or "-"), flags, image, category, hint key, categories.
QString entryText(const TkvxObjectItem &item)
{
    // Each arg fills the next placeholder in turn; an empty category name or hint prints "-" so
    // the six columns stay apart.
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(item.ClassRef ? item.ClassRef->Name : QStringLiteral("-"))
        .arg(item.Flags)
        .arg(item.ButtonImageIndex)
        .arg(item.CategoryName.isEmpty() ? QStringLiteral("-") : item.CategoryName)
        .arg(item.ButtonHint.isEmpty() ? QStringLiteral("-") : item.ButtonHint)
        .arg(categoriesText(item.Category));
}

// Tool buttons index a five-name table with b.Tool, so it must lie in 0..4; object buttons show
// the class name plus non-zero flags (a TkvxLineView entry with flags 2 becomes "TkvxLineView2");
// category buttons show the bracketed category name.
QString buttonName(const TkvxObjectCollection &objects, const TkvxObjectButton &b)
{
    switch (b.Kind) {
    case bkTool: {
        const char *tools[] = {"select", "hand", "zoom", "text", "format"};
        return QString::fromLatin1(tools[b.Tool]);
    }
    case bkBand:
        return QStringLiteral("band");
    case bkObject: {
        const TkvxObjectItem &item = objects.GetObjectItem(b.RegistryIndex);
        return item.ClassRef->Name + (item.Flags ? QString::number(item.Flags) : QString());
    }
    case bkCategory:
        return QStringLiteral("[") + objects.GetObjectItem(b.RegistryIndex).CategoryName + QStringLiteral("]");
    }
    return {};
}

QStringList buttonNames(const TkvxObjectCollection &objects, const QList<TkvxObjectButton> &buttons)
{
    QStringList names;
    for (const TkvxObjectButton &b : buttons)
        names.append(buttonName(objects, b));
    return names;
}

// Reading a row: "TkvxLineView 1 7 Draw obDiagLine Report" is class, flags 1, image 7, category
// Draw, hint key obDiagLine, categories Report; the two category entries are registered before the
// line and shape entries that belong to Draw.
TEST(ObjectRegistry, ProgramEntriesInOrder)
{
    const TkvxObjectCollection &objects = programObjects();
    QStringList rows;
    for (int i = 0; i < objects.Count(); ++i)
        rows.append(entryText(objects.GetObjectItem(i)));
    EXPECT_EQ(rows, (QStringList{
                        "TkvxMemoView 0 2 - - Data+Report",
                        "TkvxPictureView 0 3 - - Report",
                        "TkvxSubreport 0 4 - - Report+DMP",
                        "TkvxSysMemoView 0 32 - - Report",
                        "- 0 6 Draw obCatDraw ",
                        "- 0 66 Other obCatOther ",
                        "TkvxLineView 0 5 Draw - Data+Report",
                        "TkvxLineView 1 7 Draw obDiagLine Report",
                        "TkvxLineView 2 63 Draw obDiagLine Report",
                        "TkvxLineView 3 64 Draw obDiagLine Report",
                        "TkvxLineView 4 65 Draw obDiagLine Report",
                        "TkvxShapeView 0 8 Draw obRect Report",
                        "TkvxShapeView 1 9 Draw obRoundRect Report",
                        "TkvxShapeView 2 10 Draw obEllipse Report",
                        "TkvxShapeView 3 11 Draw obTrian Report",
                        "TkvxShapeView 4 31 Draw obDiamond Report",
                    }));
    // The start-up step may run again without doubling the toolbar.
    kvxRegisterObjectTools();
    // Re-running the registration leaves the count unchanged, so entries already present are not
    // added again.
    EXPECT_EQ(kvxObjects().Count(), rows.size());
}

// The second memo registration has the same class and flags 0, so it is dropped: its image 5 and
// dialog category appear nowhere; flags 1 makes a new entry. The same category registered twice,
// by contrast, appears twice.
TEST(ObjectRegistry, RegisteringRules)
{
    // Static, so the pointer handed to the global class registry stays valid until it is
    // unregistered below.
    static const TkvxClassInfo probe(QStringLiteral("TTestProbeView"), TkvxView::StaticClassInfo(), {});
    TkvxObjectCollection objects;
    const TkvxClassInfo *memo = TkvxMemoView::StaticClassInfo();
    objects.RegisterObject(memo, QImage(), QString());
    objects.RegisterObject1(memo, QImage(), QStringLiteral("x"), QString(), 0, 5, {ctDialog});   // same class and flags
    objects.RegisterObject1(memo, QImage(), QString(), QString(), 1, -1, {});                  // other flags
    objects.RegisterObject(TkvxDataSet::StaticClassInfo(), QImage(), QString());
    objects.RegisterCategory(QStringLiteral("Cat"), QImage(), QStringLiteral("obCatDraw"), 6);
    objects.RegisterCategory(QStringLiteral("Cat"), QImage(), QStringLiteral("obCatDraw"), 6);
    objects.RegisterObject(&probe, QImage(), QString());

    QStringList rows;
    for (int i = 0; i < objects.Count(); ++i)
        rows.append(entryText(objects.GetObjectItem(i)));
    EXPECT_EQ(rows, (QStringList{
                        "TkvxMemoView 0 -1 - - Report",
                        "TkvxMemoView 1 -1 - - Report",
                        "TkvxDataSet 0 -1 - - Data",
                        "- 0 6 Cat obCatDraw ",
                        "- 0 6 Cat obCatDraw ",
                        "TTestProbeView 0 -1 - - Report",
                    }));
    // The file reader learns the class from the registration.
    EXPECT_EQ(kvxFindClass(QStringLiteral("ttestprobeview")), &probe);
    // Taken out again so no test class stays in the global class registry after this test.
    kvxUnregisterClass(&probe);

    // Both memo entries go, flags 0 and flags 1, so six rows become four and the data set moves to
    // the front.
    objects.Unregister(memo);
    EXPECT_EQ(objects.Count(), 4);
    EXPECT_EQ(objects.GetObjectItem(0).ClassRef, TkvxDataSet::StaticClassInfo());
}

// The first ButtonImageIndex call appends the entry's own picture to the shared object images and
// returns its index, which equals the count before; the second call returns the same index and
// adds nothing.
TEST(ObjectRegistry, OwnPictureJoinsTheObjectImagesOnce)
{
    TkvxObjectCollection objects;
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    objects.RegisterObject(TkvxMemoView::StaticClassInfo(), picture, QString());
    const int before = kvxResources().ObjectImages().Count();
    const int index = objects.ButtonImageIndex(0);
    EXPECT_EQ(index, before);
    EXPECT_EQ(objects.ButtonImageIndex(0), index);
    EXPECT_EQ(kvxResources().ObjectImages().Count(), before + 1);
    EXPECT_EQ(kvxResources().ObjectImages().Image(index).pixelColor(8, 8), QColor(Qt::red));
}

// Five tools and the band button come first, then one button per entry outside a category and one
// per category that has entries; tools and band carry tag 1000, the five other buttons tags 0 to
// 4.
TEST(ObjectTools, ButtonsOfTheProgram)
{
    const TkvxObjectCollection &objects = programObjects();
    const QList<TkvxObjectButton> buttons = kvxObjectButtons(objects);
    // "Other" names no entry, so it gets no button.
    EXPECT_EQ(buttonNames(objects, buttons),
              (QStringList{"select", "hand", "zoom", "text", "format", "band", "TkvxMemoView", "TkvxPictureView",
                           "TkvxSubreport", "TkvxSysMemoView", "[Draw]"}));
    QList<int> tags;
    for (const TkvxObjectButton &b : buttons)
        tags.append(b.Tag());
    EXPECT_EQ(tags, (QList<int>{1000, 1000, 1000, 1000, 1000, 1000, 0, 1, 2, 3, 4}));
}

// "Empty" has no entry with a class and gets no button; mid(6) skips the five tool buttons and the
// band button.
TEST(ObjectTools, CategoryButtonsNeedAClassedEntry)
{
    TkvxObjectCollection objects;
    const TkvxClassInfo *shape = TkvxShapeView::StaticClassInfo();
    objects.RegisterCategory(QStringLiteral("Empty"), QImage(), QString(), 1);
    objects.RegisterObject1(shape, QImage(), QString(), QStringLiteral("Late"), 0, 1, {ctDialog});
    objects.RegisterObject(TkvxMemoView::StaticClassInfo(), QImage(), QString());
    // A category registered after its entries still gets its button, after
    // all entry buttons; its categories are those of its first entry.
    objects.RegisterObject1(shape, QImage(), QString(), QStringLiteral("Late"), 1, 1, {ctData});
    objects.RegisterCategory(QStringLiteral("Late"), QImage(), QString(), 1);
    const QList<TkvxObjectButton> buttons = kvxObjectButtons(objects);
    EXPECT_EQ(buttonNames(objects, buttons.mid(6)), (QStringList{"TkvxMemoView", "[Late]"}));
    // The Late category takes ctDialog from its first entry, not ctData from the later one, so it
    // shows on dialog pages and not on data pages.
    EXPECT_EQ(kvxObjectButtonCategories(objects, buttons.last()), TkvxObjectCategories{ctDialog});
    EXPECT_TRUE(kvxObjectButtonVisible(objects, buttons.last(), okDialog));
    EXPECT_FALSE(kvxObjectButtonVisible(objects, buttons.last(), okData));
}

struct VisibleRow {
    const char *name;
    TkvxObjectsPageKind kind;
    QStringList visible;
};

// Dot-matrix pages keep only the subreport among the objects, data pages show select, memo and
// Draw, and dialog pages and no page at all show select alone.
TEST(ObjectTools, VisibleButtonsPerPageKind)
{
    const TkvxObjectCollection &objects = programObjects();
    const QStringList tools{"select", "hand", "zoom", "text", "format", "band"};
    const VisibleRow rows[] = {
        {"report", okReport,
         tools + QStringList{"TkvxMemoView", "TkvxPictureView", "TkvxSubreport", "TkvxSysMemoView", "[Draw]"}},
        {"dot-matrix", okDotMatrix, tools + QStringList{"TkvxSubreport"}},
        {"data", okData, {"select", "TkvxMemoView", "[Draw]"}},
        {"dialog", okDialog, {"select"}},
        {"code tab", okNone, {"select"}},
    };
    for (const VisibleRow &row : rows) {
        QList<TkvxObjectButton> visible;
        for (const TkvxObjectButton &b : kvxObjectButtons(objects))
            if (kvxObjectButtonVisible(objects, b, row.kind))
                visible.append(b);
        EXPECT_EQ(buttonNames(objects, visible), row.visible) << row.name;
    }
}

// A null page gives okNone; each other page kind is decided by the page's type and, for a report
// page, whether it is dot-matrix.
TEST(ObjectTools, PageKinds)
{
    TkvxReport report;
    EXPECT_EQ(kvxObjectsPageKind(nullptr), okNone);
    EXPECT_EQ(kvxObjectsPageKind(new TkvxReportPage(&report)), okReport);
    EXPECT_EQ(kvxObjectsPageKind(new DotMatrixPage(&report)), okDotMatrix);
    EXPECT_EQ(kvxObjectsPageKind(new TkvxDataPage(&report)), okData);
    EXPECT_EQ(kvxObjectsPageKind(new OtherPage(&report)), okDialog);
}

// Draw lists ten entries: the Draw line entry, the four diagonal line entries that share one hint,
// then the five shapes, each hint read from the loaded strings.
TEST(ObjectTools, CategoryPopupEntries)
{
    const TkvxObjectCollection &objects = programObjects();
    QStringList draw;
    for (int index : kvxCategoryEntries(objects, QStringLiteral("Draw"), false))
        draw.append(kvxObjectItemHint(objects.GetObjectItem(index)));
    EXPECT_EQ(draw, (QStringList{"线型对象", "斜线", "斜线", "斜线", "斜线", "方框", "圆框", "椭圆", "三角", "菱形"}));
    // Dot-matrix pages print no lines or shapes.
    EXPECT_TRUE(kvxCategoryEntries(objects, QStringLiteral("Draw"), true).isEmpty());
    EXPECT_TRUE(kvxCategoryEntries(objects, QStringLiteral("Other"), false).isEmpty());
}

// One hint per button, in button order, read from the loaded strings.
TEST(ObjectTools, Hints)
{
    const TkvxObjectCollection &objects = programObjects();
    QStringList hints;
    for (const TkvxObjectButton &b : kvxObjectButtons(objects))
        hints.append(kvxObjectButtonHint(objects, b));
    EXPECT_EQ(hints, (QStringList{"选择工具", "手形工具", "缩放工具", "编辑文本工具", "复制格式工具", "插入区域",
                                  "文本对象", "图片对象", "子报表对象", "系统文本", "绘制"}));
}

struct InsertionRow {
    const char *name;
    double width, height;
    double expectWidth, expectHeight;
};

TEST(ObjectTools, InsertionSizeFromATemporaryObject)
{
    TkvxReport report;
    auto *page = new TkvxReportPage(&report);
    const TkvxPoint defaultSize{94.5, 18.9};
    const InsertionRow rows[] = {
        {"own size", 50, 20, 50, 20},
        {"no size takes the default", 0, 0, 94.5, 18.9},
        {"a line keeps its zero height", 80, 0, 80, 0},
    };
    for (const InsertionRow &row : rows) {
        TkvxClassInfo cls(QStringLiteral("TTestSized"), TkvxView::StaticClassInfo(), {}, 0,
                          [&row](TkvxComponent *owner) -> TkvxComponent * {
                              auto *memo = new TkvxMemoView(owner);
                              memo->SetWidth(row.width);
                              memo->SetHeight(row.height);
                              return memo;
                          });
        TkvxObjectItem item;
        item.ClassRef = &cls;
        item.Flags = 3;
        const auto insertion = kvxObjectInsertion(item, page, defaultSize);
        ASSERT_TRUE(insertion) << row.name;
        EXPECT_EQ(insertion->ComponentClass, &cls) << row.name;
        EXPECT_EQ(insertion->Flags, 3) << row.name;
        EXPECT_DOUBLE_EQ(insertion->Width, row.expectWidth) << row.name;
        EXPECT_DOUBLE_EQ(insertion->Height, row.expectHeight) << row.name;
        // The measuring object is gone again.
        EXPECT_TRUE(page->Objects().isEmpty()) << row.name;
        // Only the page is left among the report's components once the measuring object is gone.
        EXPECT_TRUE(report.Components().size() == 1) << row.name;
    }
}

// No insertion when the creator throws (the exception does not escape), when the class has no
// creator, for a category entry without a class, or with no page; in none of these cases is
// anything left on the page.
TEST(ObjectTools, NoInsertionWhenNothingCanBeMade)
{
    TkvxReport report;
    auto *page = new TkvxReportPage(&report);
    TkvxClassInfo failing(QStringLiteral("TTestFailing"), TkvxView::StaticClassInfo(), {}, 0,
                          [](TkvxComponent *) -> TkvxComponent * { throw EKvxException(QStringLiteral("no")); });
    TkvxClassInfo abstract(QStringLiteral("TTestAbstract"), TkvxView::StaticClassInfo(), {});
    TkvxObjectItem throws;
    throws.ClassRef = &failing;
    TkvxObjectItem noCreator;
    noCreator.ClassRef = &abstract;
    TkvxObjectItem category;
    category.CategoryName = QStringLiteral("Draw");
    TkvxObjectItem memo;
    memo.ClassRef = TkvxMemoView::StaticClassInfo();

    EXPECT_FALSE(kvxObjectInsertion(throws, page, {1, 1}));
    EXPECT_FALSE(kvxObjectInsertion(noCreator, page, {1, 1}));
    EXPECT_FALSE(kvxObjectInsertion(category, page, {1, 1}));
    EXPECT_FALSE(kvxObjectInsertion(memo, nullptr, {1, 1}));
    EXPECT_TRUE(page->Objects().isEmpty());
}

} // namespace

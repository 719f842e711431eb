/*
 * Tests the property-path layer, in which kvxSetPropValue writes a value through a dotted,
 * case-insensitive path, kvxGetPropValue reads it back in the kind's value form, and
 * kvxFindPropPath returns the property description with its default and flags. The PropValue
 * fixture builds a report that owns a test object and a memo, and it attaches a Recorder as tree
 * observer so each test can check which PropertyChanged notifications a write produced. Most tests
 * are tables of rows run under SCOPED_TRACE, so a failure names its path and value. Further tests
 * cover refused values, non-finite floats read from XML, inspector flags, and CopyFrom driven by
 * the descriptions.
 */
#include "testObjects.h"

#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDataPage.h"
#include "model/look/kvxHighlight.h"
#include "model/objects/kvxMemoView.h"
#include "model/tree/kvxPropValue.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/tree/kvxTreeObserver.h"
#include "model/files/kvxXMLSerializer.h"

#include <QDate>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Keeps each PropertyChanged call as an (object, path) pair in arrival order, so tests can check
// both how many notifications a write produced and which object and path they name; removals are
// ignored.
struct Recorder : TkvxTreeObserver {
    void ComponentRemoved(TkvxComponent *) override {}
    void PropertyChanged(TkvxComponent *o, const QString &path) override { changed.append({o, path}); }
    QList<QPair<TkvxComponent *, QString>> changed;
};

class PropValue : public ::testing::Test
{
protected:
    // Both objects are parented to the fixture's report. The observer is attached only after they
    // are named, so the SetName calls never show up in heard.changed.
    void SetUp() override
    {
        obj = new TTestObject(&report);
        obj->SetName(QStringLiteral("Obj1"));
        other = new TTestMemo(&report);
        other->SetName(QStringLiteral("Memo1"));
        report.AddTreeObserver(&heard);
    }
    // heard is declared after report, so it is destroyed first; detaching it here keeps the report
    // from holding a pointer to a destroyed Recorder.
    void TearDown() override { report.RemoveTreeObserver(&heard); }

    TkvxReport report;
    TTestObject *obj = nullptr;
    TTestMemo *other = nullptr;
    Recorder heard;
};

// Formats a variant for failure messages as its string plus type name, e.g. qint64(42) prints as
// "42 (qlonglong)". An invalid QVariant has no type name and prints as " (none)".
std::string text(const QVariant &v)
{
    const char *type = v.metaType().name();
    return v.toString().toStdString() + " (" + (type ? type : "none") + ")";
}

// One row per kind: what a value reads as, what it sets, and the declared default.
TEST_F(PropValue, EveryKindReadsAndWritesInItsValueForm)
{
    struct Row {
        const char *path;
        QVariant value;      // written
        QVariant readBack;   // read afterwards, in the kind's value form
        QVariant def;        // declared default; invalid for none
    };
    // An invalid QVariant marks properties that declare no default, and it is compared against
    // Prop->Default.
    const QVariant none;
    const QList<Row> rows = {
        {"Flag", true, qint64(1), qint64(0)},
        {"FlagOn", qint64(0), qint64(0), qint64(1)},
        {"Count", 42, qint64(42), qint64(0)},
        {"NoDefault", qint64(-7), qint64(-7), none},
        {"Amount", 2.5, 2.5, none},
        {"Width", 3, 3.0, none},   // an integer is taken for a float
        {"Caption", QStringLiteral("abc"), QStringLiteral("abc"), QString()},
        {"Kind", int(tkThird), qint64(tkThird), qint64(tkFirst)},
        {"Sides", qint64(0b1010), qint64(0b1010), qint64(0)},
        {"Shade", clRed, qint64(clRed), qint64(clNone)},
        {"Shade", clWindowText, qint64(clWindowText), qint64(clNone)},   // system colours are negative
        {"Extra", QDate(2024, 2, 29), QDate(2024, 2, 29), none},
        {"Border.Width", 1.5, 1.5, none},
        {"Border.LeftLine.Color", clBlue, qint64(clBlue), none},
        {"Font.Size", 14, qint64(14), none},
        {"font.style", qint64(3), qint64(3), none},   // names ignore case
    };
    // Rows share one object and are applied in order, so later rows see the values that earlier
    // rows wrote.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.path);
        const QString path = QString::fromLatin1(r.path);
        QString error;
        EXPECT_TRUE(kvxSetPropValue(obj, path, r.value, &error)) << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
        const QVariant got = kvxGetPropValue(obj, path);
        // The type is checked on its own because QVariant equality compares numbers across types.
        // Without this check, the Width row (int 3 written, double 3.0 expected) would pass even
        // if the value came back as an int.
        EXPECT_EQ(got.metaType(), r.readBack.metaType()) << text(got);
        EXPECT_EQ(got, r.readBack) << text(got);
        // The nested path resolves to the description of the last segment's property, e.g. the
        // font's Size for "Font.Size". Because ASSERT returns from the whole test, a missing
        // description also skips the remaining rows.
        const TkvxPropTarget t = kvxFindPropPath(obj, path);
        ASSERT_NE(t.Prop, nullptr);
        EXPECT_EQ(t.Prop->Default, r.def) << text(t.Prop->Default);
    }
}

TEST_F(PropValue, ObjectsAreValuesToo)
{
    // A reference takes the object; a sub-object copies from the one given.
    EXPECT_TRUE(kvxSetPropValue(obj, u"Link", kvxObjectValue(other)));
    // kvxValueObject unwraps the object pointer that kvxObjectValue packed, so the reference reads
    // back as the very memo given.
    EXPECT_EQ(kvxValueObject(kvxGetPropValue(obj, u"Link")), other);
    // A null object value is accepted for a reference and clears it.
    EXPECT_TRUE(kvxSetPropValue(obj, u"Link", kvxObjectValue(nullptr)));
    EXPECT_EQ(obj->Link(), nullptr);

    TkvxStrings lines({QStringLiteral("one"), QStringLiteral("two")});
    EXPECT_TRUE(kvxSetPropValue(obj, u"Lines", kvxObjectValue(&lines)));
    // Lines is a sub-object, so the write copies the text into obj's own list and the property
    // keeps pointing at that list, not at the local one.
    EXPECT_EQ(kvxValueObject(kvxGetPropValue(obj, u"Lines")), obj->Lines()) << "still its own list";
    EXPECT_EQ(obj->Lines()->Lines(), lines.Lines());
    EXPECT_FALSE(kvxSetPropValue(obj, u"Lines", kvxObjectValue(&lines))) << "same lines again";

    TkvxFrame frame;
    frame.SetTyp({ftLeft});
    frame.TopLine()->SetWidth(4);
    // A frame is copied in the same way and compared with SameAs, including the top line width set
    // on the source.
    EXPECT_TRUE(kvxSetPropValue(obj, u"Border", kvxObjectValue(&frame)));
    EXPECT_TRUE(obj->Border()->SameAs(frame));

    TkvxFont font;
    font.SetName(QStringLiteral("宋体"));
    // ParentFont is set to true first, so clearing it afterwards shows that the write went through
    // the setter rather than into the field directly.
    obj->SetParentFont(true);
    EXPECT_TRUE(kvxSetPropValue(obj, u"Font", kvxObjectValue(&font)));
    EXPECT_EQ(obj->Font()->Name(), QStringLiteral("宋体"));
    EXPECT_FALSE(obj->ParentFont()) << "written through the class's own setter";
}

TEST_F(PropValue, OnlyARealChangeCountsAndIsHeardOnce)
{
    struct Row {
        const char *path;
        QVariant value;
        bool changes;
    };
    // The rows run in order on one object, and each "false" row repeats the current value. Count
    // is 5 after the first row, Amount starts at 0, Caption starts empty, the left line width
    // starts at 1 and the font size starts at 10. The qint64(5) row shows that a different integer
    // type with an equal value is no change.
    const QList<Row> rows = {
        {"Count", 5, true},
        {"Count", 5, false},
        {"Count", qint64(5), false},
        {"Amount", 0.0, false},
        {"Amount", 0.25, true},
        {"Caption", QString(), false},
        {"Caption", QStringLiteral("x"), true},
        {"Border.LeftLine.Width", 1.0, false},
        {"Border.LeftLine.Width", 2.0, true},
        {"Font.Size", 10, false},
        {"Font.Size", 11, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.path);
        heard.changed.clear();
        // The error string is seeded so the test can show that the setter clears it even when it
        // returns false for an unchanged value.
        QString error = QStringLiteral("stale");
        EXPECT_EQ(kvxSetPropValue(obj, QString::fromLatin1(r.path), r.value, &error), r.changes);
        EXPECT_TRUE(error.isEmpty()) << "an unchanged value is no error";
        if (r.changes) {
            ASSERT_EQ(heard.changed.size(), 1);
            EXPECT_EQ(heard.changed[0].first, obj);
            // Each notification names obj and the full path as given, even for a property on a
            // nested frame line or font.
            EXPECT_EQ(heard.changed[0].second, QString::fromLatin1(r.path));
        } else {
            EXPECT_TRUE(heard.changed.isEmpty());
        }
    }
}

TEST_F(PropValue, ASetterThatKeepsItsOwnValueCountsByWhatItKept)
{
    // The report's version is fixed: writing another one stores nothing new.
    heard.changed.clear();
    QString error;
    EXPECT_FALSE(kvxSetPropValue(&report, u"Version", QStringLiteral("1.0"), &error));
    EXPECT_TRUE(error.isEmpty());
    // The getter still returns the fixed version, and the table in the first test shows that
    // Version reads back as a QString.
    EXPECT_EQ(kvxGetPropValue(&report, u"Version"), QVariant(QStringLiteral("6.2.11")));
    EXPECT_TRUE(heard.changed.isEmpty());
}

TEST_F(PropValue, NothingIsHeardWhileLoading)
{
    // While the object is loading, the write still succeeds and stores the value, but no observer
    // hears about it. The flag is reset before the checks.
    obj->SetIsLoading(true);
    EXPECT_TRUE(kvxSetPropValue(obj, u"Count", 9));
    obj->SetIsLoading(false);
    EXPECT_EQ(obj->Count, 9);
    EXPECT_TRUE(heard.changed.isEmpty());
}

TEST_F(PropValue, ValuesAKindCannotTakeAreRefused)
{
    TkvxFont font;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char *path;
        QVariant value;
    };
    // Each row is refused for a different reason: a non-finite float; a float written to an
    // integer property; a string or bool where a number is expected; an integer too large for
    // Count; an enumeration or set value outside its members; a non-string or invalid value for
    // Caption; an object of the wrong class, a name or a null where an object is needed; or a path
    // that does not resolve.
    const QList<Row> rows = {
        {"Amount", nan},
        {"Amount", inf},
        {"Amount", -inf},
        {"Border.Width", nan},
        {"Font.Size", nan},   // a float for an integer
        {"Amount", QStringLiteral("1.5")},
        {"Amount", true},
        {"Count", QStringLiteral("5")},
        {"Count", 2.0},
        {"Count", qint64(1) << 40},
        {"Count", std::numeric_limits<quint64>::max()},
        {"Kind", 3},
        {"Kind", -1},
        {"Flag", 2},
        {"Sides", 16},
        {"Sides", -1},
        {"Caption", 5},
        {"Caption", QVariant()},
        {"Link", kvxObjectValue(&font)},
        {"Link", QStringLiteral("Memo1")},
        {"Lines", kvxObjectValue(nullptr)},
        {"Border", kvxObjectValue(&font)},
        {"NoSuch", 1},
        {"Border.NoSuch", 1},
        {"Border.", 1},
        {"Link.Name", QStringLiteral("x")},   // no path through a reference
        {"", 1},
    };
    // Link is set beforehand, so the rows that write Link must leave an existing reference in
    // place. This is checked after the loop.
    obj->SetLink(other);
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.path) + " = " + text(r.value));
        const QString path = QString::fromLatin1(r.path);
        // For paths that do not resolve, before and after are both whatever the getter returns for
        // an unknown path, so the comparison still holds.
        const QVariant before = kvxGetPropValue(obj, path);
        QString error;
        EXPECT_FALSE(kvxSetPropValue(obj, path, r.value, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(kvxGetPropValue(obj, path), before);
    }
    EXPECT_EQ(obj->Link(), other);
    EXPECT_TRUE(heard.changed.isEmpty());
}

TEST_F(PropValue, FilesCannotBringNonFiniteFloats)
{
    obj->Amount = 1;
    obj->SetWidth(20);
    for (const char *attrs : {"Amount=\"NaN\"", "Amount=\"inf\"", "Amount=\"-Infinity\"", "Width=\"1e999\"", "w=\"nan\""}) {
        // A fresh serializer is used for each attribute, so Errors holds only the errors from that
        // attribute.
        TkvxXMLSerializer s;
        s.XMLToObj(QString::fromLatin1(attrs), obj);
        EXPECT_FALSE(s.Errors.IsEmpty()) << attrs;
        // Amount and Width were set to 1 and 20 before the loop. Each bad attribute must log an
        // error and leave both values unchanged.
        EXPECT_EQ(obj->Amount, 1) << attrs;
        EXPECT_EQ(obj->Width(), 20) << attrs;
    }
}

TEST_F(PropValue, FlagsSayWhatTheInspectorShowsAndWhatReloads)
{
    // A page, band, memo and data page are built so that a property shared by several classes can
    // have its flags compared class by class.
    auto *page = new TkvxReportPage(&report);
    auto *band = new TkvxMasterData(page);
    auto *memo = new TkvxMemoView(band);
    auto *data = new TkvxDataPage(&report);
    struct Row {
        TkvxPersistent *object;
        const char *path;
        int flags;
    };
    const QList<Row> rows = {
        {memo, "Font.Height", pfHidden},
        {memo, "Font.Size", 0},
        {memo, "IndexTag", pfHidden},   // hidden for views only
        {band, "IndexTag", 0},
        {memo, "Left", 0},
        {data, "Left", pfHidden},
        {data, "Tag", pfHidden},   // hidden where inherited
        {page, "Tag", 0},
        {&report, "Name", pfHidden},
        {memo, "Name", 0},
        {&report, "ParentReport", pfHidden | pfReloadsReport},
        {memo, "Highlight.Active", pfHidden},
        {memo, "Highlight.Condition", 0},
    };
    for (const Row &r : rows) {
        const TkvxPropTarget t = kvxFindPropPath(r.object, QString::fromLatin1(r.path));
        ASSERT_NE(t.Prop, nullptr) << r.path;
        EXPECT_EQ(t.Prop->Flags, r.flags) << r.object->ClassName().toStdString() << "." << r.path;
    }
    // Amending the flags keeps the inherited property's place and behaviour.
    EXPECT_EQ(TkvxDataPage::StaticClassInfo()->Props().indexOf(TkvxDataPage::StaticClassInfo()->FindProp(QStringLiteral("Tag"))),
              TkvxComponent::StaticClassInfo()->Props().indexOf(TkvxComponent::StaticClassInfo()->FindProp(QStringLiteral("Tag"))));
    // The amended Tag on the data page still takes writes like the inherited one.
    EXPECT_TRUE(kvxSetPropValue(data, u"Tag", 4));
    EXPECT_EQ(data->Tag(), 4);
}

// Copying goes through the descriptions: fill kinds switch, frame lines follow,
// and what is never stored stays the target's own.
TEST(PropCopy, ListEntriesCopyWhatTheyPublish)
{
    TkvxHighlight source;
    source.SetCondition(QStringLiteral("[Qty] > 5"));
    source.SetFillType(ftGradient);
    // The end colour is written after SetFillType, through the path, so it lands on the fill that
    // the gradient type gives.
    ASSERT_TRUE(kvxSetPropValue(&source, u"Fill.EndColor", qint64(clRed)));
    source.Frame()->SetTyp({ftTop});
    source.Frame()->BottomLine()->SetStyle(fsDot);
    source.Font()->SetSize(20);
    source.SetVisible(false);
    source.SetActive(true);

    TkvxHighlight target;
    target.CopyFrom(&source);
    // Every listed path must read the same on both highlights after CopyFrom, including nested
    // frame, frame line and font values.
    for (const char *path : {"Condition", "FillType", "Fill.EndColor", "Frame.Typ", "Frame.BottomLine.Style",
                             "Font.Size", "Font.Height", "Visible", "ApplyFrame"})
        EXPECT_EQ(kvxGetPropValue(&target, QString::fromLatin1(path)), kvxGetPropValue(&source, QString::fromLatin1(path)))
            << path;
    EXPECT_FALSE(target.Active()) << "never stored, so not copied";

    TkvxFrame frame;
    frame.CopyFrom(&source);   // not a highlight: nothing happens
    EXPECT_TRUE(frame.SameAs(TkvxFrame()));
}

} // namespace

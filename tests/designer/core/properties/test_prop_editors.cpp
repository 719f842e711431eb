/*
 * Runs the property editors' text conversions through a table and checks what is stored, what is
 * shown and what is refused. Further tests cover date round trips, set and set-element editors,
 * double-click stepping, offered value lists, the paper editor and the pictures editors paint in a
 * list cell. Each test builds a PropSample and makes an editor with kvxTestEditor or constructs
 * one directly. It then calls SetValue, GetValue, Edit, UpdateValues or OnDrawItem and reads the
 * sample's fields back. kvxTestLoadStrings runs first wherever a refusal message is compared.
 */
#include "tests/designer/core/commands/form_logic_strings.h"
#include "tests/designer/core/properties/prop_sample.h"

#include "format/kvxException.h"
#include "model/report/kvxPrinters.h"
#include "model/tree/kvxPropValue.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A typed text through one editor: what is stored and shown afterwards, or
// the refusal, which leaves the stored value as it was.
struct ConversionCase {
    // Editor class name as kvxTestEditorClass knows it; an unknown name fails the test's ASSERT.
    const char *Editor;
    const char *Property;
    // Only the position, size and paper rows differ by unit; elsewhere duCM is merely a filler.
    TkvxDesignerUnits Units;
    QVariant Initial;       // stored before; invalid: left as it is
    const char *Typed;      // null: only read
    QVariant Stored;        // invalid: the text is refused
    // Expected GetValue text after the write; null in refused rows, where it is never read.
    const char *Shown;
};

// A default-constructed QVariant is invalid, which is what marks a row as refused.
const QVariant refused;

// Lets gtest name a failing row by editor, property and typed text.
void PrintTo(const ConversionCase &c, std::ostream *os)
{
    *os << c.Editor << "." << c.Property << " <- " << (c.Typed ? c.Typed : "(read)");
}

const ConversionCase kCases[] = {
    // Positions and sizes follow the units.
    {"TkvxLocSizeXProperty", "Left", duCM, 37.7953, nullptr, 37.7953, "1.00"},
    {"TkvxLocSizeXProperty", "Left", duCM, 0.0, "2,5", 2.5 * 96 / 2.54, "2.50"},
    {"TkvxLocSizeXProperty", "Left", duCM, 0.0, "2.5", 2.5 * 96 / 2.54, "2.50"},
    {"TkvxLocSizeXProperty", "Left", duInches, 0.0, "1.5", 144.0, "1.50"},
    {"TkvxLocSizeXProperty", "Left", duPixels, 0.0, " 1 00 ", 100.0, "100"},
    {"TkvxLocSizeXProperty", "Left", duChars, 0.0, "2", 19.2, "2"},
    {"TkvxLocSizeYProperty", "Top", duChars, 0.0, "2", 34.0, "2"},
    {"TkvxLocSizeXProperty", "Left", duCM, 5.0, "nan", refused, nullptr},
    {"TkvxLocSizeXProperty", "Left", duCM, 5.0, "inf", refused, nullptr},
    {"TkvxLocSizeXProperty", "Left", duCM, 5.0, "1e308", refused, nullptr},
    {"TkvxLocSizeXProperty", "Left", duPixels, 5.0, "1e20", refused, nullptr},
    {"TkvxLocSizeXProperty", "Left", duCM, 5.0, "abc", refused, nullptr},
    {"TkvxLocSizeXProperty", "Left", duCM, 5.0, "", refused, nullptr},
    // Paper values are millimetres.
    {"TkvxPaperXProperty", "PaperWidth", duCM, 210.0, nullptr, 210.0, "21"},
    {"TkvxPaperXProperty", "PaperWidth", duInches, 210.0, nullptr, 210.0, "8.27"},
    {"TkvxPaperXProperty", "PaperWidth", duPixels, 210.0, nullptr, 210.0, "793.70"},
    {"TkvxPaperXProperty", "PaperWidth", duCM, 210.0, "29,7", 297.0, "29.70"},
    {"TkvxPaperYProperty", "PaperHeight", duChars, 0.0, "1", 17 * 25.4 / 96, "1"},
    {"TkvxPaperXProperty", "PaperWidth", duInches, 210.0, "-inf", refused, nullptr},
    // Plain floats.
    {"TkvxFloatProperty", "Num", duCM, 0.0, " 3,25 ", 3.25, "3.25"},
    {"TkvxFloatProperty", "Num", duCM, 0.0, "0.1", 0.1, "0.1"},
    {"TkvxFloatProperty", "Num", duCM, 1.0, "1e308", refused, nullptr},
    {"TkvxFloatProperty", "Num", duCM, 1.0, "NaN", refused, nullptr},
    {"TkvxFloatProperty", "Num", duCM, 1.0, "-INF", refused, nullptr},
    // Characters.
    {"TkvxCharProperty", "Ch", duCM, 32, nullptr, 32, "#32"},
    {"TkvxCharProperty", "Ch", duCM, 0, "A", 65, "A"},
    {"TkvxCharProperty", "Ch", duCM, 0, "#66", 66, "B"},
    {"TkvxCharProperty", "Ch", duCM, 66, "", 0, "#0"},
    {"TkvxCharProperty", "Ch", duCM, 66, "AB", refused, nullptr},
    {"TkvxCharProperty", "Ch", duCM, 66, "#x", refused, nullptr},
    {"TkvxCharProperty", "Ch", duCM, 66, "#300", refused, nullptr},
    // Integers.
    {"TkvxIntegerProperty", "Int", duCM, 0, "42", 42, "42"},
    {"TkvxIntegerProperty", "Int", duCM, 0, "$FF", 255, "255"},
    {"TkvxIntegerProperty", "Int", duCM, 0, "-7", -7, "-7"},
    {"TkvxIntegerProperty", "Int", duCM, 1, "4.5", refused, nullptr},
    {"TkvxIntegerProperty", "Int", duCM, 1, "99999999999", refused, nullptr},
    // Enumerations and Booleans, letter case ignored.
    {"TkvxEnumProperty", "Align", duCM, 0, "hacenter", 2, "haCenter"},
    {"TkvxEnumProperty", "Align", duCM, 0, "middle", refused, nullptr},
    {"TkvxBooleanProperty", "Flag", duCM, 0, "true", 1, "True"},
    {"TkvxBooleanProperty", "Flag", duCM, 0, "yes", refused, nullptr},
    {"TkvxFrameStyleProperty", "Style", duCM, 0, "fsDouble", 5, "fsDouble"},
    // Colours by identifier or number.
    {"TkvxColorProperty", "Color", duCM, 0, "clRed", 0xFF, "clRed"},
    {"TkvxColorProperty", "Color", duCM, 0, "$00112233", 0x112233, "$00112233"},
    {"TkvxColorProperty", "Color", duCM, 0, "123", 123, "$0000007B"},
    {"TkvxColorProperty", "Color", duCM, 0, "clnone", clNone, "clNone"},
    {"TkvxColorProperty", "Color", duCM, 0, "clBtnFace", clBtnFace, "clBtnFace"},
    {"TkvxColorProperty", "Color", duCM, 0, "purplish", refused, nullptr},
    // Character sets, dialog results, cursors, shortcuts.
    {"TkvxFontCharsetProperty", "Charset", duCM, 1, "gb2312_charset", 134, "GB2312_CHARSET"},
    {"TkvxFontCharsetProperty", "Charset", duCM, 1, "7", 7, "7"},
    {"TkvxModalResultProperty", "ModalResult", duCM, 3, "", 0, "mrNone"},
    {"TkvxModalResultProperty", "ModalResult", duCM, 0, "MROK", 1, "mrOk"},
    {"TkvxModalResultProperty", "ModalResult", duCM, 0, "20", 20, "20"},
    {"TkvxModalResultProperty", "ModalResult", duCM, 0, "ok", refused, nullptr},
    {"TkvxCursorProperty", "Cursor", duCM, 0, "crHandPoint", -21, "crHandPoint"},
    {"TkvxCursorProperty", "Cursor", duCM, 0, "150", 150, "150"},
    {"TkvxShortCutProperty", "ShortCut", duCM, 0, nullptr, 0, "(None)"},
    {"TkvxShortCutProperty", "ShortCut", duCM, 0, "Ctrl+A", 0x4041, "Ctrl+A"},
    {"TkvxShortCutProperty", "ShortCut", duCM, 0, "shift+ctrl+f1", 0x6070, "Shift+Ctrl+F1"},
    {"TkvxShortCutProperty", "ShortCut", duCM, 0x4041, "(none)", 0, "(None)"},
    {"TkvxShortCutProperty", "ShortCut", duCM, 0x4041, "Hyper+Q", refused, nullptr},
    // Dates: empty is 0.
    {"TkvxDateTimeProperty", "When", duCM, 45000.5, "", 0.0, ""},
    {"TkvxDateTimeProperty", "When", duCM, 45000.5, "someday", refused, nullptr},
};

// Compares with a 1e-9 tolerance when either side is a double, otherwise as 64-bit integers, so an
// int field still matches a double expectation.
bool same(const QVariant &a, const QVariant &b)
{
    if (a.metaType().id() == QMetaType::Double || b.metaType().id() == QMetaType::Double)
        return std::fabs(a.toDouble() - b.toDouble()) < 1e-9;
    return a.toLongLong() == b.toLongLong();
}

class PropEditorConversion : public ::testing::TestWithParam<ConversionCase>
{
};

TEST_P(PropEditorConversion, TypedTextIsStoredAndShownOrRefused)
{
    kvxTestLoadStrings();
    const ConversionCase &c = GetParam();
    const QString property = QString::fromLatin1(c.Property);
    PropSample sample;
    // The assert accepts a false return from the write as long as the field already holds Initial.
    if (c.Initial.isValid())
        ASSERT_TRUE(kvxSetPropValue(&sample, property, c.Initial) || same(kvxGetPropValue(&sample, property), c.Initial));
    // Kept to prove that a refused text leaves the field untouched.
    const QVariant before = kvxGetPropValue(&sample, property);
    auto editor = kvxTestEditor(QString::fromLatin1(c.Editor), {&sample}, property, c.Units);
    ASSERT_TRUE(editor);
    if (c.Typed) {
        // Refused rows: SetValue has to throw EKvxException with the expected message, and the
        // field must keep its earlier value.
        if (!c.Stored.isValid()) {
            try {
                editor->SetValue(QString::fromUtf8(c.Typed));
                FAIL() << "accepted " << c.Typed;
            } catch (const EKvxException &e) {
                EXPECT_EQ(e.Message(), QStringLiteral("无效属性值"));
            }
            EXPECT_TRUE(same(kvxGetPropValue(&sample, property), before));
            return;
        }
        editor->SetValue(QString::fromUtf8(c.Typed));
    }
    EXPECT_TRUE(same(kvxGetPropValue(&sample, property), c.Stored))
        << kvxGetPropValue(&sample, property).toString().toStdString();
    EXPECT_EQ(editor->GetValue(), QString::fromUtf8(c.Shown));
}

// One test instance per row of kCases.
INSTANTIATE_TEST_SUITE_P(Table, PropEditorConversion, ::testing::ValuesIn(kCases));

// What a date, date-time or time editor shows reads back as the same value.
TEST(PropEditorDates, ShownTextReadsBackToTheSameValue)
{
    const struct {
        const char *Editor;
        const char *Property;
        double Value;
    } rows[] = {{"TkvxDateTimeProperty", "When", 45000.5},
                {"TkvxDateTimeProperty", "When", 45000},
                {"TkvxDateProperty", "Day", 45123},
                {"TkvxTimeProperty", "Time", 0.75}};
    for (const auto &r : rows) {
        PropSample sample;
        const QString property = QString::fromLatin1(r.Property);
        ASSERT_TRUE(kvxSetPropValue(&sample, property, r.Value));
        auto editor = kvxTestEditor(QString::fromLatin1(r.Editor), {&sample}, property);
        const QString shown = editor->GetValue();
        EXPECT_FALSE(shown.isEmpty());
        // Overwriting with 1.0 first means the value can only come back if writing the shown text
        // really stores it.
        ASSERT_TRUE(kvxSetPropValue(&sample, property, 1.0));
        editor->SetValue(shown);
        // 1e-6 of a day is about 0.09 seconds, the most the shown text may lose.
        EXPECT_NEAR(kvxGetPropValue(&sample, property).toDouble(), r.Value, 1e-6) << r.Editor << " " << shown.toStdString();
    }
}

TEST(PropEditorSets, MembersShowInBracketsAndElementsSwitchThem)
{
    kvxTestLoadStrings();
    PropSample sample;
    // rfDontModify and rfDontMove as set bits, kept in the int the Restrictions field uses.
    sample.Restr = int(TkvxRestrictions{rfDontModify, rfDontMove}.Bits());
    auto set = kvxTestEditor(QStringLiteral("TkvxSetProperty"), {&sample}, QStringLiteral("Restrictions"));
    EXPECT_EQ(set->GetValue(), QStringLiteral("[rfDontModify,rfDontMove]"));
    // The whole set is read-only; its members are switched through element editors instead.
    EXPECT_TRUE(set->GetAttributes().Contains(paReadOnly));

    auto element = kvxTestEditor(QStringLiteral("TkvxSetElementProperty"), {&sample}, QStringLiteral("Restrictions"));
    // SetElement picks the member this element editor shows and switches.
    static_cast<TkvxSetElementProperty *>(element.get())->SetElement(rfDontSize);
    EXPECT_EQ(element->GetName(), QStringLiteral("rfDontSize"));
    EXPECT_EQ(element->GetValue(), QStringLiteral("False"));
    // Case is ignored: TRUE adds rfDontSize, which the set then lists between its two earlier
    // members.
    element->SetValue(QStringLiteral("TRUE"));
    EXPECT_EQ(set->GetValue(), QStringLiteral("[rfDontModify,rfDontSize,rfDontMove]"));
    element->SetValue(QStringLiteral("false"));
    EXPECT_EQ(set->GetValue(), QStringLiteral("[rfDontModify,rfDontMove]"));
    // An unrecognised Boolean text throws and leaves the set as it was.
    EXPECT_THROW(element->SetValue(QStringLiteral("maybe")), EKvxException);
    EXPECT_EQ(set->GetValue(), QStringLiteral("[rfDontModify,rfDontMove]"));
}

// A double click steps to the next value of the list; sorted lists wrap
// from the alphabetically last to the first.
TEST(PropEditorEdit, DoubleClickStepsThroughTheValueList)
{
    PropSample sample;
    auto flag = kvxTestEditor(QStringLiteral("TkvxBooleanProperty"), {&sample}, QStringLiteral("Flag"));
    // Each Edit steps Flag, 0 to 1 and then back to 0.
    ASSERT_TRUE(flag->Edit());
    EXPECT_EQ(sample.Flag, 1);
    ASSERT_TRUE(flag->Edit());
    EXPECT_EQ(sample.Flag, 0);

    sample.Align = 1;   // haRight, the last of haBlock, haCenter, haLeft, haRight
    auto align = kvxTestEditor(QStringLiteral("TkvxEnumProperty"), {&sample}, QStringLiteral("Align"));
    align->UpdateValues();
    EXPECT_EQ(align->Values(), (QStringList{QStringLiteral("haBlock"), QStringLiteral("haCenter"),
                                            QStringLiteral("haLeft"), QStringLiteral("haRight")}));
    // From the last entry, haRight, the step wraps to the first, haBlock, whose stored ordinal is
    // 3.
    ASSERT_TRUE(align->Edit());
    EXPECT_EQ(sample.Align, 3);   // haBlock

    // Ordered lists keep the ordinal order.
    auto style = kvxTestEditor(QStringLiteral("TkvxFrameStyleProperty"), {&sample}, QStringLiteral("Style"));
    // Frame styles are listed by ordinal, so fsDouble sits at index 5, matching its stored value 5
    // in the table.
    style->UpdateValues();
    EXPECT_EQ(style->Values().first(), QStringLiteral("fsSolid"));
    EXPECT_EQ(style->Values().at(5), QStringLiteral("fsDouble"));

    // An editor without values does not change anything on a double click.
    auto num = kvxTestEditor(QStringLiteral("TkvxFloatProperty"), {&sample}, QStringLiteral("Num"));
    EXPECT_FALSE(num->Edit());
}

TEST(PropEditorLists, ShortCutsAndModalResultsOfferTheirChoices)
{
    PropSample sample;
    auto shortCut = kvxTestEditor(QStringLiteral("TkvxShortCutProperty"), {&sample}, QStringLiteral("ShortCut"));
    // Index 1 is Ctrl+A, 27 is Ctrl+Alt+A and 53 is F1, so 26 entries separate each of those
    // starts.
    shortCut->UpdateValues();
    const QStringList &v = shortCut->Values();
    ASSERT_FALSE(v.isEmpty());
    EXPECT_EQ(v.first(), QStringLiteral("(None)"));
    EXPECT_EQ(v.at(1), QStringLiteral("Ctrl+A"));
    EXPECT_EQ(v.at(27), QStringLiteral("Ctrl+Alt+A"));
    EXPECT_EQ(v.at(53), QStringLiteral("F1"));
    EXPECT_EQ(v.last(), QStringLiteral("Shift+Alt+Backspace"));
    // Every offered text is accepted and shown as offered.
    for (const QString &s : v) {
        shortCut->SetValue(s);
        EXPECT_EQ(shortCut->GetValue(), s);
    }
}

} // namespace

namespace {

// Paper numbers read and written by the names the printer gives them.
TEST(PropEditorPaper, NumbersShowByNameAndUnknownOnesAsTheCustomPaper)
{
    kvxTestLoadStrings();
    PropSample sample;
    // Built directly over the Int field with no designer; this editor class is not in
    // kvxTestEditorClass's table.
    auto paper = std::make_unique<TkvxPaperProperty>(nullptr);
    paper->AddObject(&sample, sample.ClassInfo()->FindProp(QStringLiteral("Int")));
    const TkvxPrinterLayer &printers = kvxPrinters();
    // The expected name is read from the printer layer, not written literally, so the test follows
    // whatever names the layer gives.
    const QString a4 = printers.PaperNames().value(printers.PaperIndex(9));
    ASSERT_FALSE(a4.isEmpty());
    sample.Int = 9;
    EXPECT_EQ(paper->GetValue(), a4);
    // 31000 has no paper entry, so the custom paper's name is expected.
    sample.Int = 31000;
    EXPECT_EQ(paper->GetValue(), printers.PaperNames().value(printers.PaperIndex(kvxCustomPaper)));
    paper->SetValue(a4);
    EXPECT_EQ(sample.Int, 9);
    // An unknown name throws and keeps the last number, 9.
    EXPECT_THROW(paper->SetValue(QStringLiteral("no such paper")), EKvxException);
    EXPECT_EQ(sample.Int, 9);
    paper->UpdateValues();
    EXPECT_TRUE(paper->Values().contains(a4));
}

// Paints one list cell into a white image 10 pixels larger than the cell's right and bottom edges;
// the item height is set to the cell height before drawing.
QImage painted(TkvxPropertyEditor &editor, const QRect &cell)
{
    QImage image(cell.right() + 10, cell.bottom() + 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    editor.SetItemHeight(cell.height());
    editor.OnDrawItem(painter, cell);
    return image;
}

// A True value gets its check mark, a colour its swatch, a frame style its sample.
TEST(PropEditorDrawing, ValuesDrawTheirPictures)
{
    PropSample sample;
    const QRect cell(10, 0, 120, 18);
    auto flag = kvxTestEditor(QStringLiteral("TkvxBooleanProperty"), {&sample}, QStringLiteral("Flag"));
    // The check mark's middle stroke: (left + 4, top + 7) and the two lines below it.
    EXPECT_EQ(painted(*flag, cell).pixelColor(cell.left() + 4, 8), QColor(Qt::white));
    // (left + 4, 8) stayed white while Flag was 0 and has to turn black now that it is 1.
    sample.Flag = 1;
    EXPECT_EQ(painted(*flag, cell).pixelColor(cell.left() + 4, 8), QColor(Qt::black));

    sample.Color = clBlue;
    auto color = kvxTestEditor(QStringLiteral("TkvxColorProperty"), {&sample}, QStringLiteral("Color"));
    const QImage swatch = painted(*color, cell);
    // Inside the swatch the fill colour shows, while the cell's left edge carries the grey
    // outline.
    EXPECT_EQ(swatch.pixelColor(cell.left() + 5, 6), QColor(Qt::blue));
    EXPECT_EQ(swatch.pixelColor(cell.left(), 6), QColor(0x80, 0x80, 0x80));   // the outline

    auto style = kvxTestEditor(QStringLiteral("TkvxFrameStyleProperty"), {&sample}, QStringLiteral("Style"));
    const QImage solid = painted(*style, cell);
    // For an 18-pixel cell at top 0, middle is 0 + 1 + 13 / 2 = 7, and the row above it, 6,
    // carries the line sample.
    const int middle = cell.top() + 1 + (cell.height() - 5) / 2;
    int black = 0;
    // The 32 pixels from left + 1 to left + 32 must all be black for a solid line.
    for (int x = cell.left() + 1; x < cell.left() + 33; ++x)
        black += solid.pixelColor(x, middle - 1) == QColor(Qt::black);
    EXPECT_EQ(black, 32);
    sample.FrameStyle = fsDot;
    const QImage dotted = painted(*style, cell);
    int dots = 0;
    for (int x = cell.left() + 1; x < cell.left() + 33; ++x)
        dots += dotted.pixelColor(x, middle - 1) == QColor(Qt::black);
    // A dotted line blackens only part of that span, more than 8 and fewer than 24 of the 32
    // pixels.
    EXPECT_GT(dots, 8);
    EXPECT_LT(dots, 24);
}

} // namespace

/*
 * Tests TkvxReport as a whole: what Clear restores, which root attributes a fresh report saves,
 * and the round trip of its Variables and Styles lists through kvxSaveToBytes and
 * kvxLoadFromBytes. They also cover how the report's data set lists react when a data set is
 * deleted, how CheckDataPage adds and names a data page, and which option groups Clear resets.
 * firstElement cuts the root element out of the saved bytes so attribute checks cannot match child
 * elements.
 */
#include "testObjects.h"

#include "model/report/kvxDataPage.h"
#include "model/report/kvxDataSet.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportOptions.h"
#include "model/values/kvxStrings.h"
#include "model/look/kvxStyles.h"
#include "model/report/kvxVariables.h"
#include "model/files/kvxStreamBytes.h"

#include <gtest/gtest.h>

namespace {

// Returns the text from "<TkvxReport" up to the next newline, trimmed, so that only the root
// element's attributes are searched.
QByteArray firstElement(const QByteArray &xml)
{
    const int start = int(xml.indexOf("<TkvxReport"));
    return xml.mid(start, xml.indexOf('\n', start) - start).trimmed();
}

TEST(Report, ClearGivesTheDefaultScriptAndVersion)
{
    TkvxReport report;
    report.SetScriptLanguage(QStringLiteral("JScript"));
    report.SetScriptText({QStringLiteral("x")});
    report.Clear();
    // Clear replaces the script with three lines, a begin, an empty line and an end, and resets
    // the language.
    EXPECT_EQ(report.ScriptText()->Lines(), (QStringList{QStringLiteral("begin"), QString(), QStringLiteral("end.")}));
    EXPECT_EQ(report.ScriptLanguage(), QStringLiteral("PascalScript"));
    // SetVersion is ignored, and the version stays at the fixed value.
    report.SetVersion(QStringLiteral("1.0"));
    EXPECT_EQ(report.Version(), QStringLiteral("6.2.11"));
    EXPECT_EQ(report.SysVariables()->Count(), 11);
    EXPECT_EQ(report.IniFile(), QStringLiteral("\\Software\\Kavrel Soft"));
}

TEST(Report, AFreshReportWritesItsFixedAttributes)
{
    TkvxReport report;
    const QByteArray root = firstElement(kvxSaveToBytes(&report));
    // Each attribute starts with a space so that a name cannot match inside a longer one.
    // CreateDate and LastChange are matched only up to their opening quote because the test does
    // not fix their values.
    for (const char *expected : {" Version=\"6.2.11\"", " DotMatrixReport=\"False\"", " IniFile=\"\\Software\\Kavrel Soft\"",
                                 " PreviewOptions.Buttons=\"167935\"", " PreviewOptions.Zoom=\"1\"",
                                 " PrintOptions.PrintOnSheet=\"0\"", " ReportOptions.CreateDate=\"",
                                 " ReportOptions.LastChange=\"", " ScriptLanguage=\"PascalScript\"",
                                 " ScriptText.Text=\"begin&#13;&#10;&#13;&#10;end.\""})
        EXPECT_TRUE(root.contains(expected)) << expected << "\n in " << root.toStdString();
    // These attributes are not written by a fresh report at all, not even with default values.
    for (const char *absent : {"Name=", "ShowProgress", "StoreInDFM", "OldStyleProgress", "EngineOptions."})
        EXPECT_FALSE(root.contains(absent)) << absent;
    EXPECT_TRUE(root.endsWith("/>")) << "no pages, no lists";
}

TEST(Report, NestedListsRoundTrip)
{
    // Registers the test classes before anything is loaded back.
    registerTestClasses();
    TkvxReport report;
    report.CheckDataPage();   // loading adds one
    // A name with a leading space is loaded back as a category, so the copy lists "Totals" as a
    // category with Sum under it. The category lookup with "totals" shows that case is ignored.
    report.Variables()->AddVariable(QStringLiteral(" Totals"));
    report.Variables()->AddVariable(QStringLiteral("Sum"), QStringLiteral("[Price]*2"));
    TkvxStyleItem *style = report.Styles()->Add();
    style->SetName(QStringLiteral("Title"));
    style->Font()->SetStyle({fsBold});
    style->SetFillType(ftGlass);
    const QByteArray xml = kvxSaveToBytes(&report);
    // The check pins the exact layout: CRLF line ends, two spaces of indentation per level, and an
    // empty Value attribute for the category.
    EXPECT_TRUE(xml.contains("\r\n  <Variables>\r\n    <item Name=\" Totals\" Value=\"\"/>\r\n"
                             "    <item Name=\"Sum\" Value=\"[Price]*2\"/>\r\n  </Variables>\r\n"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<Styles>"));
    // An empty data set list writes no element.
    EXPECT_FALSE(xml.contains("<Datasets>"));

    TkvxReport copy;
    kvxLoadFromBytes(&copy, xml);
    EXPECT_TRUE(copy.Errors().IsEmpty()) << copy.Errors().Text().toStdString();
    ASSERT_EQ(copy.Variables()->Count(), 2);
    EXPECT_EQ(copy.Variables()->Categories(), QStringList{QStringLiteral("Totals")});
    EXPECT_EQ(copy.Variables()->VariablesOfCategory(QStringLiteral("totals")), QStringList{QStringLiteral("Sum")});
    ASSERT_EQ(copy.Styles()->Count(), 1);
    EXPECT_EQ(copy.Styles()->Items(0)->Font()->Style(), TFontStyles{fsBold});
    EXPECT_EQ(copy.Styles()->Items(0)->FillType(), ftGlass);
    // Saving the loaded copy must give byte-identical output, so anything lost or reordered on
    // load would show up here.
    EXPECT_EQ(kvxSaveToBytes(&copy), xml);
}

TEST(Report, DestroyedDataSetsLeaveTheLists)
{
    TkvxReport report;
    auto *page = new TkvxDataPage(&report);
    auto *ds = new TkvxDataSet(page);
    ds->SetName(QStringLiteral("Items"));
    report.DataSets()->Add()->SetDataSet(ds);
    report.SetDataSet(ds);
    EXPECT_EQ(report.DataSetName(), QStringLiteral("Items"));
    // The lookup by name ignores case.
    EXPECT_EQ(report.GetDataSet(nullptr, QStringLiteral("items")), ds);
    // Deleting the data set removes its entry from DataSets() and clears DataSet(), but
    // DataSetName keeps the last name.
    delete ds;
    EXPECT_EQ(report.DataSets()->Count(), 0);
    EXPECT_EQ(report.DataSet(), nullptr);
    EXPECT_EQ(report.DataSetName(), QStringLiteral("Items"));
}

TEST(Report, CheckDataPageAddsOneInFront)
{
    TkvxReport report;
    // A box named "Data" already holds that name, so the added data page must choose a different
    // non-empty one.
    auto *box = new TTestBox(&report);
    box->SetName(QStringLiteral("Data"));
    report.CheckDataPage();
    ASSERT_EQ(report.PagesCount(), 2);
    // The data page is added in front and is the first entry of Objects().
    auto *page = kvxCast<TkvxDataPage>(report.Objects().at(0));
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->Name(), QStringLiteral("Data"));
    EXPECT_FALSE(page->Name().isEmpty());
    // A second call finds the existing data page and adds nothing.
    report.CheckDataPage();
    EXPECT_EQ(report.PagesCount(), 2);

    TkvxReport plain;
    plain.CheckDataPage();
    // With no clash, the page is named "Data" and is 1000 wide.
    EXPECT_EQ(plain.Objects().at(0)->Name(), QStringLiteral("Data"));
    EXPECT_DOUBLE_EQ(plain.Objects().at(0)->Width(), 1000);
}

TEST(Report, OptionGroupsClearToTheirDefaults)
{
    TkvxReport report;
    report.EngineOptions()->DoublePass = true;
    report.EngineOptions()->MaxMemSize = 99;
    report.PreviewOptions()->OutlineWidth = 10;
    report.PreviewOptions()->Zoom = 2;
    // Clear resets DoublePass and OutlineWidth (to 120) but keeps MaxMemSize and Zoom.
    report.Clear();
    EXPECT_FALSE(report.EngineOptions()->DoublePass);
    EXPECT_EQ(report.EngineOptions()->MaxMemSize, 99);   // not reset by Clear
    EXPECT_EQ(report.PreviewOptions()->OutlineWidth, 120);
    EXPECT_DOUBLE_EQ(report.PreviewOptions()->Zoom, 2);
    // The boolean setter maps true to simSilent.
    report.EngineOptions()->SetSilentMode(true);
    EXPECT_EQ(report.EngineOptions()->NewSilentMode, simSilent);
}

} // namespace

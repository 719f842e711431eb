// Templates damaged by a failed copy or a hand edit, read the way the editor
// reads them: each loads as far as the rules allow, and nothing is lost
// without a message that says what and where.

#include "app/kvxEditorReport.h"
#include "format/kvxMessages.h"
#include "format/kvxXML.h"
#include "resources/kvxRes.h"
#include "model/objects/kvxMemoView.h"
#include "model/tree/kvxRegistration.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportOptions.h"
#include "model/report/kvxReportPage.h"
#include "model/values/kvxStrings.h"
#include "tests/common/test_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Looks up built-in message text, which SetUpTestSuite must have loaded first.
QString text(const char *key)
{
    return kvxResources().Get(QString::fromLatin1(key));
}

// Formats a position the same way the reader's messages do, so the expected fragment matches the
// message text exactly.
QString place(int line, int column)
{
    return kvxXMLPositionText({line, column});
}

// One element a line, as the editor writes templates.
QByteArray templateOf(std::initializer_list<QByteArray> lines)
{
    QByteArray bytes = R"(<?xml version="1.0" encoding="utf-8" standalone="no"?>)";
    for (const QByteArray &line : lines)
        bytes += "\r\n" + line;
    return bytes;
}

const QByteArray kReport = "<TkvxReport>";
const QByteArray kPage = R"(  <TkvxReportPage Name="Page1" PaperWidth="80" PaperHeight="200">)";
const QByteArray kBand = R"(    <TkvxMasterData Name="MasterData1" Height="40">)";
const QByteArray kGoods = R"(      <TkvxMemoView Name="Goods" Left="0" Top="0" Width="150" Height="18" Text="[商品]"/>)";
// Appending kEnd to the last element line closes the band, the page and the report; leaving it off
// leaves the file cut off.
const QByteArray kEnd = "    </TkvxMasterData>\r\n  </TkvxReportPage>\r\n</TkvxReport>\r\n";

struct DamagedTemplates : ::testing::Test {
    // Runs once for the suite, before any load and before any text() lookup.
    static void SetUpTestSuite()
    {
        kvxLoadBuiltinStrings();
        kvxRegisterReportClasses();
    }

    // Every test gets a fresh directory, and the files written into it are removed with it.
    QTemporaryDir dir;

    // Loads as the editor does, with the messages kept rather than shown.
    TkvxFileResult load(TkvxReport &report, const QByteArray &bytes, const QString &name = QStringLiteral("t.kv3"))
    {
        const QString file = dir.filePath(name);
        kvxtest::writeFile(file, bytes);
        // The editor's settings come first so the load behaves as it does in the editor. Silent
        // mode keeps messages in Errors, and RunFileOperation gathers them into the returned
        // result.
        kvxApplyEditorReportSettings(report);
        report.EngineOptions()->NewSilentMode = simSilent;
        return report.RunFileOperation([&] { report.LoadFromFile(file, true); });
    }

    // What survived is a sound template: it saves and loads back cleanly.
    void expectSavesSound(TkvxReport &report)
    {
        // The save goes into the same directory and is read back through load(), so the reload
        // also uses the editor's settings. An empty Errors list on the reload shows that nothing
        // damaged was written back.
        const QString again = dir.filePath(QStringLiteral("again.kv3"));
        ASSERT_TRUE(report.RunFileOperation([&] { report.SaveToFile(again); }).Done);
        TkvxReport back;
        const TkvxFileResult result = load(back, kvxtest::readFile(again), QStringLiteral("back.kv3"));
        EXPECT_TRUE(result.Done);
        EXPECT_TRUE(back.Errors().IsEmpty()) << back.Errors().Text().toStdString();
    }
};

TkvxMemoView *memo(TkvxReport &report, const char *name)
{
    // The result is null when no object has the name or the object is not a memo, so callers
    // assert it before using it.
    return kvxCast<TkvxMemoView>(report.FindObject(QString::fromLatin1(name)));
}

int memoCount(TkvxReport &report)
{
    int count = 0;
    for (TkvxComponent *c : report.AllObjects())
        count += kvxCast<TkvxMemoView>(c) ? 1 : 0;
    return count;
}

struct Damage {
    const char *what;
    QByteArray bytes;
    // When false, the reader stopped; whatever it built before stopping is still checked by
    // survives.
    bool loads;                  // the file counts as read
    // The number of messages must match exactly, and each fragment must be found in at least one
    // message.
    QStringList messages;        // one fragment for each message in Errors
    std::function<void(TkvxReport &)> survives;
};

// Each row describes one kind of damage. After loading, the row's survives check runs, and then
// the report must save and load back without errors.
std::vector<Damage> damages()
{
    return {
        {"cut off after a whole element", templateOf({kReport, kPage, kBand, kGoods, ""}), true,
         {kvxFormatText(text("xrFileCutOff"), {QStringLiteral("TkvxMasterData MasterData1")}) + u' ' + place(6, 1)},
         [](TkvxReport &r) {
             ASSERT_NE(memo(r, "Goods"), nullptr);
             EXPECT_EQ(memo(r, "Goods")->Parent()->Name(), QStringLiteral("MasterData1"));
             EXPECT_EQ(memo(r, "Goods")->Text(), QStringLiteral("[商品]"));
         }},
        {"cut off inside a tag", templateOf({kReport, kPage, kBand, kGoods, R"(      <TkvxMemoView Name="Price" Le)"}),
         false, {(kvxMessage("xrInvalidFormat", "Invalid file format") + u' ') + place(6, 36)},
         [](TkvxReport &r) {
             // The broken line has 35 characters, so 6:36 is just past its end. The load fails, no
             // memo from the file is kept, and only the data page remains.
             EXPECT_EQ(r.PagesCount(), 1);   // only the data page
             EXPECT_EQ(memo(r, "Goods"), nullptr);
         }},
        {"an end tag that belongs to no open element",
         templateOf({kReport, kPage, kBand, kGoods, "    </TkvxMemoView>", "  </TkvxReportPage>"}), false,
         {(kvxMessage("xrInvalidFormat", "Invalid file format") + u' ') + place(6, 5)},
         [](TkvxReport &r) { EXPECT_EQ(r.PagesCount(), 1); }},
        {"two objects with one name",
         templateOf({kReport, kPage, kBand, kGoods,
                     R"(      <TkvxMemoView Name="Goods" Left="150" Top="0" Width="80" Height="18" Text="[金额]"/>)" + kEnd}),
         true, {kvxFormatText(text("xrDupName"), {QStringLiteral("Goods")})},
         [](TkvxReport &r) {
             // The second element's values went into the first object.
             EXPECT_EQ(memoCount(r), 1);
             // The second element's Left of 150 and its text overwrite the first object; the
             // message only names the duplicate.
             ASSERT_NE(memo(r, "Goods"), nullptr);
             EXPECT_DOUBLE_EQ(memo(r, "Goods")->Left(), 150);
             EXPECT_EQ(memo(r, "Goods")->Text(), QStringLiteral("[金额]"));
         }},
        {"one name twice and the file cut off",
         templateOf({kReport, kPage, kBand, kGoods, kGoods}), true,
         {kvxFormatText(text("xrDupName"), {QStringLiteral("Goods")}),
          kvxFormatText(text("xrFileCutOff"), {QStringLiteral("TkvxMasterData MasterData1")}) + u' '
              + place(6, int(QString::fromUtf8(kGoods).size()) + 1)},
         [](TkvxReport &r) { EXPECT_EQ(memoCount(r), 1); }},
        {"a position that is not a number",
         templateOf({kReport, kPage, kBand,
                     R"(      <TkvxMemoView Name="Goods" Left="nan" Top="4" Width="150" Height="18"/>)" + kEnd}),
         true, {QStringLiteral("nan")},
         [](TkvxReport &r) {
             // The refused Left stays 0 while the rest of the element, Top 4 for example, is still
             // read.
             ASSERT_NE(memo(r, "Goods"), nullptr);
             EXPECT_DOUBLE_EQ(memo(r, "Goods")->Left(), 0);
             EXPECT_DOUBLE_EQ(memo(r, "Goods")->Top(), 4);
         }},
        {"a guide that is not a number",
         templateOf({kReport, R"(  <TkvxReportPage Name="Page1" HGuides.Text="10&#13;&#10;-inf" VGuides.Text="12.5">)",
                     kBand + "\r\n" + kEnd}),
         true, {kvxFormatText(text("clNotANumber"), {QStringLiteral("-inf")})},
         [](TkvxReport &r) {
             // The character references give HGuides the two lines "10" and "-inf". The whole
             // guide list is refused, including 10, while VGuides keeps 12.5.
             auto *page = kvxCast<TkvxReportPage>(r.FindObject(QStringLiteral("Page1")));
             ASSERT_NE(page, nullptr);
             EXPECT_TRUE(page->HGuides()->Lines().isEmpty());
             EXPECT_EQ(page->VGuides()->Lines(), QStringList{QStringLiteral("12.5")});
         }},
    };
}

TEST_F(DamagedTemplates, LoadAsFarAsTheyGoAndSayWhatWasLost)
{
    // Each row gets a new report, and SCOPED_TRACE puts the row's description into any failure.
    for (const Damage &row : damages()) {
        SCOPED_TRACE(row.what);
        TkvxReport report;
        const TkvxFileResult result = load(report, row.bytes);
        EXPECT_EQ(result.Done, row.loads);
        EXPECT_EQ(report.Errors().Count(), row.messages.size()) << report.Errors().Text().toStdString();
        for (const QString &fragment : row.messages) {
            bool found = false;
            for (const QString &message : report.Errors().List())
                found = found || message.contains(fragment);
            EXPECT_TRUE(found) << fragment.toStdString() << " not in " << report.Errors().Text().toStdString();
            // The file result's own message must carry each fragment as well, not just the Errors
            // list.
            EXPECT_TRUE(result.Message.contains(fragment));
        }
        // Every row produces at least one message, so the result always opens with the errors
        // heading and asks to be shown.
        EXPECT_TRUE(result.Message.startsWith(text("clErrors")));
        EXPECT_TRUE(result.NeedsShowing());
        row.survives(report);
        expectSavesSound(report);
    }
}

// Every place a file gives a number: a property, the short form of the
// prepared-report store and a page's guide lines.
struct Spelling {
    const char *text;
    bool accepted;
    // Only checked for accepted spellings; refused ones must leave Left at 0.
    double value;
};

// Puts the same spelling in three places: the page's HGuides, memo A's Left, and memo B under the
// short attribute names l and t. The checks read B's values back as Left and Top.
QByteArray numbersTemplate(const QByteArray &number)
{
    return templateOf({kReport, R"(  <TkvxReportPage Name="Page1" HGuides.Text=")" + number + R"(">)", kBand,
                       R"(      <TkvxMemoView Name="A" Left=")" + number + R"(" Top="5" Width="10" Height="10"/>)",
                       R"(      <TkvxMemoView Name="B" l=")" + number + R"(" t="5" Width="10" Height="10"/>)" + kEnd});
}

TEST_F(DamagedTemplates, NumbersThatAreNotNumbersAreRefusedLikeAnyBadValue)
{
    // The accepted spellings include a comma as the decimal mark ("12,5" reads as 12.5),
    // surrounding spaces, and exponents. The refused ones include NaN and infinity in any case or
    // sign, the 1.#INF and 1.#QNAN forms, values beyond the range of double such as 1e999, and
    // plain words.
    const Spelling spellings[] = {
        {"12.5", true, 12.5}, {"12,5", true, 12.5}, {" 7 ", true, 7}, {"-0.25", true, -0.25},
        {"1e3", true, 1000}, {"2.5E20", true, 2.5e20}, {"1E-5", true, 1e-5},
        {"nan", false, 0}, {"NaN", false, 0}, {"NAN", false, 0}, {"+nan", false, 0}, {"-nan", false, 0},
        {"inf", false, 0}, {"INF", false, 0}, {"Inf", false, 0}, {"+inf", false, 0}, {"-inf", false, 0},
        {"-INF", false, 0}, {"infinity", false, 0}, {"Infinity", false, 0}, {"-Infinity", false, 0},
        {"INFINITY", false, 0}, {"1.#INF", false, 0}, {"-1.#INF", false, 0}, {"1.#QNAN", false, 0},
        {"1e999", false, 0}, {"-1e999", false, 0}, {"1E400", false, 0}, {"abc", false, 0},
    };
    for (const Spelling &s : spellings) {
        SCOPED_TRACE(s.text);
        const QString spelling = QString::fromLatin1(s.text);
        TkvxReport report;
        // The load result is not checked; the verdict comes from Errors and from the values that
        // were read.
        load(report, numbersTemplate(s.text));
        auto *page = kvxCast<TkvxReportPage>(report.FindObject(QStringLiteral("Page1")));
        ASSERT_NE(page, nullptr);
        ASSERT_NE(memo(report, "A"), nullptr);
        ASSERT_NE(memo(report, "B"), nullptr);
        // The rest of each element is read either way.
        EXPECT_DOUBLE_EQ(memo(report, "A")->Top(), 5);
        EXPECT_DOUBLE_EQ(memo(report, "B")->Top(), 5);
        if (s.accepted) {
            EXPECT_TRUE(report.Errors().IsEmpty()) << report.Errors().Text().toStdString();
            EXPECT_DOUBLE_EQ(memo(report, "A")->Left(), s.value);
            EXPECT_DOUBLE_EQ(memo(report, "B")->Left(), s.value);
            // An accepted guide keeps its exact spelling, so " 7 " stays " 7 " with its spaces.
            EXPECT_EQ(page->HGuides()->Lines(), QStringList{spelling});
        } else {
            // Every message must name the spelling, one of them must be the not-a-number text,
            // both Lefts must fall back to 0, and the guide list must be empty.
            EXPECT_FALSE(report.Errors().IsEmpty());
            for (const QString &message : report.Errors().List())
                EXPECT_TRUE(message.contains(spelling)) << message.toStdString();
            EXPECT_TRUE(report.Errors().Contains(kvxFormatText(text("clNotANumber"), {spelling})));
            EXPECT_DOUBLE_EQ(memo(report, "A")->Left(), 0);
            EXPECT_DOUBLE_EQ(memo(report, "B")->Left(), 0);
            EXPECT_TRUE(page->HGuides()->Lines().isEmpty());
        }
        // Refused or not, what was read must save and load back without errors.
        expectSavesSound(report);
    }
}

} // namespace

/*
 * Checks the string table in TkvxResources. The tests cover lookup by case-insensitive key, the
 * leading-mark rule, the %s filler kvxFormatText, line-based AddStrings, and XML tables read by
 * AddXML, LoadFromFile and LoadFromStream. AddXML also sets CP from the root and refreshes the
 * script error texts. FindLanguages lists language names from .kvc files. Tests that need
 * translated messages call kvxLoadBuiltinStrings first.
 */
#include "resources/kvxRes.h"
#include "format/kvxException.h"
#include "format/kvxXML.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Wraps body in a declaration, a root start tag and its end tag. The end tag name is the text
// between '<' and the first space, so every root passed in must carry an attribute.
QByteArray Table(const QByteArray &root, const QByteArray &body,
                 const QByteArray &header = R"(<?xml version="1.0" encoding="utf-8" standalone="no"?>)")
{
    return header + "\n" + root + "\n" + body + "\n</" + root.mid(1, root.indexOf(' ') - 1) + ">\n";
}

// A failing ASSERT here returns only from this helper, not from the calling test.
void WriteFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(data), data.size());
}

}

// Only one leading '!' is dropped, and a stored "!" alone gives an empty string.
TEST(ResStrings, GetStripsOneLeadingExclamationMark)
{
    struct Row { const char *key; const char *stored; const char *expected; };
    const Row rows[] = {
        {"plain", "text", "text"},
        {"bang", "!text", "text"},
        {"twice", "!!text", "!text"},
        {"inner", "a!b", "a!b"},
        {"alone", "!", ""},
    };
    TkvxResources res;
    for (const Row &row : rows)
        res.Add(QString::fromUtf8(row.key), QString::fromUtf8(row.stored));
    for (const Row &row : rows)
        EXPECT_EQ(res.Get(QString::fromUtf8(row.key)), QString::fromUtf8(row.expected)) << row.key;
}

// A missing key comes back as itself minus a leading '!'. The empty key gives empty, and a number
// key is looked up by its decimal text.
TEST(ResStrings, MissingKeyGivesItselfWithoutLeadingMark)
{
    TkvxResources res;
    EXPECT_EQ(res.Get(QStringLiteral("NoSuchKey")), QStringLiteral("NoSuchKey"));
    EXPECT_EQ(res.Get(QStringLiteral("!NoSuchKey")), QStringLiteral("NoSuchKey"));
    EXPECT_EQ(res.Get(QString()), QString());
    EXPECT_EQ(res.Get(4711), QStringLiteral("4711"));
}

TEST(ResStrings, LastAddWinsAndKeysIgnoreCase)
{
    TkvxResources res;
    res.Add(QStringLiteral("mbError"), QStringLiteral("first"));
    res.Add(QStringLiteral("other"), QStringLiteral("x"));
    ASSERT_EQ(res.Count(), 2);
    // AddW, like Add, replaces an existing entry whatever the key's case, so the count stays at 2.
    res.AddW(QStringLiteral("MBERROR"), QStringLiteral("second"));
    EXPECT_EQ(res.Count(), 2);
    EXPECT_EQ(res.Get(QStringLiteral("mberror")), QStringLiteral("second"));
    EXPECT_EQ(res.Get(QStringLiteral("MbErRoR")), QStringLiteral("second"));
    res.Add(QStringLiteral("2422"), QStringLiteral("open"));
    EXPECT_EQ(res.Get(2422), QStringLiteral("open"));
    // Case folding covers non-ASCII letters too.
    res.Add(QStringLiteral("Ärger"), QStringLiteral("umlaut"));
    EXPECT_EQ(res.Get(QStringLiteral("äRGER")), QStringLiteral("umlaut"));
    EXPECT_EQ(res.Count(), 4);
    // Clear removes every entry, after which lookups fall back to the key itself.
    res.Clear();
    EXPECT_EQ(res.Count(), 0);
    EXPECT_EQ(res.Get(QStringLiteral("mbError")), QStringLiteral("mbError"));
}

TEST(ResStrings, ManyKeysStayFindable)
{
    TkvxResources res;
    // With 5000 entries, upper-case lookups check that case-insensitive search still finds keys at
    // that size.
    for (int i = 0; i < 5000; ++i)
        res.Add(QStringLiteral("Key%1").arg(i), QString::number(i * 7));
    for (int i = 0; i < 5000; i += 97)
        EXPECT_EQ(res.Get(QStringLiteral("KEY%1").arg(i)), QString::number(i * 7));
    EXPECT_EQ(res.Count(), 5000);
}

TEST(ResStrings, FormatTextFillsPlacesInOrder)
{
    struct Row { const char *format; QStringList values; const char *expected; };
    // %s and %d take values in order, and %% gives one percent sign. Places beyond the values
    // become empty, and extra values are dropped. Any other % sequence or a trailing % is kept.
    const Row rows[] = {
        {"替换文本 '%s'?", {QStringLiteral("abc")}, "替换文本 'abc'?"},
        {"%s x %d", {QStringLiteral("a"), QStringLiteral("7")}, "a x 7"},
        {"100%% %s", {QStringLiteral("b")}, "100% b"},
        {"%s and %s", {QStringLiteral("one")}, "one and "},
        {"no places", {QStringLiteral("x")}, "no places"},
        {"%f stays, ends with %", {}, "%f stays, ends with %"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(kvxFormatText(QString::fromUtf8(row.format), row.values), QString::fromUtf8(row.expected))
            << row.format;
}

TEST(ResStrings, AddStringsSplitsAtFirstEqualsAndSkipsEmptyParts)
{
    TkvxResources res;
    // Lines end at CRLF, LF or a lone CR, and each line splits at its first '='. Lines with an
    // empty key, an empty value or no '=' are skipped, so four entries remain. Spaces around
    // either part are kept.
    res.AddStrings(QStringLiteral("a=1\r\nb=x=y\n=skipped\nc=\nnoequals\r\rd=4\re = 5 "));
    EXPECT_EQ(res.Count(), 4);
    EXPECT_EQ(res.Get(QStringLiteral("a")), QStringLiteral("1"));
    EXPECT_EQ(res.Get(QStringLiteral("b")), QStringLiteral("x=y"));
    EXPECT_EQ(res.Get(QStringLiteral("c")), QStringLiteral("c"));
    EXPECT_EQ(res.Get(QStringLiteral("d")), QStringLiteral("4"));
    EXPECT_EQ(res.Get(QStringLiteral("e ")), QStringLiteral(" 5 "));
}

TEST(ResStrings, TableVariants)
{
    struct Row {
        const char *name;
        QByteArray xml;
        int added;        // entries the table adds
        int cp;           // CP afterwards (starts at 7)
        bool raises;
    };
    // The second text uses numeric entities for the markup characters, so reading it must decode
    // them.
    const QByteArray two = R"(<StrRes Name="k1" Text="one"/><StrRes Name="k2" Text="t&#60;&#38;&#62;&#34;"/>)";
    // The root must be exactly Resources with a numeric CodePage. Another root, or Resources in
    // another case, is ignored without error. A bad or missing code page, broken XML or a missing
    // declaration raises EKvxException. Only children named exactly StrRes add entries.
    const Row rows[] = {
        {"plain table", Table("<Resources CodePage=\"1252\">", two), 2, 1252, false},
        {"extra root attributes", Table("<Resources Version=\"2\" CodePage=\"936\" x=\"y\">", two), 2, 936, false},
        {"root in other case", Table("<resources CodePage=\"936\">", two), 0, 7, false},
        {"other root", Table("<Strings CodePage=\"936\">", two), 0, 7, false},
        {"code page not a number", Table("<Resources CodePage=\"abc\">", two), 0, 7, true},
        {"code page missing", Table("<Resources Lang=\"zh\">", two), 0, 7, true},
        {"other children ignored",
         Table("<Resources CodePage=\"936\">", R"(<strres Name="a" Text="b"/><Item Name="c" Text="d"/><StrRes Name="k" Text="v"/>)"),
         1, 936, false},
        {"broken XML", Table("<Resources CodePage=\"936\">", R"(<StrRes Name="a" Text="b"><Other/>)"), 0, 7, true},
        {"no header", "<Resources CodePage=\"936\"><StrRes Name=\"a\" Text=\"b\"/></Resources>", 0, 7, true},
    };
    for (const Row &row : rows) {
        TkvxResources res;
        // CP starts at 7 and one entry exists first, so each row shows that a failed or ignored
        // table leaves both untouched.
        res.CP = 7;
        res.Add(QStringLiteral("existing"), QStringLiteral("kept"));
        bool raised = false;
        try {
            res.AddXML(row.xml);
        } catch (const EKvxException &) {
            raised = true;
        }
        EXPECT_EQ(raised, row.raises) << row.name;
        EXPECT_EQ(res.Count(), 1 + row.added) << row.name;
        EXPECT_EQ(res.CP, row.cp) << row.name;
        EXPECT_EQ(res.Get(QStringLiteral("existing")), QStringLiteral("kept")) << row.name;
    }
}

// A language file with a broken code page is reported in the user's language,
// naming the value, not in the program's own.
TEST(ResStrings, BrokenCodePageIsReportedFromTheTable)
{
    kvxLoadBuiltinStrings();
    TkvxResources res;
    QString message;
    try {
        // The error text comes from the built-in strings loaded above and names the bad value.
        res.AddXML(Table("<Resources CodePage=\"abc\">", R"(<StrRes Name="k" Text="v"/>)"));
    } catch (const EKvxException &e) {
        message = e.Message();
    }
    EXPECT_EQ(message, QStringLiteral("'abc' 不是有效的数值"));
}

TEST(ResStrings, TextsAreDecoded)
{
    TkvxResources res;
    // Character and named entities in Text are decoded, and non-ASCII text passes through
    // unchanged.
    res.AddXML(Table("<Resources CodePage=\"936\">",
                     R"(<StrRes Name="k" Text="a&#13;&#10;b &amp; &quot;c&quot; 中文"/>)"));
    EXPECT_EQ(res.Get(QStringLiteral("k")), QStringLiteral("a\r\nb & \"c\" 中文"));
}

TEST(ResStrings, OldFormatTextIsSingleByteTextHoldingUtf8)
{
    // An old single-byte file: the header has no "standalone", and its texts
    // are UTF-8 bytes that the reader sees through the system code page.
    const QString expected = QStringLiteral("打开报表");
    const QByteArray utf8 = expected.toUtf8();
    // The round trip through the system code page must keep the UTF-8 bytes, or the fixture could
    // not stand for an old file.
    ASSERT_EQ(kvxToAnsi(kvxFromAnsi(utf8)), utf8) << "fixture text must survive the code page";
    // The declaration has no "standalone", so the text is taken as UTF-8 bytes, while entities in
    // the other entry are still decoded.
    const QByteArray xml = R"(<?xml version="1.0" encoding="utf-8"?>)" "\n"
                           R"(<Resources CodePage="936"><StrRes Name="old" Text=")" + utf8
                           + R"("/><StrRes Name="plain" Text="abc&#38;d"/></Resources>)";
    TkvxResources res;
    res.AddXML(xml);
    EXPECT_EQ(res.Get(QStringLiteral("old")), expected);
    EXPECT_EQ(res.Get(QStringLiteral("plain")), QStringLiteral("abc&d"));
}

TEST(ResStrings, ScriptTextsAreRefreshedAfterEveryTable)
{
    TkvxResources res;
    res.Add(QStringLiteral("SVarRequired"), QStringLiteral("变量!"));
    // Even a table with the wrong root refreshes the script texts from the entries already
    // present.
    res.AddXML(Table("<NotResources CodePage=\"936\">", ""));
    EXPECT_EQ(kvxScriptErrorText(QStringLiteral("SVarRequired")), QStringLiteral("变量!"));
    res.AddXML(Table("<Resources CodePage=\"936\">", R"(<StrRes Name="SVarRequired" Text="需要"/>)"));
    EXPECT_EQ(kvxScriptErrorText(QStringLiteral("SVarRequired")), QStringLiteral("需要"));
    // There are 17 script error names, and a name outside them gives an empty text.
    EXPECT_EQ(kvxScriptErrorNames().size(), 17);
    EXPECT_EQ(kvxScriptErrorText(QStringLiteral("SNoSuchText")), QString());
}

TEST(ResStrings, LoadFromFileIgnoresMissingFilesAndReplacesEntries)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TkvxResources res;
    res.Add(QStringLiteral("2422"), QStringLiteral("打开..."));
    res.Add(QStringLiteral("2423"), QStringLiteral("保存"));

    // A missing file is ignored and leaves the entries as they were.
    res.LoadFromFile(dir.filePath(QStringLiteral("missing.kvc")));
    EXPECT_EQ(res.Count(), 2);

    const QString english = dir.filePath(QStringLiteral("English.kvc"));
    WriteFile(english, Table("<Resources CodePage=\"1252\">",
                             R"(<StrRes Name="2422" Text="Open..."/><StrRes Name="9999" Text="New"/>)"));
    // Loading a file replaces entries with the same key, keeps the others and adds new ones; CP is
    // taken from the file.
    res.LoadFromFile(english);
    EXPECT_EQ(res.Get(2422), QStringLiteral("Open..."));
    EXPECT_EQ(res.Get(2423), QStringLiteral("保存"));
    EXPECT_EQ(res.Get(9999), QStringLiteral("New"));
    EXPECT_EQ(res.Count(), 3);
    EXPECT_EQ(res.CP, 1252);
}

TEST(ResStrings, LoadFromStreamReadsFromCurrentPosition)
{
    QByteArray data = "garbage" + Table("<Resources CodePage=\"936\">", R"(<StrRes Name="k" Text="v"/>)");
    QBuffer buffer(&data);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // The stream is read from its current position, here just past the seven bytes of "garbage".
    buffer.seek(7);
    TkvxResources res;
    res.LoadFromStream(&buffer);
    EXPECT_EQ(res.Get(QStringLiteral("k")), QStringLiteral("v"));
}

TEST(ResStrings, LanguagesAreNamedFromKvcFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Only regular files with a .kvc extension, in any case, count. A file named just "kvc", a
    // .kvc.bak file and the folder.kvc directory are not languages.
    for (const char *name : {"russian.kvc", "ENGLISH.KVC", "pt-BR.kvc", "notes.txt", "kvc", "Deutsch.kvc.bak"})
        WriteFile(dir.filePath(QLatin1String(name)), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.kvc")));

    TkvxResources res;
    res.FindLanguages(dir.path());
    // Names are the base file names with the first letter in upper case and the rest in lower
    // case, in alphabetical order.
    EXPECT_EQ(res.Languages(), (QStringList{QStringLiteral("English"), QStringLiteral("Pt-br"),
                                            QStringLiteral("Russian")}));
    res.FindLanguages(dir.filePath(QStringLiteral("nowhere")));
    // A folder that does not exist gives an empty list, replacing the earlier result.
    EXPECT_TRUE(res.Languages().isEmpty());
}

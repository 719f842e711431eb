#include "resources/kvxRes.h"
#include "format/kvxXML.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct TkvxShippedText
{
    QString table;
    QString key;
    QString text;
};

// Every entry of the three shipped tables, repeats included: an entry that a
// later one replaces was still written for the user.
QList<TkvxShippedText> ShippedTexts()
{
    QList<TkvxShippedText> texts;
    for (const char *name : {"kvxGeneral", "kvxProperties", "kvxDesigner"}) {
        QFile file(QStringLiteral(":/kvx/strings/%1.xml").arg(QLatin1String(name)));
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << name;
            continue;
        }
        TkvxXMLDocument document;
        document.LoadFromStream(&file);
        for (int i = 0; i < document.Root()->Count(); ++i) {
            const TkvxXMLItem *item = document.Root()->Items(i);
            if (item->Name == QLatin1String("StrRes"))
                texts.append({QLatin1String(name), item->Prop(QStringLiteral("Name")),
                              item->Prop(QStringLiteral("Text"))});
        }
    }
    return texts;
}

// Names that stay as they are in a Chinese text: the product, the script
// languages, markup and screen kinds, and the dot-matrix pitch unit. Words of
// one or two letters (cm, in, pt, px, MB) are never flagged.
const QSet<QString> allowedWords = {
    QStringLiteral("Kavrel"), QStringLiteral("Pascal"), QStringLiteral("JavaScript"), QStringLiteral("Basic"),
    QStringLiteral("HTML"), QStringLiteral("LCD"), QStringLiteral("cpi"),
};

// The English words of a table text the user would read. Left out: the
// picture half of a ready-made number or date format ("sample;picture"; a
// boolean's picture is printed as it stands and so is checked), the file
// patterns of a dialog filter, and report variables in brackets, which are
// expressions rather than words.
QStringList EnglishWords(const QString &key, const QString &text)
{
    static const QRegularExpression patternInParens(QStringLiteral(R"(\(\*[^)]*\))"));
    static const QRegularExpression variable(QStringLiteral(R"(\[[^\]]*\])"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));

    QString shown = text;
    if (key.startsWith(QLatin1String("fkNumber")) || key.startsWith(QLatin1String("fkDateTime")))
        shown = shown.section(QLatin1Char(';'), 0, 0);
    if (shown.contains(QLatin1Char('|'))) {
        const QStringList parts = shown.split(QLatin1Char('|'));
        QStringList descriptions;
        for (qsizetype i = 0; i < parts.size(); i += 2)
            descriptions << parts.at(i);
        shown = descriptions.join(QLatin1Char(' '));
    }
    shown.remove(patternInParens);
    shown.remove(variable);

    QStringList found;
    for (auto it = word.globalMatch(shown); it.hasNext();) {
        const QString w = it.next().captured();
        if (!allowedWords.contains(w))
            found << w;
    }
    return found;
}

}

// The rule itself: without these a scanner that finds nothing would let any
// English text through unnoticed.
TEST(ResChinese, RuleFlagsEnglishAndSparesNamesUnitsPatternsAndVariables)
{
    struct Row { const char *key; const char *text; QStringList words; };
    const Row rows[] = {
        {"2377", "插入 Band", {"Band"}},
        {"obBand", "Band对象", {"Band"}},
        {"6104", "Brush style:", {"Brush", "style"}},
        {"2471", "Report (*.kv3)|*.kv3", {"Report"}},
        {"2471", "报表 (*.kv3)|*.kv3", {}},
        {"2472", "Pascal 脚本 (*.pas)|*.pas|JavaScript 脚本 (*.js)|*.js", {}},
        {"2469", "12 cpi", {}},
        {"2403", "关于 Kavrel...", {}},
        {"vt5", "第 [PAGE#] 页，共 [TOTALPAGES#] 页", {}},
        {"vt5", "[PAGE#] of [TOTALPAGES#] pages", {"pages"}},
        {"fkBoolean2", "否,是;No,Yes", {"Yes"}},
        {"fkDateTime3", "2002年11月28日;yyyy年mm月dd日", {}},
        {"fkBoolean2", "No,Yes;No,Yes", {"Yes", "Yes"}},
        {"fkDateTime3", "November 28, 2002;mmmm dd, yyyy", {"November"}},
        {"3013", "cm", {}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(EnglishWords(QLatin1String(row.key), QString::fromUtf8(row.text)), row.words) << row.text;
}

TEST(ResChinese, ShippedTablesHoldNoEnglishWords)
{
    const QList<TkvxShippedText> texts = ShippedTexts();
    ASSERT_FALSE(texts.isEmpty());
    for (const TkvxShippedText &entry : texts) {
        const QStringList words = EnglishWords(entry.key, entry.text);
        EXPECT_TRUE(words.isEmpty()) << entry.table.toStdString() << " " << entry.key.toStdString() << " \""
                                     << entry.text.toStdString() << "\": " << words.join(QLatin1Char(' ')).toStdString();
    }
}

// The designer form's captions and hints, looked up by number or name; a
// missing key would show the key itself.
TEST(ResChinese, EveryDesignerCaptionKeyHasChineseText)
{
    TkvxResources &res = kvxResources();
    res.Clear();
    kvxLoadBuiltinStrings();
    static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));

    QStringList keys = {QStringLiteral("160"), QStringLiteral("6300"), QStringLiteral("6301"), QStringLiteral("6302"),
                        QStringLiteral("6303"), QStringLiteral("6600"), QStringLiteral("dsNoStyle"),
                        QStringLiteral("zmPageWidth"), QStringLiteral("zmWholePage"), QStringLiteral("dsSaveChangesTo")};
    for (int number = 2300; number <= 2479; ++number) {
        // Numbers the form never asks for.
        if (number == 2358 || number == 2362 || number == 2474)
            continue;
        keys << QString::number(number);
    }
    // Rotation angles and pitches are figures and units alone.
    const QSet<QString> figuresOnly = {QStringLiteral("2456"), QStringLiteral("2457"), QStringLiteral("2458"),
                                       QStringLiteral("2459"), QStringLiteral("2460"), QStringLiteral("2469"),
                                       QStringLiteral("2470")};
    for (const QString &key : keys) {
        const QString text = res.Get(key);
        EXPECT_NE(text, key) << key.toStdString();
        if (!figuresOnly.contains(key))
            EXPECT_TRUE(text.contains(chinese)) << key.toStdString() << " \"" << text.toStdString() << "\"";
    }
}

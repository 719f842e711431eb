#include "model/look/kvxFormat.h"
#include "model/objects/kvxMemoView.h"
#include "resources/kvxRes.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The ready-made formats the format editor offers: "sample;picture" texts of
// the shipped designer table.
QString preset(const char *key)
{
    static TkvxResources *res = [] {
        auto *r = new TkvxResources;
        QFile file(QStringLiteral(":/kvx/strings/kvxDesigner.xml"));
        if (file.open(QIODevice::ReadOnly))
            r->AddXML(file.readAll());
        return r;
    }();
    return res->Get(QLatin1String(key));
}

QString formatted(TkvxFormatKind kind, const QString &picture, const QVariant &value)
{
    TkvxMemoView memo;
    memo.DisplayFormat()->SetKind(kind);
    memo.DisplayFormat()->SetFormatStr(picture);
    return memo.FormatData(value);
}

}

// A boolean preset prints its first part for true: a preset written the other
// way round would print "否" for a true value.
TEST(FormatPresets, BooleanPresetsPrintTheRightWordForEachValue)
{
    struct Row { const char *key; const char *whenTrue; const char *whenFalse; };
    const Row rows[] = {
        {"fkBoolean1", "1", "0"}, {"fkBoolean2", "是", "否"}, {"fkBoolean3", "x", "_"}, {"fkBoolean4", "真", "假"},
    };
    for (const Row &row : rows) {
        const QString text = preset(row.key);
        ASSERT_EQ(text.count(QLatin1Char(';')), 1) << row.key;
        const QString sample = text.section(QLatin1Char(';'), 0, 0);
        const QString picture = text.section(QLatin1Char(';'), 1);
        EXPECT_EQ(formatted(fkBoolean, picture, true), QString::fromUtf8(row.whenTrue)) << row.key;
        EXPECT_EQ(formatted(fkBoolean, picture, false), QString::fromUtf8(row.whenFalse)) << row.key;
        EXPECT_EQ(sample, QString::fromUtf8(row.whenTrue) + QLatin1Char(',') + QString::fromUtf8(row.whenFalse))
            << row.key;
    }
}

// Each date preset's sample is what its picture prints for the sample moment;
// the morning mark is the system's own.
TEST(FormatPresets, DatePresetSamplesAreWhatThePicturePrints)
{
    const QDateTime moment(QDate(2002, 11, 28), QTime(2, 14));
    for (const char *key : {"fkDateTime1", "fkDateTime2", "fkDateTime3", "fkDateTime4", "fkDateTime5",
                            "fkDateTime6", "fkDateTime7"}) {
        const QString text = preset(key);
        ASSERT_EQ(text.count(QLatin1Char(';')), 1) << key;
        QString sample = text.section(QLatin1Char(';'), 0, 0);
        sample.replace(QStringLiteral("上午"), QLocale::system().amText());
        EXPECT_EQ(formatted(fkDateTime, text.section(QLatin1Char(';'), 1), moment), sample) << key;
    }
}

/*
 * Checks style items, style collections and style sheets. Style names are unique regardless of
 * case, and a missing name can be generated. An item's colour is read from its current fill.
 * Collections and sheets are saved as XML and loaded back, and loading clears what was there
 * before.
 */
#include "format/kvxException.h"
#include "resources/kvxRes.h"
#include "model/look/kvxStyles.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Styles, NamesAreUniqueIgnoringCase)
{
    TkvxStyles styles;
    TkvxStyleItem *a = styles.Add();
    a->SetName(QStringLiteral("Style1"));
    TkvxStyleItem *b = styles.Add();
    // The clash check ignores case and throws, leaving b unnamed. Renaming a to its own name is
    // allowed.
    EXPECT_THROW(b->SetName(QStringLiteral("style1")), EKvxException);
    EXPECT_EQ(b->Name(), QString());
    EXPECT_NO_THROW(a->SetName(QStringLiteral("Style1")));
    EXPECT_EQ(styles.Find(QStringLiteral("STYLE1")), a);
    EXPECT_EQ(b->InheritedName(), QStringLiteral("kvxUIN0"));
}

TEST(Styles, CreateUniqueNameTakesTheSmallestFreeNumber)
{
    TkvxStyles styles;
    styles.Add()->SetName(QStringLiteral("Style1"));
    styles.Add()->SetName(QStringLiteral("Style3"));
    TkvxStyleItem *c = styles.Add();
    // Style1 and Style3 are taken, so the smallest free number is 2. GetList keeps the order items
    // were added, without sorting.
    c->CreateUniqueName();
    EXPECT_EQ(c->Name(), QStringLiteral("Style2"));
    EXPECT_EQ(styles.GetList(), (QStringList{QStringLiteral("Style1"), QStringLiteral("Style3"), QStringLiteral("Style2")}));
}

TEST(Styles, ColourReadsTheFill)
{
    TkvxStyleItem item;
    item.SetColor(clAqua);
    EXPECT_EQ(item.Color(), clAqua);
    item.SetFillType(ftGradient);
    // Color reads the current fill, so switching to a gradient replaces clAqua with the gradient's
    // value, and a glass fill gives clNone.
    EXPECT_EQ(item.Color(), 0x808080);
    item.SetFillType(ftGlass);
    EXPECT_EQ(item.Color(), clNone);
}

TEST(Styles, StyleFileRoundTrip)
{
    TkvxStyles styles;
    styles.SetName(QStringLiteral("Receipt"));
    TkvxStyleItem *title = styles.Add();
    title->SetName(QStringLiteral("Title"));
    title->Font()->SetName(QStringLiteral("黑体"));
    title->Frame()->SetTyp({ftBottom});
    title->SetApplyFill(false);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    styles.SaveToStream(&buffer);
    const QByteArray xml = buffer.data();
    // The root element is style and each item is item, both carrying Name first.
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n<style Name=\"Receipt\">\r\n  <item Name=\"Title\""))
        << xml.toStdString();

    TkvxStyles back;
    // Writing left the buffer position at the end, so reading must start again from 0.
    buffer.seek(0);
    back.LoadFromStream(&buffer);
    EXPECT_EQ(back.Name(), QStringLiteral("Receipt"));
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.Items(0)->Font()->Name(), QStringLiteral("黑体"));
    EXPECT_EQ(back.Items(0)->Frame()->Typ(), TkvxFrameTypes{ftBottom});
    EXPECT_FALSE(back.Items(0)->ApplyFill());
}

TEST(Styles, OtherRootsLeaveCollectionsEmpty)
{
    QBuffer buffer;
    buffer.setData("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?><notstyle><item Name=\"A\"/></notstyle>");
    buffer.open(QIODevice::ReadOnly);
    TkvxStyles styles;
    styles.Add();
    // A root other than style still clears the items added beforehand; the sheet below behaves the
    // same way.
    styles.LoadFromStream(&buffer);
    EXPECT_EQ(styles.Count(), 0);
    buffer.seek(0);
    TkvxStyleSheet sheet;
    sheet.Add();
    sheet.LoadFromStream(&buffer);
    EXPECT_EQ(sheet.Count(), 0);
}

TEST(StyleSheet, FileRoundTrip)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.xml"));
    {
        TkvxStyleSheet sheet;
        for (const char *name : {"Receipt", "Invoice"}) {
            TkvxStyles *s = sheet.Add();
            s->SetName(QString::fromLatin1(name));
            s->Add()->SetName(QStringLiteral("Body"));
        }
        sheet.SaveToFile(file);
    }
    TkvxStyleSheet sheet;
    sheet.LoadFromFile(file);
    EXPECT_EQ(sheet.GetList(), (QStringList{QStringLiteral("Receipt"), QStringLiteral("Invoice")}));
    // IndexOf and Find both match names regardless of case.
    EXPECT_EQ(sheet.IndexOf(QStringLiteral("invoice")), 1);
    EXPECT_EQ(sheet.Find(QStringLiteral("RECEIPT")), sheet.Items(0));
    sheet.Delete(0);
    EXPECT_EQ(sheet.Count(), 1);
}

} // namespace

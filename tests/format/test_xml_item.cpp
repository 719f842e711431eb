/*
 * Tests TkvxXMLItem on its own: reading and editing attributes held as raw text in Text, and
 * building its child tree. Attribute lookups ignore letter case and match whole names only. Values
 * are decoded when read and written as numeric character references, and edits keep the order of
 * the other attributes. The tree tests cover adding, finding, moving, deleting and clearing
 * children, and how Clear treats lazy elements.
 */
#include "format/kvxXML.h"
#include "tests/format/test_xml_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kvxtest::dumpItem;

// One lookup: the raw attribute text, the name asked for, and whether it should be found and with
// what value.
struct PropReadCase
{
    const char *label;
    QString text;
    QString name;
    bool exists;
    QString value;
};

void PrintTo(const PropReadCase &c, std::ostream *os) { *os << c.label; }

class PropReadTest : public testing::TestWithParam<PropReadCase> {};

TEST_P(PropReadTest, FindsAttribute)
{
    TkvxXMLItem item;
    item.Text = GetParam().text;
    EXPECT_EQ(item.PropExists(GetParam().name), GetParam().exists);
    EXPECT_EQ(item.Prop(GetParam().name), GetParam().value);
}

// A name matches only a whole attribute name, so Left is not found inside MarginLeft or Font.Left,
// nor in a value. An unclosed value still reads to the end of the text.
INSTANTIATE_TEST_SUITE_P(Table, PropReadTest, testing::Values(
    PropReadCase{ "after dotted name", uR"(Font.Left="3" Left="5")"_qs, u"Left"_qs, true, u"5"_qs },
    PropReadCase{ "dotted name", uR"(Font.Left="3" Left="5")"_qs, u"font.left"_qs, true, u"3"_qs },
    PropReadCase{ "only inside longer name", uR"(MarginLeft="7" Font.Left="1")"_qs, u"Left"_qs, false, QString() },
    PropReadCase{ "first attribute", uR"(Left="1" Top="2")"_qs, u"Left"_qs, true, u"1"_qs },
    PropReadCase{ "any letter case", uR"(Name="Page1")"_qs, u"NAME"_qs, true, u"Page1"_qs },
    PropReadCase{ "value decoded", uR"(Text="a&#34;b&#13;&#10;c")"_qs, u"Text"_qs, true, u"a\"b\r\nc"_qs },
    PropReadCase{ "empty value", uR"(A="" B="2")"_qs, u"A"_qs, true, QString() },
    PropReadCase{ "name as value text", uR"(A="Left" B="2")"_qs, u"Left"_qs, false, QString() },
    PropReadCase{ "missing", uR"(A="1")"_qs, u"B"_qs, false, QString() },
    PropReadCase{ "empty name", uR"(A="1")"_qs, QString(), false, QString() },
    PropReadCase{ "empty text", QString(), u"A"_qs, false, QString() },
    PropReadCase{ "unclosed value", uR"(A="12)"_qs, u"A"_qs, true, u"12"_qs },
    PropReadCase{ "chinese value", uR"(Text="中文")"_qs, u"Text"_qs, true, u"中文"_qs }),
    kvxtest::caseName<testing::TestParamInfo<PropReadCase>>);

struct PropEditCase
{
    const char *label;
    QString text;
    QString name;
    QString value;   // a null value deletes the attribute
    QString expected;
};

void PrintTo(const PropEditCase &c, std::ostream *os) { *os << c.label; }

class PropEditTest : public testing::TestWithParam<PropEditCase> {};

TEST_P(PropEditTest, EditsInPlace)
{
    TkvxXMLItem item;
    item.Text = GetParam().text;
    // A null value runs DeleteProp; any other value, even an empty one, runs SetProp.
    if (GetParam().value.isNull())
        item.DeleteProp(GetParam().name);
    else
        item.SetProp(GetParam().name, GetParam().value);
    EXPECT_EQ(item.Text, GetParam().expected);
}

// Setting replaces the value in place and takes the name's spelling as given, or appends the
// attribute with one space before it. Deleting removes the attribute together with the space after
// it, so deleting the last one leaves the space before it, as in A="1" B="2" with a trailing
// space.
INSTANTIATE_TEST_SUITE_P(Table, PropEditTest, testing::Values(
    PropEditCase{ "set after dotted name", uR"(Font.Left="3" Left="5")"_qs, u"Left"_qs, u"9"_qs, uR"(Font.Left="3" Left="9")"_qs },
    PropEditCase{ "set keeps order", uR"(A="1" B="2" C="3")"_qs, u"b"_qs, u"xy"_qs, uR"(A="1" b="xy" C="3")"_qs },
    PropEditCase{ "set first", uR"(A="1" B="2")"_qs, u"A"_qs, u""_qs, uR"(A="" B="2")"_qs },
    PropEditCase{ "set in empty text", QString(), u"A"_qs, u"1"_qs, uR"(A="1")"_qs },
    PropEditCase{ "set appends last", uR"(A="1")"_qs, u"B"_qs, u"2"_qs, uR"(A="1" B="2")"_qs },
    PropEditCase{ "set after trailing space", uR"(A="1" )"_qs, u"B"_qs, u"2"_qs, uR"(A="1" B="2")"_qs },
    PropEditCase{ "set encodes", uR"(A="1")"_qs, u"B"_qs, u"<&>\""_qs, uR"(A="1" B="&#60;&#38;&#62;&#34;")"_qs },
    PropEditCase{ "set does not touch longer name", uR"(MarginLeft="7")"_qs, u"Left"_qs, u"1"_qs, uR"(MarginLeft="7" Left="1")"_qs },
    PropEditCase{ "delete middle", uR"(A="1" B="2" C="3")"_qs, u"B"_qs, QString(), uR"(A="1" C="3")"_qs },
    PropEditCase{ "delete first", uR"(A="1" B="2" C="3")"_qs, u"a"_qs, QString(), uR"(B="2" C="3")"_qs },
    PropEditCase{ "delete last keeps space", uR"(A="1" B="2" C="3")"_qs, u"C"_qs, QString(), uR"(A="1" B="2" )"_qs },
    PropEditCase{ "delete only", uR"(A="1")"_qs, u"A"_qs, QString(), QString() },
    PropEditCase{ "delete after dotted name", uR"(Font.Left="3" Left="5" Top="1")"_qs, u"Left"_qs, QString(), uR"(Font.Left="3" Top="1")"_qs },
    PropEditCase{ "delete missing", uR"(A="1")"_qs, u"B"_qs, QString(), uR"(A="1")"_qs }),
    kvxtest::caseName<testing::TestParamInfo<PropEditCase>>);

TEST(XMLItemProps, SetThenDeleteThenSetAgain)
{
    TkvxXMLItem item;
    item.SetProp(u"Name"_qs, u"Memo1"_qs);
    item.SetProp(u"Left"_qs, u"10"_qs);
    item.SetProp(u"Font.Left"_qs, u"x"_qs);
    item.DeleteProp(u"Font.Left"_qs);
    item.SetProp(u"Top"_qs, u"20"_qs);
    // left matches Left in any case, so the value and spelling change in place and Top stays after
    // it.
    item.SetProp(u"left"_qs, u"11"_qs);
    EXPECT_EQ(item.Text, uR"(Name="Memo1" left="11" Top="20")"_qs);
    EXPECT_EQ(item.Prop(u"LEFT"_qs), u"11"_qs);
}

class XMLItemTree : public testing::Test
{
protected:
    TkvxXMLItem root;
};

TEST_F(XMLItemTree, AddFindAndIndex)
{
    TkvxXMLItem *a = root.Add(u"Alpha"_qs);
    TkvxXMLItem *b = root.Add();
    b->Name = u"Beta"_qs;
    EXPECT_EQ(root.Count(), 2);
    EXPECT_EQ(root.Items(0), a);
    EXPECT_EQ(root[1], b);
    // Items returns null for an index out of range on either side.
    EXPECT_EQ(root.Items(2), nullptr);
    EXPECT_EQ(root.Items(-1), nullptr);
    EXPECT_EQ(a->Parent, &root);
    EXPECT_EQ(root.Find(u"BETA"_qs), 1);
    EXPECT_EQ(root.Find(u"Gamma"_qs), -1);
    EXPECT_EQ(root.FindItem(u"alpha"_qs), a);
    // FindItem adds a child with that name when none matches, so c is new and lands at index 2.
    TkvxXMLItem *c = root.FindItem(u"Gamma"_qs);
    EXPECT_EQ(c->Name, u"Gamma"_qs);
    EXPECT_EQ(root.IndexOf(c), 2);
    // IndexOf looks only at direct children, so a's search does not find c.
    EXPECT_EQ(a->IndexOf(c), -1);
    // Root walks up the parents from the new grandchild to the top item.
    EXPECT_EQ(c->Add(u"Delta"_qs)->Root(), &root);
}

TEST_F(XMLItemTree, AddItemMovesBetweenParents)
{
    TkvxXMLItem *a = root.Add(u"A"_qs);
    TkvxXMLItem *b = root.Add(u"B"_qs);
    TkvxXMLItem *c = root.Add(u"C"_qs);
    // Adding an item under a new parent first takes it out of the old one.
    b->AddItem(a);
    EXPECT_EQ(dumpItem(&root), u"(B(A),C)"_qs);
    EXPECT_EQ(a->Parent, b);
    root.AddItem(b);   // to its own parent: moves to the end
    EXPECT_EQ(dumpItem(&root), u"(C,B(A))"_qs);
    root.InsertItem(0, b);
    EXPECT_EQ(dumpItem(&root), u"(B(A),C)"_qs);
    root.InsertItem(1, a);
    EXPECT_EQ(dumpItem(&root), u"(B,A,C)"_qs);
    // An index past the end inserts the item last.
    root.InsertItem(99, a);
    EXPECT_EQ(dumpItem(&root), u"(B,C,A)"_qs);
    auto *loose = new TkvxXMLItem;
    loose->Name = u"L"_qs;
    // A negative index inserts first, and a loose item takes root as its parent.
    root.InsertItem(-5, loose);
    EXPECT_EQ(dumpItem(&root), u"(L,B,C,A)"_qs);
    EXPECT_EQ(c->Parent, &root);
}

TEST_F(XMLItemTree, DestroyingLeavesTheParent)
{
    TkvxXMLItem *a = root.Add(u"A"_qs);
    root.Add(u"B"_qs)->Add(u"B1"_qs);
    root.Add(u"C"_qs);
    // Deleting a child removes it from its parent's list.
    delete a;
    EXPECT_EQ(dumpItem(&root), u"(B(B1),C)"_qs);
    root.Clear();
    EXPECT_EQ(root.Count(), 0);
    // Clear on a plain item empties it but leaves it loaded.
    EXPECT_TRUE(root.Loaded);
}

TEST_F(XMLItemTree, ClearUnloadsOnlyLazyElements)
{
    TkvxXMLItem *lazy = root.Add(u"Lazy"_qs);
    lazy->Unloadable = true;
    lazy->Add(u"Child"_qs);
    // On an Unloadable item, Clear also marks it as not loaded.
    lazy->Clear();
    EXPECT_EQ(lazy->Count(), 0);
    EXPECT_FALSE(lazy->Loaded);
    root.Clear();
    EXPECT_TRUE(root.Loaded);
}

} // namespace

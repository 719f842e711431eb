/*
 * Tests the registry that maps component classes to in-place editor classes, each editor with a
 * visibility of designer, preview or both. It also tests the lists built from the registry for one
 * place, saving and loading visibilities through an INI file, and the startup registration of the
 * built-in editors. Helpers read back editor names and visibility bits from a registry item or a
 * manager, so expectations compare plain lists. The expectations read preview as 1, designer as 2
 * and both as 3.
 */
#include "tests/designer/core/inplace/inplace_probe.h"

#include "designer/core/inplace/kvxStartupInPlaceEditors.h"
#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxMemoView.h"
#include "model/objects/kvxPictureView.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Bits of these constants read back as 1, 2 and 3 for preview, designer and both.
const TkvxComponentEditorVisibility kPreview{evPreview};
const TkvxComponentEditorVisibility kDesigner{evDesigner};
const TkvxComponentEditorVisibility kBoth = kvxEditorVisibleEverywhere;

// Names come from the registered editor classes, in registration order.
QStringList editorNames(const TkvxComponentEditorsRegItem *item)
{
    QStringList names;
    for (int i = 0; i < item->Count(); ++i)
        names << item->EditorClass(i)->Name;
    return names;
}

// The bits are turned into ints so that expectations stay plain number lists.
QList<int> visibilities(const TkvxComponentEditorsRegItem *item)
{
    QList<int> v;
    for (int i = 0; i < item->Count(); ++i)
        v << int(item->Visibility(i).Bits());
    return v;
}

// Names the classes of a manager's editor instances, that is, what survived the place filter.
QStringList editorNames(const TkvxComponentEditorsManager *manager)
{
    QStringList names;
    for (int i = 0; i < manager->Count(); ++i)
        names << manager->Editors(i)->ClassRef()->Name;
    return names;
}

TEST(InPlaceRegistry, MissingVisibilitiesMeanBothAndASecondRegistrationAppends)
{
    TkvxComponentEditorsClasses classes;
    // Three editors get two visibilities, so the third falls back to both, 3.
    classes.Register(TkvxMemoView::StaticClassInfo(), {probeClass(0), probeClass(1), probeClass(2)},
                     {kDesigner, kPreview});
    ASSERT_EQ(classes.Count(), 1);
    const TkvxComponentEditorsRegItem *memo = classes.Find(QStringLiteral("TkvxMemoView"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->ComponentClass(), TkvxMemoView::StaticClassInfo());
    EXPECT_EQ(visibilities(memo), (QList<int>{2, 1, 3}));

    // The memo item found earlier is read again, so the test expects a second Register to extend
    // that same item. A duplicate editor is appended, not merged.
    classes.Register(TkvxMemoView::StaticClassInfo(), {probeClass(0)}, {kPreview});
    EXPECT_EQ(classes.Count(), 1);
    EXPECT_EQ(editorNames(memo), (QStringList{"A", "B", "C", "A"}));
    EXPECT_EQ(visibilities(memo), (QList<int>{2, 1, 3, 1}));
}

// A list holds a manager for every registered class, in registry order,
// with only the editors registered for its place.
TEST(InPlaceRegistry, AListTakesTheEditorsOfItsPlaceOnly)
{
    TkvxComponentEditorsClasses classes;
    // The picture has only a preview editor, so its designer manager is empty.
    classes.Register(TkvxMemoView::StaticClassInfo(), {probeClass(0), probeClass(1), probeClass(2)},
                     {kPreview, kDesigner, kBoth});
    classes.Register(TkvxPictureView::StaticClassInfo(), {probeClass(0)}, {kPreview});

    struct Case {
        TkvxComponentEditorVisibilityState place;
        QStringList memoEditors;
        QStringList pictureEditors;
    };
    const Case cases[] = {
        {evDesigner, {"B", "C"}, {}},
        {evPreview, {"A", "C"}, {"A"}},
    };
    QObject owner;
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.place));
        // The owner passed here is checked as every editor's Owner.
        std::unique_ptr<TkvxComponentEditorsList> list = classes.CreateEditorsInstances(c.place, &owner);
        // There are two managers in each place, even when the picture's manager holds no editor.
        ASSERT_EQ(list->Count(), 2);
        EXPECT_EQ(list->Names(0), QStringLiteral("TkvxMemoView"));
        EXPECT_EQ(list->Names(1), QStringLiteral("TkvxPictureView"));
        EXPECT_EQ(editorNames(list->Editors(0)), c.memoEditors);
        EXPECT_EQ(editorNames(list->Editors(1)), c.pictureEditors);
        EXPECT_EQ(list->Editors(1)->ComponentClass(), TkvxPictureView::StaticClassInfo());
        EXPECT_EQ(list->EditorsInstances().size(), c.memoEditors.size() + c.pictureEditors.size());
        for (TkvxInPlaceEditor *e : list->EditorsInstances()) {
            EXPECT_EQ(e->Editors(), list.get());
            EXPECT_EQ(e->Owner(), &owner);
        }

        TkvxMemoView memo;
        TkvxPictureView picture;
        EXPECT_EQ(list->GetComponentEditors(&memo), list->Editors(0));
        // The picture's manager is there but holds no editor: none serves it.
        EXPECT_EQ(list->GetComponentEditors(&picture), c.pictureEditors.isEmpty() ? nullptr : list->Editors(1));
    }
}

TEST(InPlaceRegistry, LookupIsByTheObjectsOwnClassOnly)
{
    TkvxComponentEditorsClasses classes;
    // The editor is registered for the base view class. The memo derives from it, but lookup does
    // not walk up to base classes.
    classes.Register(TkvxView::StaticClassInfo(), {probeClass(0)});
    auto list = classes.CreateEditorsInstances(evDesigner, nullptr);
    TkvxView view;
    TkvxMemoView memo;   // a view too, but not of that class
    EXPECT_NE(list->GetComponentEditors(&view), nullptr);
    EXPECT_EQ(list->GetComponentEditors(&memo), nullptr);
    EXPECT_EQ(list->GetComponentEditors(nullptr), nullptr);
}

TEST(InPlaceRegistry, UnregisteringAnEditorKeepsEntriesAndTheOthersVisibilities)
{
    TkvxComponentEditorsClasses classes;
    classes.Register(TkvxMemoView::StaticClassInfo(), {probeClass(0), probeClass(1), probeClass(2)},
                     {kPreview, kDesigner, kBoth});
    classes.Register(TkvxPictureView::StaticClassInfo(), {probeClass(1)}, {kDesigner});
    // B is dropped from every item, including the picture's only slot. Visibilities move with
    // their editors, so C keeps 3 and does not take B's value.
    classes.UnRegisterEditor(probeClass(1));

    ASSERT_EQ(classes.Count(), 2);
    const TkvxComponentEditorsRegItem *memo = classes.Find(QStringLiteral("TkvxMemoView"));
    const TkvxComponentEditorsRegItem *picture = classes.Find(QStringLiteral("TkvxPictureView"));
    ASSERT_TRUE(memo && picture);
    EXPECT_EQ(editorNames(memo), (QStringList{"A", "C"}));
    EXPECT_EQ(visibilities(memo), (QList<int>{1, 3})) << "C keeps its own visibility";
    // The picture's entry stays, with no editors.
    EXPECT_EQ(picture->Count(), 0);

    auto list = classes.CreateEditorsInstances(evDesigner, nullptr);
    EXPECT_EQ(list->Count(), 2);
    // A is preview only, so in the designer C alone remains.
    EXPECT_EQ(editorNames(list->Editors(0)), QStringList{"C"});
    TkvxPictureView p;
    // A picture's empty manager is not handed out.
    EXPECT_EQ(list->GetComponentEditors(&p), nullptr);
}

TEST(InPlaceRegistry, UnregisteringAClassRemovesItsEntryOnly)
{
    TkvxComponentEditorsClasses classes;
    classes.Register(TkvxMemoView::StaticClassInfo(), {probeClass(0)});
    classes.Register(TkvxPictureView::StaticClassInfo(), {probeClass(1)});
    classes.UnRegister(TkvxMemoView::StaticClassInfo());
    classes.UnRegister(TkvxMasterData::StaticClassInfo());   // never registered: nothing happens
    ASSERT_EQ(classes.Count(), 1);
    // After removal, the picture is the first item.
    EXPECT_EQ(classes.Items(0)->ComponentClass(), TkvxPictureView::StaticClassInfo());
    EXPECT_EQ(classes.Find(QStringLiteral("TkvxMemoView")), nullptr);
    EXPECT_EQ(classes.CreateEditorsInstances(evDesigner, nullptr)->Count(), 1);
}

class InPlaceRegistryIni : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Memo gets A for preview and B for designer; the picture gets C for both.
        classes.Register(TkvxMemoView::StaticClassInfo(), {probeClass(0), probeClass(1)}, {kPreview, kDesigner});
        classes.Register(TkvxPictureView::StaticClassInfo(), {probeClass(2)}, {kBoth});
    }
    // The file sits in a temporary directory that goes with the fixture.
    QString path() const { return dir.filePath(QStringLiteral("designer.ini")); }

    QTemporaryDir dir;
    TkvxComponentEditorsClasses classes;
};

TEST_F(InPlaceRegistryIni, SavedVisibilitiesComeBack)
{
    {
        QSettings ini(path(), QSettings::IniFormat);
        // The scope ends so this QSettings writes the file before a fresh one reads it back.
        classes.SaveToIni(ini);
    }
    {
        QSettings ini(path(), QSettings::IniFormat);
        // Keys are "class/editor", with the visibility bits stored as integers.
        EXPECT_EQ(ini.value(QStringLiteral("TkvxMemoView/A")).toInt(), 1);
        EXPECT_EQ(ini.value(QStringLiteral("TkvxMemoView/B")).toInt(), 2);
        EXPECT_EQ(ini.value(QStringLiteral("TkvxPictureView/C")).toInt(), 3);
    }
    TkvxComponentEditorsClasses other;
    // This registry starts with other visibilities. Loading overwrites them by class and editor
    // name, not by position.
    other.Register(TkvxMemoView::StaticClassInfo(), {probeClass(0), probeClass(1)}, {kBoth, kBoth});
    other.Register(TkvxPictureView::StaticClassInfo(), {probeClass(2)}, {kPreview});
    QSettings ini(path(), QSettings::IniFormat);
    other.LoadFromIni(ini);
    EXPECT_EQ(visibilities(other.Items(0)), (QList<int>{1, 2}));
    EXPECT_EQ(visibilities(other.Items(1)), QList<int>{3});
}

// Missing keys and values no visibility can have leave the registered one.
TEST_F(InPlaceRegistryIni, LoadingKeepsTheValueForMissingKeysAndValuesOutOfRange)
{
    struct Case {
        const char *stored;   // nullptr: no key
        int expected;
    };
    // Zero to three are accepted, so even 0, visible nowhere, is loaded. Out-of-range numbers,
    // non-numbers and fractions keep the registered 1.
    const Case cases[] = {
        {nullptr, 1}, {"0", 0}, {"3", 3}, {"2", 2}, {"4", 1}, {"-1", 1}, {"255", 1}, {"abc", 1}, {"2.5", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        // A goes back to preview every round, since an earlier case may have loaded another value.
        classes.Items(0)->SetVisibility(0, kPreview);
        {
            QSettings ini(path(), QSettings::IniFormat);
            // The file is emptied first, so only this case's key is on disk when loading.
            ini.clear();
            if (c.stored)
                ini.setValue(QStringLiteral("TkvxMemoView/A"), QString::fromLatin1(c.stored));
        }
        QSettings ini(path(), QSettings::IniFormat);
        classes.LoadFromIni(ini);
        EXPECT_EQ(int(classes.Items(0)->Visibility(0).Bits()), c.expected);
        // Every case also checks B, which has no key and keeps its registered 2.
        EXPECT_EQ(int(classes.Items(0)->Visibility(1).Bits()), 2) << "B has no key";
    }
}

TEST(InPlaceStartup, TextPictureAndMasterDataEditorsAreRegisteredOnce)
{
    // Registration runs twice, but the expected lists hold no duplicates, so a repeated call adds
    // nothing.
    kvxRegisterInPlaceEditors();
    kvxRegisterInPlaceEditors();
    TkvxComponentEditorsClasses &classes = kvxInPlaceEditorClasses();
    struct Case {
        const char *className;
        QStringList editors;
        QList<int> visibilities;
    };
    // The data field editor serves both memo and picture, and in the designer only.
    const Case cases[] = {
        {"TkvxMemoView",
         {"TkvxInPlaceMemoCopyPasteEditor", "TkvxInPlaceDataFieldEditor", "TkvxInPlaceMemoEditor"},
         {3, 2, 3}},
        {"TkvxPictureView", {"TkvxInPlacePictureCopyPasteEditor", "TkvxInPlaceDataFieldEditor"}, {3, 2}},
        {"TkvxMasterData", {"TkvxInPlaceBandEditor"}, {2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.className);
        const TkvxComponentEditorsRegItem *item = classes.Find(QString::fromLatin1(c.className));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(editorNames(item), c.editors);
        EXPECT_EQ(visibilities(item), c.visibilities);
    }

    // In the preview the data editors are left out.
    auto preview = classes.CreateEditorsInstances(evPreview, nullptr);
    TkvxMemoView memo;
    TkvxMasterData band;
    // In the preview the memo's manager holds only the copy-paste and memo editors.
    ASSERT_NE(preview->GetComponentEditors(&memo), nullptr);
    EXPECT_EQ(editorNames(preview->GetComponentEditors(&memo)),
              (QStringList{"TkvxInPlaceMemoCopyPasteEditor", "TkvxInPlaceMemoEditor"}));
    // Master data has only a designer editor, so the preview gives it no manager.
    EXPECT_EQ(preview->GetComponentEditors(&band), nullptr);

    // Until their work is done they take nothing from the surface.
    auto designer = classes.CreateEditorsInstances(evDesigner, nullptr);
    // The bounds put (5, 5) inside the object, so a false hit test below means no active
    // rectangle, not a missed point.
    memo.SetBounds(0, 0, 50, 20);
    TkvxComponentEditorsManager *manager = designer->GetComponentEditors(&memo);
    ASSERT_NE(manager, nullptr);
    TkvxInteractiveEventsParams params;
    // No built-in editor handles the click, offers a rectangle or offers paste.
    EXPECT_FALSE(manager->DoMouseDown(5, 5, mbLeft, {}, params));
    EXPECT_FALSE(manager->IsContain(0, 0, 50, 20, 5, 5));
    EXPECT_FALSE(manager->IsPasteAvailable(&memo, params, cptDefault));
}

} // namespace

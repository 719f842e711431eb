// Every writable property of every registered class, down into sub-objects:
// a value other than the default is written through the value path, read
// back, saved with the report and loaded into a fresh one, and must be the
// same there. A setter that drops its argument, a property the file forgets
// or one it reads back differently shows up here.

#include "model/objects/kvxBands.h"
#include "model/tree/kvxClassRegistry.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDataSet.h"
#include "model/objects/kvxMemoView.h"
#include "model/objects/kvxPicture.h"
#include "model/tree/kvxPropValue.h"
#include "model/tree/kvxRegistration.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/files/kvxStreamBytes.h"
#include "model/values/kvxStrings.h"

#include <QImage>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Properties that cannot come back from a file by design, and why: paths
// below a class, or property names of the object that holds them.
struct Exempt {
    // Class name matched against the subject's class chain or the class of the object that holds
    // the leaf property.
    const char *className;
    const char *paths;   // separated by ';'
    const char *reason;
};
const Exempt exempt[] = {
    {"TkvxReport", "Name", "the report's name is never written"},
    {"TkvxReport", "Version", "the setter pins the version to 6.2.11"},
    {"TkvxReport", "ParentReport", "naming a parent template loads that file"},
    {"TkvxReport",
     "IniFile;OldStyleProgress;ShowProgress;StoreInDFM;EngineOptions.MaxMemSize;EngineOptions.NewSilentMode;"
     "EngineOptions.SilentMode;EngineOptions.TempDir;EngineOptions.UseFileCache;PreviewOptions.AllowEdit;"
     "PreviewOptions.AllowPreviewEdit;PreviewOptions.Buttons;PreviewOptions.DoubleBuffered;PreviewOptions.Maximized;"
     "PreviewOptions.MDIChild;PreviewOptions.Modal;PreviewOptions.ShowCaptions;PreviewOptions.Zoom;"
     "PreviewOptions.ZoomMode;PreviewOptions.PictureCacheInFile",
     "the program's own settings, which a report keeps across loading a template"},
    {"TkvxReport", "ReportOptions.Password", "a stored password makes loading ask for it"},
    {"TkvxView", "URL", "legacy input: it fills Hyperlink, which is what is stored"},
    {"TkvxPictureView", "ImageIndex", "written only for pictures kept in the designer's picture cache"},
    {"TkvxHighlight", "Active", "run-time state, never stored"},
    {"TkvxPrintOptions", "SwapPageSize", "run-time state, never stored"},
};

bool inherits(const TkvxClassInfo *cls, const char *name)
{
    // Walks the Parent chain and compares class names, so an entry for a base class covers every
    // class derived from it.
    for (const TkvxClassInfo *c = cls; c; c = c->Parent)
        if (c->Name == QLatin1String(name))
            return true;
    return false;
}

const char *exemption(const TkvxClassInfo *cls, const QString &path, const TkvxPropTarget &leaf)
{
    for (const Exempt &e : exempt) {
        for (const QString &p : QString::fromLatin1(e.paths).split(QLatin1Char(';'))) {
            // A path matches an entry if it equals it or lies below it, for example
            // "EngineOptions.TempDir" or anything under "PreviewOptions.Buttons.". The '.' keeps
            // "Name" from matching a longer name that merely starts with it.
            if (inherits(cls, e.className) && (path == p || path.startsWith(p + QLatin1Char('.'))))
                return e.reason;
            // Second form: the entry names a property of the object that holds the leaf. This lets
            // "Active" of TkvxHighlight match a memo's "Highlight.Active" even though the memo
            // does not inherit TkvxHighlight.
            if (inherits(leaf.Object->ClassInfo(), e.className) && leaf.Prop->Name == p)
                return e.reason;
        }
    }
    return nullptr;
}

// What must be set first for a path to be written at all.
struct Precondition {
    const char *className;
    const char *below;   // paths starting with this
    const char *path;
    const char *value;
};
const Precondition preconditions[] = {
    // A text object writes its one highlight only when it has a condition.
    {"TkvxCustomMemoView", "Highlight.", "Highlight.Condition", "[Qty] > 1"},
};

void prepare(TkvxPersistent *subject, const QString &path)
{
    for (const Precondition &p : preconditions) {
        if (inherits(subject->ClassInfo(), p.className) && path.startsWith(QLatin1String(p.below))) {
            // Sets the value that allows the path to be written before any value is tried below
            // it. ASSERT here ends only prepare, while the failure is still recorded.
            ASSERT_TRUE(kvxSetPropValue(subject, QString::fromLatin1(p.path), QString::fromUtf8(p.value)));
        }
    }
}

// A report with one of everything a reference can name: pages, bands, text
// objects and a data set that the application owns (not part of the file).
struct Fixture {
    TkvxReport report;
    TkvxReportPage *page = nullptr;
    TkvxBand *band = nullptr;

    explicit Fixture(bool withObjects)
    {
        // The data set belongs to the report but is given no parent, and it exists in both the
        // source and the loaded fixture. References and names pointing at Goods or GoodsUser
        // therefore resolve after loading without the file having to carry the data set.
        auto *goods = new TkvxDataSet(&report);
        goods->SetParent(nullptr);
        goods->SetName(QStringLiteral("Goods"));
        goods->SetUserName(QStringLiteral("GoodsUser"));
        // The loading side uses false, so its pages, bands and objects can only come from the
        // file.
        if (!withObjects)
            return;
        page = new TkvxReportPage(&report);
        page->SetName(QStringLiteral("Page1"));
        auto *second = new TkvxReportPage(&report);
        second->SetName(QStringLiteral("Page2"));
        band = new TkvxMasterData(page);
        band->SetName(QStringLiteral("MasterData1"));
        band->SetBounds(0, 100, 700, 40);
        auto *child = new TkvxChild(page);
        child->SetName(QStringLiteral("Child1"));
        child->SetBounds(0, 200, 700, 40);
        auto *memo = new TkvxMemoView(band);
        memo->SetName(QStringLiteral("Memo1"));
        memo->SetBounds(0, 0, 50, 20);
    }

    // The object of the class under test, in a place that takes it.
    TkvxPersistent *Make(const TkvxClassInfo *cls)
    {
        // The report is tested as itself; other classes get a parent by kind: pages under the
        // report, bands under Page1, and everything else under MasterData1.
        if (cls == TkvxReport::StaticClassInfo())
            return &report;
        TkvxComponent *parent = band;
        if (cls->InheritsFrom(TkvxPage::StaticClassInfo()))
            parent = &report;
        else if (cls->InheritsFrom(TkvxBand::StaticClassInfo()))
            parent = page;
        TkvxComponent *made = cls->Create(parent);
        // Every subject is named "Subject", so counterpart can find it by name in the loaded
        // report.
        made->SetName(QStringLiteral("Subject"));
        return made;
    }

    QList<TkvxComponent *> Everything()
    {
        // Adds the report's direct components that AllObjects did not list, with no duplicates, so
        // they too can be offered as reference targets.
        QList<TkvxComponent *> all = report.AllObjects();
        for (TkvxComponent *c : report.Components())
            if (!all.contains(c))
                all.append(c);
        return all;
    }
};

QList<qint64> ordinalCandidates(const TkvxTypeInfo *type, qint64 current)
{
    QList<qint64> c;
    switch (type->Kind) {
    case TkvxTypeKind::Enumeration:
        // Every member index of an enumeration is offered, which lets the test walk all members.
        for (qint64 v = 0; v < type->Names.size(); ++v)
            c << v;
        break;
    case TkvxTypeKind::Set: {
        // Sets are tried with all bits on, with bits 0 and 1 of the current value flipped, and
        // with each single bit. For example, with three names and a current value of 2, the values
        // are 7, 3, 0, 1, 2 and 4.
        const qint64 all = (qint64(1) << type->Names.size()) - 1;
        c << all << (current ^ 1) << (current ^ 2);
        for (int i = 0; i < type->Names.size(); ++i)
            c << (qint64(1) << i);
        break;
    }
    case TkvxTypeKind::Char:
    case TkvxTypeKind::WChar:
        c << 65 << 66 << 32;
        break;
    default:
        // current + 1 comes first, so the first value tried differs from the current one; the
        // fixed values follow for setters that refuse it.
        c << current + 1 << 5 << 1 << 100 << 0x123456 << -1 << 2 << 0;
        break;
    }
    return c;
}

QList<QVariant> candidates(const TkvxPropInfo *prop, const QVariant &current, Fixture &fx, TkvxPersistent *self)
{
    QList<QVariant> c;
    switch (prop->Kind()) {
    case TkvxTypeKind::Float:
        // The float list also starts from the current value plus 1.5.
        for (double v : {current.toDouble() + 1.5, 2.5, 10.25, 0.5, 100.0, 37.75, 1.0, 0.0})
            c << v;
        break;
    case TkvxTypeKind::String:
    case TkvxTypeKind::Variant:
        // "Goods" and "GoodsUser" are the fixture data set's names, so a property that must name
        // an existing data set has a value it can accept. "<,>" and "x y" test characters that are
        // special in the file, and a space.
        for (const char *s : {"Zq7", "<,>", "A", "Goods", "GoodsUser", "x y"})
            c << QString::fromLatin1(s);
        break;
    case TkvxTypeKind::Class:
        // Reference candidates are every fixture component other than the subject that inherits
        // the property's class. Owned sub-objects get no candidates here; setSomething handles
        // them itself.
        if (prop->IsReference()) {
            for (TkvxComponent *o : fx.Everything())
                if (o != self && o->InheritsFrom(prop->Type->ClassType))
                    c << kvxObjectValue(o);
        }
        break;
    default:
        for (qint64 v : ordinalCandidates(prop->Type, current.toLongLong()))
            c << v;
        break;
    }
    return c;
}

// A whole sub-object taken as one value: string lists and pictures.
bool isWholeObject(const TkvxClassInfo *cls)
{
    return (cls->Flags & (cfStrings | cfWideStrings)) || cls->InheritsFrom(TkvxPicture::StaticClassInfo());
}

// Leaf paths of an object: its properties, sub-objects followed.
void collectPaths(const TkvxPersistent *obj, const QString &prefix, QStringList &paths)
{
    for (const TkvxPropInfo *p : obj->ClassInfo()->Props()) {
        const QString path = prefix + p->Name;
        if (p->Kind() == TkvxTypeKind::Class && !p->IsReference()) {
            // Owned sub-objects are followed into their properties, while string lists and
            // pictures stay single paths and are kept only if writable. A null sub-object adds
            // nothing. Reference properties are ordinary leaves.
            const TkvxPersistent *sub = kvxValueObject(p->Get(obj));
            if (sub && !isWholeObject(sub->ClassInfo()))
                collectPaths(sub, path + QLatin1Char('.'), paths);
            else if (sub && p->IsWritable())
                paths << path;
        } else if (p->IsWritable()) {
            paths << path;
        }
    }
}

QString describe(const QVariant &v)
{
    // Gives each value a text form used both for comparing and for messages: a component by its
    // name, a string list as its lines joined with '|', other objects by the byte count and
    // checksum of their binary data, doubles to 12 significant digits, and "(none)" for an invalid
    // value.
    if (TkvxPersistent *o = kvxValueObject(v)) {
        if (auto *c = kvxCast<TkvxComponent>(o))
            return c->Name();
        if (o->ClassInfo()->Flags & (cfStrings | cfWideStrings))
            return static_cast<TkvxStrings *>(o)->Lines().join(QLatin1Char('|'));
        QByteArray bytes;
        for (const TkvxBinaryDatum &d : o->DefineBinaryData())
            bytes += d.Bytes;
        return QStringLiteral("%1 bytes, crc %2").arg(bytes.size()).arg(qChecksum(bytes));
    }
    if (v.metaType().id() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 12);
    return v.isValid() ? v.toString() : QStringLiteral("(none)");
}

// Sets a value that differs from the current one and from the default;
// answers the value that stuck, or an invalid one when none did. With nth,
// the nth such value (enumerations and sets try every member).
QVariant setSomething(TkvxPersistent *obj, const QString &path, Fixture &fx, int nth = 0)
{
    const TkvxPropTarget t = kvxFindPropPath(obj, path);
    const QVariant current = t.Prop->Get(t.Object);
    if (t.Prop->Kind() == TkvxTypeKind::Class && !t.Prop->IsReference()) {
        const TkvxPersistent *sub = kvxValueObject(current);
        // Each text is offered as a plain or wide list, depending on the flag of the existing
        // list, and the first list the setter accepts is returned as read back.
        if (sub->ClassInfo()->Flags & (cfStrings | cfWideStrings)) {
            // Lists whose lines are numbers (guides, column positions) take only those.
            for (const QStringList &text : {QStringList{QStringLiteral("first line"), QStringLiteral("第二行")},
                                            QStringList{QStringLiteral("12.5"), QStringLiteral("40")}}) {
                TkvxStrings lines(text);
                TkvxWideStrings wide(text);
                TkvxStrings *given = (sub->ClassInfo()->Flags & cfWideStrings) ? &wide : &lines;
                if (kvxSetPropValue(obj, path, kvxObjectValue(given)))
                    return t.Prop->Get(t.Object);
            }
            return QVariant();
        }
        // Any other owned object is set to a 6 by 4 red picture.
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        TkvxPicture picture;
        picture.SetImage(image);
        return kvxSetPropValue(obj, path, kvxObjectValue(&picture)) ? t.Prop->Get(t.Object) : QVariant();
    }
    for (const QVariant &v : candidates(t.Prop, current, fx, t.Object)) {
        // A candidate equal to the default is skipped before it is set. After setting, the value
        // read back is compared with the default again through describe, because a setter may
        // accept a value but store the default.
        if (t.Prop->Default.isValid() && v == t.Prop->Default)
            continue;
        if (!kvxSetPropValue(obj, path, v))
            continue;
        const QVariant now = t.Prop->Get(t.Object);
        // nth is counted down only after the default check passes, thanks to short-circuiting, so
        // with nth = 2 the third value that differs from the default is returned.
        if ((!t.Prop->Default.isValid() || describe(now) != describe(t.Prop->Default)) && nth-- == 0)
            return now;
    }
    return QVariant();
}

TkvxPersistent *counterpart(Fixture &loaded, TkvxPersistent *subject)
{
    if (kvxCast<TkvxReport>(subject))
        return &loaded.report;
    // Components are looked up by name; Make named the subject "Subject" for this.
    return loaded.report.FindObject(static_cast<TkvxComponent *>(subject)->Name());
}

bool sameValue(const TkvxPropInfo *prop, const QVariant &a, const QVariant &b)
{
    if (prop->Kind() == TkvxTypeKind::Float)
        return std::fabs(a.toDouble() - b.toDouble()) <= 1e-9 * std::max(1.0, std::fabs(a.toDouble()));
    return describe(a) == describe(b);
}

TEST(PropRoundTrip, EveryWritablePropertyOfEveryClassSurvivesTheFile)
{
    kvxRegisterReportClasses();
    int checked = 0;
    QSet<QString> exemptionsUsed;
    for (const TkvxClassInfo *cls : kvxRegisteredClasses()) {
        // Report classes only: other tests of this program register their own.
        if (!cls->Create || !cls->Name.startsWith(QLatin1String("Tkvx")))
            continue;
        Fixture probe(true);
        TkvxPersistent *probed = probe.Make(cls);
        QStringList paths;
        collectPaths(probed, QString(), paths);
        for (const QString &path : paths) {
            const std::string where = cls->Name.toStdString() + "." + path.toStdString();
            if (const char *why = exemption(cls, path, kvxFindPropPath(probed, path))) {
                exemptionsUsed.insert(QString::fromLatin1(why));
                continue;
            }
            const TkvxTypeKind kind = kvxFindPropPath(probed, path).Prop->Kind();
            const bool everyMember = kind == TkvxTypeKind::Enumeration || kind == TkvxTypeKind::Set;
            // Enumerations and sets repeat with nth = 1, 2 and so on until setSomething finds no
            // further value. Other kinds stop after the first value. If nth 0 already fails, the
            // property is reported as never sticking.
            for (int nth = 0;; ++nth) {
                Fixture fx(true);
                TkvxPersistent *subject = fx.Make(cls);
                prepare(subject, path);
                const QVariant set = setSomething(subject, path, fx, nth);
                if (!set.isValid()) {
                    if (nth == 0)
                        ADD_FAILURE() << where << ": no value other than the default sticks";
                    break;
                }

                const QByteArray bytes = kvxSaveToBytes(&fx.report);
                Fixture fresh(false);
                kvxLoadFromBytes(&fresh.report, bytes);
                EXPECT_TRUE(fresh.report.Errors().IsEmpty()) << where << ": " << fresh.report.Errors().Text().toStdString();
                const TkvxPropTarget t = kvxFindPropPath(counterpart(fresh, subject), path);
                if (!t.Prop) {
                    ADD_FAILURE() << where << ": not found after loading";
                    break;
                }
                const QVariant back = t.Prop->Get(t.Object);
                EXPECT_TRUE(sameValue(t.Prop, set, back))
                    << where << ": set " << describe(set).toStdString() << ", loaded " << describe(back).toStdString()
                    << "\n" << bytes.toStdString();
                ++checked;
                if (!everyMember)
                    break;
            }
        }
    }
    // The lower count catches a registry or path collection that quietly checks almost nothing.
    EXPECT_GT(checked, 500);
    // Every exemption must be used at least once, so an entry that nothing needs any more fails
    // the test.
    for (const Exempt &e : exempt)
        EXPECT_TRUE(exemptionsUsed.contains(QString::fromLatin1(e.reason))) << "nothing needs: " << e.reason;
}

QMetaType valueForm(TkvxTypeKind kind)
{
    switch (kind) {
    case TkvxTypeKind::Float:
        return QMetaType::fromType<double>();
    case TkvxTypeKind::String:
        return QMetaType::fromType<QString>();
    case TkvxTypeKind::Variant:
        // Variant values have no fixed type; an empty QMetaType stands for that, and
        // checkValueForms skips Variant properties.
        return QMetaType();
    case TkvxTypeKind::Class:
        return QMetaType::fromType<TkvxPersistent *>();
    default:
        return QMetaType::fromType<qint64>();
    }
}

void checkValueForms(const TkvxPersistent *obj, const std::string &where)
{
    for (const TkvxPropInfo *p : obj->ClassInfo()->Props()) {
        const std::string at = where + "." + p->Name.toStdString();
        const QVariant v = p->Get(obj);
        if (p->Kind() == TkvxTypeKind::Variant)
            continue;
        // The getter's QVariant must hold exactly the kind's type; for example, every ordinal kind
        // gives qint64, not int or bool.
        EXPECT_EQ(v.metaType(), valueForm(p->Kind())) << at;
        if (p->GetRaw) {
            // The writer's direct reader gives the same value as the getter.
            TkvxRawValue raw;
            p->GetRaw(obj, raw);
            switch (p->Kind()) {
            case TkvxTypeKind::Float:
                EXPECT_EQ(raw.Float, v.toDouble()) << at << " (raw)";
                break;
            case TkvxTypeKind::String:
                EXPECT_EQ(raw.String, v.toString()) << at << " (raw)";
                break;
            case TkvxTypeKind::Class:
                EXPECT_EQ(raw.Object, kvxValueObject(v)) << at << " (raw)";
                break;
            default:
                EXPECT_EQ(raw.Ordinal, v.toLongLong()) << at << " (raw)";
                break;
            }
        }
        if (p->Default.isValid()) {
            EXPECT_EQ(p->Default.metaType(), valueForm(p->Kind())) << at << " (default)";
        }
        // Checks recurse into owned sub-objects but not into references, which belong to other
        // objects.
        if (p->Kind() == TkvxTypeKind::Class && !p->IsReference() && kvxValueObject(v))
            checkValueForms(kvxValueObject(v), at);
    }
}

// Getters and defaults give each kind's value form exactly, and the direct
// readers the same values: the file writer reads them in place.
TEST(PropRoundTrip, EveryGetterGivesItsKindsValueForm)
{
    kvxRegisterReportClasses();
    for (const TkvxClassInfo *cls : kvxRegisteredClasses()) {
        if (!cls->Create || !cls->Name.startsWith(QLatin1String("Tkvx")))
            continue;
        Fixture fx(true);
        checkValueForms(fx.Make(cls), cls->Name.toStdString());
    }
}

// The table's own check: a setter that drops its argument must not pass.
TEST(PropRoundTrip, ASetterThatIgnoresItsArgumentIsFound)
{
    Fixture fx(true);
    TkvxPersistent *memo = fx.Make(TkvxMemoView::StaticClassInfo());
    // A copy of GapX whose setter does nothing. The one-property class below is derived from the
    // memo's class, and DeafMemo reports it, so kvxFindPropPath finds the copy under the same
    // path.
    TkvxPropInfo deaf = *kvxFindPropPath(memo, u"GapX").Prop;
    deaf.Set = [](TkvxPersistent *, const QVariant &) {};
    const TkvxClassInfo cls(QStringLiteral("TDeafMemo"), TkvxMemoView::StaticClassInfo(), {deaf});
    struct DeafMemo : TkvxMemoView {
        const TkvxClassInfo *Info;
        DeafMemo(TkvxComponent *owner, const TkvxClassInfo *info) : TkvxMemoView(owner), Info(info) {}
        const TkvxClassInfo *ClassInfo() const override { return Info; }
    };
    DeafMemo deafMemo(fx.band, &cls);
    // Whatever kvxSetPropValue answers, the getter never leaves its starting value, so no
    // candidate counts as set; the real memo shows the same search does succeed.
    EXPECT_FALSE(setSomething(&deafMemo, QStringLiteral("GapX"), fx).isValid());
    EXPECT_TRUE(setSomething(memo, QStringLiteral("GapX"), fx).isValid());
}

} // namespace

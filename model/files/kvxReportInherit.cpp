/*
 * Gives a report a parent template and re-bases an existing report on one. A parent is read into
 * the report itself, a copy of the result is kept for FindAncestor, and everything read is flagged
 * as inherited. A depth counter on the report stops parent chains deeper than 16. CopyTreeInto
 * makes copies by writing the tree to memory with TkvxXMLSerializer and reading it back.
 * InheritFromTemplate loads the template over the report and then re-creates the report's own
 * objects, variables, styles, script and data sets from a copy taken first, settling name clashes
 * and restoring that copy on cancel.
 */
#include "model/report/kvxReport.h"
#include "format/kvxMessages.h"

#include "model/files/kvxXMLSerializer.h"
#include "model/report/kvxDataSet.h"
#include "model/report/kvxPage.h"
#include "model/files/kvxReportIO.h"
#include "model/values/kvxStrings.h"
#include "model/look/kvxStyles.h"
#include "model/report/kvxVariables.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {
// Nested parent templates deeper than this are a cycle (a template that
// inherits from itself through others).
constexpr int kMaxParentDepth = 16;

// Only backslashes become slashes, so that Qt's path functions split names written with
// backslashes into folders. Nothing else in the name changes.
QString normalized(const QString &name)
{
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return n;
}
}

// Looks a name up in the parent copy kept by LoadParentReport. Returns null when no parent is
// loaded or the name is empty.
TkvxComponent *TkvxReport::FindAncestor(const QString &name) const
{
    if (!m_parentReportObject || name.isEmpty())
        return nullptr;
    return m_parentReportObject->FindObject(name);
}

QString TkvxReport::ResolveTemplateName(const QString &templateName) const
{
    const QString name = normalized(templateName);
    if (QDir::isAbsolutePath(name))
        return name;
    if (!m_fileName.isEmpty()) {
        const QString beside = QFileInfo(m_fileName).absoluteDir().filePath(name);
        if (QFileInfo::exists(beside))
            return QDir::cleanPath(beside);
    }
    return QDir::cleanPath(QDir(GetApplicationFolder()).filePath(name));
}

// Raising the target's depth to the limit makes any LoadParentReport on it during the read stop at
// the depth check instead of reading a file. That check adds a circular-parent message to the
// target's errors. The depth is set back to 0 afterwards.
void TkvxReport::CopyTreeInto(TkvxReport *target)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    TkvxXMLSerializer writer(&buffer);
    writer.HandleNestedProperties = true;
    writer.Owner = this;
    writer.WriteRootComponent(this, true, nullptr, true);
    buffer.seek(0);
    TkvxXMLSerializer reader(&buffer);
    reader.HandleNestedProperties = true;
    reader.Owner = target;
    target->m_parentLoadDepth = kMaxParentDepth;   // the copy loads no parent of its own
    reader.ReadRootComponent(target);
    target->m_parentLoadDepth = 0;
}

// The old parent copy is dropped before anything else. An empty name leaves the report with no
// parent; any other name is loaded at once.
void TkvxReport::SetParentReport(const QString &value)
{
    m_parentReportObject.reset();
    m_parentReport = value;
    if (value.isEmpty())
        return;
    LoadParentReport(value);
}

void TkvxReport::LoadParentReport(const QString &templateName)
{
    // The depth counts loads nested on this report. At 16 the chain is taken as a cycle, an error
    // is recorded, and nothing is read.
    if (m_parentLoadDepth >= kMaxParentDepth) {
        m_errors.Add(kvxMessage("xrCircularParent", "Circular parent report reference: %1", {templateName}));
        return;
    }
    ++m_parentLoadDepth;
    // The guard lowers the depth again on every way out, returns and exceptions alike, so the next
    // load starts from the right count.
    struct Depth {
        int &d;
        ~Depth() { --d; }
    } depth{m_parentLoadDepth};

    // The parent's objects and values come first; the inheriting template's
    // own attributes and elements are read over them.
    bool loaded = false;
    // When a handler is set, it does the whole read and answers whether it loaded. Otherwise the
    // resolved file is read over a cleared tree, and the serializer's messages join the report's
    // errors.
    if (OnLoadTemplate) {
        loaded = OnLoadTemplate(this, templateName);
    } else {
        QFile file(ResolveTemplateName(templateName));
        if (file.open(QIODevice::ReadOnly)) {
            TkvxXMLSerializer serializer(&file);
            serializer.HandleNestedProperties = true;
            serializer.Owner = this;
            // The tree is cleared only after the file has opened, so an unreadable parent leaves
            // the report's objects in place.
            TkvxComponent::Clear();
            serializer.ReadRootComponent(this);
            m_errors.AddStrings(serializer.Errors);
            loaded = true;
        } else {
            m_errors.Add(kvxMessage("xrCantOpenFile", "Cannot open file \"%1\". %2", {templateName, file.errorString()}));
        }
    }
    // After a failed load nothing is flagged as inherited, and m_parentReportObject stays as it
    // was.
    if (!loaded)
        return;

    // A copy of what came from the parent, for writing only the differences.
    auto copy = std::make_unique<TkvxReport>();
    // The copy is taken before the flags are set, so it holds the parent's tree as read. After
    // that, every current object, variable and style is marked as inherited.
    CopyTreeInto(copy.get());
    for (TkvxComponent *c : AllObjects())
        c->SetComponentState(csAncestor, true);
    for (int i = 0; i < Variables()->Count(); ++i)
        Variables()->Items(i)->SetIsInherited(true);
    for (int i = 0; i < Styles()->Count(); ++i)
        Styles()->Items(i)->SetIsInherited(true);
    // The copy is stored last, so FindAncestor finds a parent only after a load that got this far.
    m_parentReportObject = std::move(copy);
}

// mode 0 asks about a name clash the first time one occurs, and that answer then holds for the
// rest. Mode 1 deletes clashing items. Any other value renames them.
void TkvxReport::InheritFromTemplate(const QString &templateName, int mode)
{
    // Only names starting with a dot or a slash are made absolute before the comparison.
    // Inheriting from the report's own file then does nothing.
    auto expand = [](const QString &n) {
        const QString s = normalized(n);
        return (s.startsWith(QLatin1Char('.')) || s.startsWith(QLatin1Char('/'))) ? QFileInfo(s).absoluteFilePath() : s;
    };
    if (expand(templateName) == expand(m_fileName))
        return;

    // Keep the report as it is, to merge it back and to restore on cancel.
    TkvxReport copy;
    // The copy is the report as it stands before the template loads over it. Its objects are
    // re-created from it afterwards, and restore puts it back whole when the user cancels.
    CopyTreeInto(&copy);
    auto restore = [&] {
        Clear();
        AssignAll(&copy, true);
    };

    // The parent is stored relative to the report's folder, or to the current folder for an
    // unsaved report, with backslashes. Example: /t/base/a.kv3 for a report at /t/r/x.kv3 is
    // stored as ..\base\a.kv3.
    const QString folder = m_fileName.isEmpty() ? QDir::currentPath() : QFileInfo(m_fileName).absolutePath();
    QString relative = QDir(folder).relativeFilePath(QFileInfo(templateName).absoluteFilePath());
    relative.replace(QLatin1Char('/'), QLatin1Char('\\'));
    SetParentReport(relative);

    bool deleteDuplicates = mode == 1;
    bool decided = mode != 0;
    // decide returns false only when the user cancels. With no asker installed, the answer is to
    // rename.
    auto decide = [&]() -> bool {
        if (!decided) {
            std::optional<bool> answer = kvxInheritAsker() ? kvxInheritAsker()() : std::optional<bool>(false);
            if (!answer)
                return false;
            deleteDuplicates = *answer;
            decided = true;
        }
        return true;
    };

    // The report's own objects, in tree order, into the places of the same
    // names; containers the template already has are merged.
    QHash<const TkvxComponent *, TkvxComponent *> placed;
    // placed maps each object of the copy to its counterpart in this report. The copy's root maps
    // to the report itself, so top-level objects find their parent.
    placed.insert(&copy, this);
    // The names taken so far, kept as objects are made, so that every object
    // is placed without a walk of the report.
    QHash<QString, TkvxComponent *> taken;
    // Names are compared case-folded. When two objects share a folded name, the first in
    // AllObjects order keeps the entry.
    for (TkvxComponent *c : AllObjects())
        if (!c->Name().isEmpty() && !taken.contains(c->Name().toCaseFolded()))
            taken.insert(c->Name().toCaseFolded(), c);
    // The list is copied before the loop, which adds objects to this report. An object whose
    // container was not placed finds no parent and is skipped together with everything under it.
    for (TkvxComponent *own : QList<TkvxComponent *>(copy.AllObjects())) {
        TkvxComponent *parent = placed.value(own->Parent(), nullptr);
        if (!parent)
            continue;   // its container was dropped
        TkvxComponent *existing = own->Name().isEmpty() ? nullptr : taken.value(own->Name().toCaseFolded());
        // A same-named container of the same class is reused rather than duplicated, and the
        // report's own children go into it.
        if (existing && existing->ClassInfo() == own->ClassInfo() && existing->IsAcceptControls()) {
            placed.insert(own, existing);
            continue;
        }
        // Any other clash goes by the decision. Cancel restores the report as it was. Delete skips
        // the object and, because it is never placed, its children too. Rename makes it under a
        // fresh unique name.
        if (existing) {
            if (!decide()) {
                restore();
                return;
            }
            if (deleteDuplicates)
                continue;
        }
        // A class with no factory, or a factory that returns null, drops the object and so its
        // children.
        TkvxComponent *made = own->ClassInfo()->Create ? own->ClassInfo()->Create(parent) : nullptr;
        if (!made)
            continue;
        made->Assign(own);
        if (existing)
            made->CreateUniqueName();
        else
            made->SetName(own->Name());
        // New names are recorded at once, so a later object of the copy with the same name clashes
        // with this one.
        if (!made->Name().isEmpty())
            taken.insert(made->Name().toCaseFolded(), made);
        placed.insert(own, made);
    }

    // Adds every variable or style of the copy. A clash is decided as for objects, and renaming
    // appends _renamed, so Total becomes Total_renamed.
    auto mergeNamed = [&](auto *target, auto *source, auto find) -> bool {
        for (int i = 0; i < source->Count(); ++i) {
            auto *item = source->Items(i);
            QString name = item->Name();
            if (find(target, name)) {
                if (!decide())
                    return false;
                if (deleteDuplicates)
                    continue;
                name += QStringLiteral("_renamed");
            }
            auto *made = target->Add();
            made->CopyFrom(item);
            made->SetName(name);
        }
        return true;
    };
    // Variables are merged before styles. A cancel in either restores the whole report, including
    // objects already placed.
    if (!mergeNamed(Variables(), copy.Variables(), [](TkvxVariables *v, const QString &n) { return v->Find(n) != nullptr; })
        || !mergeNamed(Styles(), copy.Styles(), [](TkvxStyles *s, const QString &n) { return s->Find(n) != nullptr; })) {
        restore();
        return;
    }

    // The report's script follows the template's, commented out.
    QString open = QStringLiteral("{"), close = QStringLiteral("}");
    const QString language = copy.ScriptLanguage();
    if (language.compare(QLatin1String("C++Script"), Qt::CaseInsensitive) == 0
        || language.compare(QLatin1String("JScript"), Qt::CaseInsensitive) == 0) {
        open = QStringLiteral("/*");
        close = QStringLiteral("*/");
    } else if (language.compare(QLatin1String("BasicScript"), Qt::CaseInsensitive) == 0) {
        open = close = QStringLiteral("/\\");
    }
    QStringList script = ScriptText()->Lines();
    script << QStringLiteral("**********Script from parent report**********") << open;
    script << copy.ScriptText()->Lines();
    script << close;
    ScriptText()->SetLines(script);

    // Data sets the report used and the template lacks are added back by name, each bound to
    // whatever GetDataSet finds for that name.
    for (int i = 0; i < copy.DataSets()->Count(); ++i) {
        const QString name = copy.DataSets()->Items(i)->DataSetName();
        if (!DataSets()->Find(name)) {
            TkvxDataSetItem *item = DataSets()->Add();
            item->SetDataSetName(name);
            item->SetDataSet(GetDataSet(nullptr, name));
        }
    }
}

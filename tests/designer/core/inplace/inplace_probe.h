/*
 * A test in-place editor, ProbeEditor. Its mouse, drag, draw and UI overrides append "Name:event"
 * to a log shared by the editors of one test, record OffsetX, and return the configured `handles`.
 * Copy and paste overrides log the numeric copy-or-paste type, and group copy and paste log before
 * running the base implementation. Counters record calls to GetActiveRect, EditInPlaceDone and
 * ComponentGone. probeClass supplies three fixed editor classes, A, B and C, whose factory makes
 * ProbeEditors, and probe fetches a manager's editor by index as a ProbeEditor.
 */
#pragma once

#include "designer/core/inplace/kvxEditorsList.h"
#include "designer/core/inplace/kvxEditorsManager.h"
#include "designer/core/inplace/kvxInPlaceEditor.h"
#include "designer/core/inplace/kvxInPlaceEditorClasses.h"

#include <QIODevice>
#include <QStringList>

// An in-place editor for tests: answers as told and writes what reaches it
// into a log shared by the editors of one test, prefixed with its name.
class ProbeEditor : public TkvxInPlaceEditor
{
public:
    ProbeEditor(const TkvxInPlaceEditorClass *cls, QObject *owner) : TkvxInPlaceEditor(cls, owner) {}

    // Shared across a test's editors so the order of events between editors can be checked; null
    // means nothing is logged.
    QStringList *log = nullptr;
    // The value every interactive handler returns, telling the caller whether this editor took the
    // event.
    bool handles = false;
    bool accepts = false;
    bool pasteAvailable = false;
    QRect active{0, 0, 0, 0};
    TkvxCopyPasteType defaultType = cptDefault;
    // -1 until the first event arrives, then the OffsetX seen at the last one.
    double seenOffsetX = -1;
    int rectAsked = 0;
    int done = 0;
    int goneCalls = 0;
    bool finishWhenGone = false;

    // "?" when the editor has no class, so log entries still carry a prefix.
    QString name() const { return ClassRef() ? ClassRef()->Name : QStringLiteral("?"); }
    void note(const QString &what) const
    {
        if (log)
            log->append(name() + QLatin1Char(':') + what);
    }
    bool answer(const char *what)
    {
        // Recorded at event time so a test can check the offset the manager set before
        // dispatching.
        seenOffsetX = OffsetX();
        note(QLatin1String(what));
        return handles;
    }
    // Gives tests access to the protected SetLocked.
    void Lock(bool value) { SetLocked(value); }

    QRect GetActiveRect() override
    {
        ++rectAsked;
        return active;
    }
    bool EditInPlaceDone() override
    {
        ++done;
        // Counts the call and always returns false.
        return false;
    }
    bool DoMouseDown(double, double, TkvxMouseButton, TkvxShiftState, TkvxInteractiveEventsParams &) override
    {
        return answer("down");
    }
    bool DoMouseMove(double, double, TkvxShiftState, TkvxInteractiveEventsParams &) override { return answer("move"); }
    bool DoMouseUp(double, double, TkvxMouseButton, TkvxShiftState, TkvxInteractiveEventsParams &) override
    {
        return answer("up");
    }
    bool DoMouseWheel(TkvxShiftState, int, double, double, TkvxInteractiveEventsParams &) override
    {
        return answer("wheel");
    }
    bool DoCustomDragOver(QObject *, double, double, TkvxDragState, bool &accept, TkvxInteractiveEventsParams &) override
    {
        // Sets the out flag before answering, so the drag's acceptance and the handled result are
        // configured independently.
        accept = accepts;
        return answer("dragover");
    }
    bool DoCustomDragDrop(QObject *, double, double, TkvxInteractiveEventsParams &) override
    {
        return answer("dragdrop");
    }
    void DrawCustomEditor(QPainter *, const QRect &) override { answer("draw"); }
    void InitializeUI(TkvxInteractiveEventsParams &) override { answer("init"); }
    void FinalizeUI(TkvxInteractiveEventsParams &) override { answer("final"); }
    void CopyGoupContent(TkvxComponent *source, TkvxInteractiveEventsParams &params, QIODevice *buffer,
                         TkvxCopyPasteType copyAs) override
    {
        note(QStringLiteral("group"));
        // Logs, then defers to the base implementation so its group handling still runs.
        TkvxInPlaceEditor::CopyGoupContent(source, params, buffer, copyAs);
    }
    void PasteGoupContent(TkvxComponent *target, TkvxInteractiveEventsParams &params, QIODevice *buffer,
                          TkvxCopyPasteType pasteAs) override
    {
        note(QStringLiteral("group"));
        TkvxInPlaceEditor::PasteGoupContent(target, params, buffer, pasteAs);
    }
    void CopyContent(TkvxComponent *, TkvxInteractiveEventsParams &, QIODevice *buffer, TkvxCopyPasteType copyAs) override
    {
        note(QStringLiteral("copy%1").arg(int(copyAs)));
        // Writes its class name, so a test can tell which editor filled the buffer; a null buffer
        // is skipped.
        if (buffer)
            buffer->write(name().toLatin1());
    }
    void PasteContent(TkvxComponent *, TkvxInteractiveEventsParams &, QIODevice *, TkvxCopyPasteType pasteAs) override
    {
        note(QStringLiteral("paste%1").arg(int(pasteAs)));
    }
    bool IsPasteAvailable(TkvxComponent *, TkvxInteractiveEventsParams &, TkvxCopyPasteType) override
    {
        note(QStringLiteral("available"));
        return pasteAvailable;
    }
    TkvxCopyPasteType DefaultContentType() override { return defaultType; }

protected:
    void ComponentGone() override
    {
        ++goneCalls;
        // Lets a test see an editor finishing itself from inside the component-gone notification.
        if (finishWhenGone)
            DoFinishInPlace(nullptr, true, false);
    }
};

// Three editor classes making probes, named "A", "B" and "C".
inline const TkvxInPlaceEditorClass *probeClass(int index)
{
    // A captureless lambda, so one factory serves all three classes.
    static const auto make = [](const TkvxInPlaceEditorClass *cls, QObject *owner) -> TkvxInPlaceEditor * {
        return new ProbeEditor(cls, owner);
    };
    // Function-local static: the three class objects live for the whole program, so their
    // addresses stay fixed across tests.
    static const TkvxInPlaceEditorClass classes[] = {
        {QStringLiteral("A"), make},
        {QStringLiteral("B"), make},
        {QStringLiteral("C"), make},
    };
    // The index must be 0, 1 or 2.
    return &classes[index];
}

inline ProbeEditor *probe(TkvxComponentEditorsManager *manager, int index)
{
    // An unchecked downcast, valid only when the editor at that index was made by a probeClass
    // factory.
    return static_cast<ProbeEditor *>(manager->Editors(index));
}

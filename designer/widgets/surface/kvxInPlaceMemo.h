#pragma once

#include "designer/core/inplace/kvxInPlaceEditor.h"

#include <QPointer>

class QPlainTextEdit;
class TkvxComponentEditorsList;

// Types an object's text in an edit box laid over it on the surface. The box
// is made hidden on the first edit, shown while an edit runs and hidden
// between edits. Leaving the box or Ctrl+Enter keeps the typing; Esc drops it.
// Only a text that was typed in is written back: an untouched one stays as it
// was, line ends and all.
class TkvxInPlaceMemoEditorBase : public TkvxInPlaceEditor
{
public:
    TkvxInPlaceMemoEditorBase(const TkvxInPlaceEditorClass *classRef, QObject *owner);
    // Drops a running edit: nothing is written while the surface goes.
    ~TkvxInPlaceMemoEditorBase() override;

    bool HasCustomEditor() override { return true; }
    // Lays the box over the object (device rectangle of the page on the
    // owner), fills it and gives it the focus.
    void EditInPlace(QObject *parentControl, const QRect &rect) override;
    // Ends a running edit, keeping the typing; answers whether the last edit
    // changed the object.
    bool EditInPlaceDone() override;
    // The wheel belongs to the box while it is shown.
    bool DoMouseWheel(TkvxShiftState shift, int wheelDelta, double x, double y,
                      TkvxInteractiveEventsParams &params) override;
    void FinalizeUI(TkvxInteractiveEventsParams &params) override;

    // Ends a running edit without writing it: the object is about to go.
    void DiscardEdit();
    bool Editing() const;
    bool Edited() const { return m_edited; }
    QPlainTextEdit *InPlaceMemo() const;

protected:
    // In their fixed order: fill the box from the object, write the box to
    // the object, make the box.
    virtual void PrepareEditBox() = 0;
    virtual void WriteBack() = 0;
    virtual void CreateEditBox(QWidget *parent);
    void ComponentGone() override;

private:
    friend class TkvxInPlaceBoxFilter;
    void finish(bool keep);
    // Lays the box over the object as the owner shows it now.
    void placeBox(QObject *owner);

    QPointer<QPlainTextEdit> m_inPlaceMemo;
    QObject *m_filter = nullptr;
    bool m_edited = false;
    bool m_finishing = false;
};

// The box for text objects: their alignment, word wrap, font at the zoom and
// colour; the text without its last line break.
class TkvxInPlaceTextEditorBase : public TkvxInPlaceMemoEditorBase
{
public:
    using TkvxInPlaceMemoEditorBase::TkvxInPlaceMemoEditorBase;

protected:
    void PrepareEditBox() override;
    void WriteBack() override;

private:
    // The text the box was given, to tell a real change from line-end noise.
    QString m_shownText;
};

// The text object's in-place editor: a click with the text tool opens the
// box (in the preview, a click with Alt held). Objects that may not be
// modified or edited get no box.
class TkvxInPlaceMemoEditor : public TkvxInPlaceTextEditorBase
{
public:
    TkvxInPlaceMemoEditor(const TkvxInPlaceEditorClass *classRef, QObject *owner);
    static const TkvxInPlaceEditorClass *StaticEditorClass();

    bool DoMouseUp(double x, double y, TkvxMouseButton button, TkvxShiftState shift,
                   TkvxInteractiveEventsParams &params) override;
};

// Makes the registered text editor class make this editor; once per run,
// before a surface builds its editor list.
void kvxInstallInPlaceMemoEditor();
// Ends every running in-place text edit of a list without writing it.
void kvxDiscardInPlaceEdits(TkvxComponentEditorsList *editors);

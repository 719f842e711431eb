/*
 * Declares two workspace drags: moving a page guide, and the hand tool that pans the view. The
 * guide drag pairs a TkvxGuideDrag, which does the moving, with a geometry snapshot, which
 * supports undo on cancel and change detection on finish. The hand drag keeps only its press point
 * and never edits the page.
 */
#pragma once

#include "designer/core/surface/kvxGeometrySnapshot.h"
#include "designer/core/surface/kvxGuideDrag.h"
#include "designer/core/surface/kvxWorkspaceDrag.h"

// Dragging a page guide; the objects stuck to it move or stretch along.
class TkvxGuideMoveDrag : public TkvxWorkspaceDrag
{
public:
    TkvxGuideMoveDrag(TkvxDragContext &workspace, TkvxGuideHit guide, bool ctrl);
    TkvxDesignMode1 Kind() const override { return TkvxDesignMode1::dmMoveGuide; }
    bool Snapped() const override { return false; }
    void Track(const QPointF &device) override;
    bool Finish(const QPointF &device) override;
    void Cancel() override;

private:
    TkvxGuideDrag m_drag;
    // Captured in the constructor; Cancel restores from it and Finish compares against it.
    TkvxGeometrySnapshot m_snapshot;
};

// The hand tool: the view follows the pointer.
class TkvxHandDrag : public TkvxWorkspaceDrag
{
public:
    TkvxHandDrag(TkvxDragContext &workspace, const QPointF &start);
    TkvxDesignMode1 Kind() const override { return TkvxDesignMode1::dmNone; }
    bool Snapped() const override { return false; }
    // Track already scrolls the view itself, so the surface's auto-scrolling is turned off for
    // this drag.
    bool AutoScrolls() const override { return false; }
    void Track(const QPointF &device) override;
    // Panning changes nothing on the page, so there is never a change to report or undo.
    bool Finish(const QPointF &) override { return false; }
    void Cancel() override {}

private:
    // The press position in device pixels; each Track measures the pointer's offset from it.
    QPointF m_reference;
};

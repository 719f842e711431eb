#pragma once

#include <QtGlobal>

struct TkvxClassInfo;

// What the surface does with the mouse: select and edit, place an armed
// insertion, or place one armed by a drag from another window.
enum class TkvxDesignMode { dmSelect, dmInsert, dmDrag };

// The pending or running action of the surface.
enum class TkvxDesignMode1 {
    dmNone,
    dmMove,
    dmSize,
    dmSizeBand,
    dmScale,
    dmInplaceEdit,
    dmSelectionRect,
    dmInsertObject,
    dmInsertLine,
    dmMoveGuide,
    dmContainer,
};

// The sizing handle under the mouse: none, the four corners, the four edge
// middles, and the two ends of a diagonal line.
enum TkvxCursorType {
    ct0,    // none
    ct1,    // top-left
    ct2,    // bottom-right
    ct3,    // top-right
    ct4,    // bottom-left
    ct5,    // right middle
    ct6,    // left middle
    ct7,    // top middle
    ct8,    // bottom middle
    ct9,    // start of a diagonal line
    ct10,   // end of a diagonal line
};

// The object the designer is about to insert, placed and sized by the user.
struct TkvxInsertion {
    const TkvxClassInfo *ComponentClass = nullptr;
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    double OriginalWidth = 0;
    double OriginalHeight = 0;
    quint16 Flags = 0;   // the creation flags of the object (line or shape kind)
};

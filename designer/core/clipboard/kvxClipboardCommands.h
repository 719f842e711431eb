#pragma once

#include "designer/core/clipboard/kvxClipboardPaste.h"

class TkvxDesignDocument;

// Copy, Copy Content and Paste of the open template through the system
// clipboard: the selected objects as designer text (with a tag of this
// process, whose picture numbers mean nothing to another), or their content
// as text and pictures that other programs read too.
class TkvxClipboardCommands
{
public:
    explicit TkvxClipboardCommands(TkvxDesignDocument &document) : m_document(document) {}

    // The selected objects, or only their content where that is all that
    // can be copied; false when nothing went onto the clipboard.
    bool Copy();
    bool CopyContent();
    // Whether Paste has something to put onto the page shown: designer
    // text anywhere, other content only into objects that take it.
    bool PasteAvailable() const;
    // Whether the clipboard holds designer text (objects to paste).
    bool HoldsObjects() const;
    // Designer text becomes objects on the page, selected; the caller lets
    // them follow the mouse and records the change where they are put down.
    TkvxPasteResult PasteObjects();
    // Other content goes into the selected objects, as one gesture; answers
    // whether anything changed.
    bool PasteContent();

private:
    TkvxDesignDocument &m_document;
};

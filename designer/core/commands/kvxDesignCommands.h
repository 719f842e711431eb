#pragma once

#include "designer/core/commands/kvxFindReplace.h"
#include "designer/core/commands/kvxSelectCommands.h"
#include "designer/core/commands/kvxToolbarCommands.h"
#include "designer/core/document/kvxDesignerUnits.h"

#include <QList>
#include <QString>

#include <functional>

class TkvxBand;
class TkvxComponent;
class TkvxDesignDocument;
class TkvxDesignerWorkspace;
class TkvxReportPage;
class TkvxSampleFormat;
struct TkvxInsertion;

// The designer's commands on the open template, without any window: each is
// one gesture of the document (one undo step when it changed anything), and
// leaves the selection as the user expects to see it afterwards.
class TkvxDesignCommands
{
public:
    TkvxDesignCommands(TkvxDesignDocument &document, TkvxDesignerWorkspace &workspace, TkvxSampleFormat &sample);

    // A new object where the surface's insertion lies, selected. None when
    // inserting is barred, nothing is armed or the place is off the page.
    // Runs inside the caller's gesture when there is one.
    TkvxComponent *InsertObject(const TkvxInsertion &insertion);
    // A band of the band popup (by its tag), or a child band of the one
    // selected; inserted and selected.
    TkvxBand *InsertBand(int tag, TkvxDesignerUnits units);
    TkvxBand *AddChildBand(TkvxDesignerUnits units);
    // A report page with its defaults, appended; none when barred.
    TkvxReportPage *NewPage();

    bool SelectAll();
    bool SelectSameType(TkvxSameTypeScope scope);
    // Empty, or the message of a refusal.
    QString DeleteSelection();
    bool BringToFront();
    bool SendToBack();
    // A text or frame toolbar control, or a button of the alignment palette
    // (the view's size in design pixels stands in for a parent that is not a band).
    bool ApplyTool(const TkvxToolRequest &request);
    bool Align(TkvxAlignCommand command, double viewWidth, double viewHeight);
    // Find Next: shows each object found (selected) and replaces where the
    // user agrees; however many texts changed, one undo step.
    TkvxSearchRun FindNext(TkvxSearchState &state, const std::function<TkvxReplaceAnswer(TkvxComponent *)> &confirm);

private:
    TkvxDesignDocument &m_document;
    TkvxDesignerWorkspace &m_ws;
    TkvxSampleFormat &m_sample;
};

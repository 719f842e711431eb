#pragma once

#include "model/look/kvxFrame.h"
#include "model/tree/kvxTypes.h"

#include <QList>
#include <QString>

class TkvxFont;
class TkvxPersistent;
class TkvxSampleFormat;

// What one use of a text or frame toolbar control asks for.
struct TkvxToolRequest {
    int Tag = -1;                        // TkvxToolTag
    QString Text;                        // font name, font size, frame width
    bool Pressed = false;                // a toggle's new state
    TColor Color = 0;                    // font, fill or frame colour
    TkvxFrameStyle LineStyle = fsSolid;  // frame style
    int Angle = 0;                       // rotation
    QString StyleName;                   // style box: empty for none
    const TkvxFont *HeldFont = nullptr;  // the font dialog's choice
    double GridX = 1, GridY = 1;         // Fit to Grid
};

// Applies the request to every selected object that may be modified and
// has what the control changes. Text objects lose their style where their
// look changed and become the format painter's sample. Returns whether
// any object was processed (then the caller records one change).
bool kvxApplyToolRequest(const TkvxToolRequest &request, const QList<TkvxPersistent *> &selected,
                         TkvxSampleFormat &sample);

// Whether a text object formatted by this control leaves its style.
bool kvxToolTagDropsStyle(int tag);

// The alignment palette, with the first selected object as the reference.
enum TkvxAlignCommand {
    acAlignLefts,
    acAlignHorzCenters,
    acAlignRights,
    acAlignTops,
    acAlignVertCenters,
    acAlignBottoms,
    acSpaceHorz,
    acSpaceVert,
    acCenterHorz,
    acCenterVert,
    acSameWidth,
    acSameHeight,
};

// Applies an alignment command; surfaceWidth and surfaceHeight (design
// pixels) stand in for a parent that is not a band when centring. Returns
// whether anything moved or changed size.
bool kvxApplyAlignCommand(TkvxAlignCommand command, const QList<TkvxPersistent *> &selected, double surfaceWidth,
                          double surfaceHeight);

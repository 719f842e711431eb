#pragma once

#include <QRect>

class QPainter;
class TkvxReportComponent;
struct TkvxSurfacePaintOptions;

// The marks the design surface adds to an object after painting it, and the
// device rectangles they cover (empty when the object has none).

// Objects with report-script event handlers: a small red wedge at the top-left.
bool kvxHasScriptEvents(const TkvxReportComponent &object);
QRect kvxEventMarkRect(const TkvxReportComponent &object, const TkvxSurfacePaintOptions &options);
void kvxPaintEventMark(QPainter *painter, const TkvxReportComponent &object, const TkvxSurfacePaintOptions &options);

// Objects that come from an ancestor report: the inherited picture at the top-left.
QRect kvxInheritedMarkRect(const TkvxReportComponent &object, const TkvxSurfacePaintOptions &options);
void kvxPaintInheritedMark(QPainter *painter, const TkvxReportComponent &object,
                           const TkvxSurfacePaintOptions &options);

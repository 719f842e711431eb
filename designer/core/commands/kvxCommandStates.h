#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class TkvxPage;
class TkvxPersistent;

// What the toolbars and commands of the designer depend on. The widget
// layer fills it from the form; restrictions come from the designer
// settings (kvxDesignerAllows).
struct TkvxCommandContext {
    // The selection in order; the first entry is "the object".
    QList<TkvxPersistent *> Selected;
    // The page shown; none while the code tab is shown.
    TkvxPage *Page = nullptr;
    int ReportPagesCount = 0;     // the data page included
    bool DotMatrixReport = false;
    bool ReportInherits = false;  // the report has a parent report
    bool Modified = false;
    int UndoCount = 0;            // snapshots in the undo buffer
    int RedoCount = 0;            // entries in the redo list
    bool CanPaste = false;        // the designer clipboard holds something to paste
    int ObjectsCount = 0;         // entries of the designer's Objects list
    // The first selected object has an editor dialog that may open for it
    // (not barred by its restrictions).
    bool HasEditor = false;
    QLocale Locale;               // its decimal separator writes the frame widths
};

// Which controls and commands are enabled (or visible, where named so).
struct TkvxCommandEnabling {
    bool FontName = false, FontSize = false, Bold = false, Italic = false, Underline = false, FontColor = false;
    bool FontDialog = false;
    bool AlignLeft = false, AlignCenter = false, AlignRight = false, AlignBlock = false;
    bool AlignTop = false, AlignMiddle = false, AlignBottom = false;
    bool Style = false, Highlight = false, Rotation = false;
    bool FrameTop = false, FrameBottom = false, FrameLeft = false, FrameRight = false;
    bool FrameAll = false, FrameNo = false, FrameEdit = false;
    bool FrameColor = false, FrameStyle = false, FrameWidth = false;
    bool FillColor = false, FillEdit = false;
    bool Undo = false, Redo = false, Cut = false, Copy = false, Paste = false;
    bool PageSettings = false, DeletePage = false, Save = false;
    bool Delete = false, FitToGrid = false, BringToFront = false, SendToBack = false;
    bool SelectAll = false, Edit = false, Group = false, Ungroup = false;
    bool ScaleBox = false, HandTool = false, ZoomTool = false, TextTool = false;
    bool TabOrderVisible = false;
    bool ResetToParentVisible = false, ResetToParentEnabled = false;
    bool SelectSameType = false;
    bool operator==(const TkvxCommandEnabling &) const = default;
};

// What the toolbar controls show: box texts and toggle states. A toggle of
// a disabled control is released.
struct TkvxToolbarValues {
    QString FontName;
    QString FontSize;
    // The style box's text: the style's name or the box's first entry.
    QString Style;
    QString FrameWidth;
    // The frame width box's list, written with the locale's separator.
    QStringList FrameWidths;
    bool Bold = false, Italic = false, Underline = false;
    bool AlignLeft = false, AlignCenter = false, AlignRight = false, AlignBlock = false;
    bool AlignTop = false, AlignMiddle = false, AlignBottom = false;
    bool FrameTop = false, FrameBottom = false, FrameLeft = false, FrameRight = false;
    bool FrameEdit = false;
    // On dot-matrix reports the font button opens the dot-matrix styles.
    bool FontButtonShowsDotMatrixStyles = false;
    // Status panel 2.
    QString Description;
};

struct TkvxCommandStates {
    TkvxCommandEnabling Enabled;
    TkvxToolbarValues Values;
};

// The states RefreshCommandStates gives the controls for this context.
TkvxCommandStates kvxCommandStates(const TkvxCommandContext &context);

// The entries of the frame width box: 0.1 to 10 with the locale's separator.
QStringList kvxFrameWidthItems(const QLocale &locale);

// Whether the object's class publishes the property ("Font", "Frame",
// "Color", "Fill"): the toolbars offer what the object's description has.
bool kvxHasProperty(const TkvxPersistent *object, const QString &name);

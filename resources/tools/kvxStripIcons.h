#pragma once

#include <QImage>

class TkvxIconPainter;

// Each draws the picture of one strip position on an olive 16 x 16 cell;
// positions nothing is drawn for stay olive.
void kvxDrawDesignerIcon(int index, TkvxIconPainter &painter);
void kvxDrawObjectIcon(int index, TkvxIconPainter &painter);
void kvxDrawPreviewIcon(int index, TkvxIconPainter &painter);
// Wizard pictures are 32 x 32 and drawn smoothly.
void kvxDrawWizardIcon(int index, QImage &cell);
// Mouse cursors: 32 x 32 with a transparent background.
QImage kvxDrawCursor(const char *name);

#pragma once

#include <QList>
#include <QString>

class TkvxBand;
class TkvxComponent;
class TkvxDataDragSource;
class TkvxPage;
class TkvxSampleFormat;

// Width of the text object a dragged field becomes: its display width in
// characters (10 when the data set cannot tell, at most 50), 8 design pixels
// each, rounded to whole grid steps and never less than one step.
double kvxDataFieldWidth(int displayWidth, double gridX);

// The name a text object made for a field starts from: only identifier
// characters (letters, digits, underscore; none above code 255), beginning
// with a letter or an underscore. "Memo" when fewer than two thirds of the
// characters are left, so that a name in another script does not become a
// stub of it.
QString kvxDataFieldObjectName(const QString &field);

// Where a drop puts its objects, design pixels: the insertion rectangle
// (the first object's place and every object's size) and the right edge of
// the printable area (0 or less: rows never wrap).
struct TkvxDataDropPlace {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    double RightEdge = 0;
};

// What a drop made: the text objects in the order made (a caption before
// its field), and the new data bands that kept objects.
struct TkvxDataDropResult {
    QList<TkvxComponent *> Objects;
    QList<TkvxBand *> Bands;
};

// Makes the text objects of a dropped data-tree selection on the page: a
// data band per dragged data set (a detail band for a data set with a
// master), then per field or plain name, left to right in rows that wrap at
// the right edge, a text object bound to the field (with the field tick) or
// holding "[name]" (a plain name), numbered 1, 2, ... in IndexTag, and with
// the caption tick a caption above it. Fields of a dragged data set go into
// its band at the top, aligned left. New objects take the format sample;
// new bands that got nothing are taken away again, the others grow to their
// objects. Only builds: selecting, stacking and recording are the caller's.
TkvxDataDropResult kvxBuildDataDrop(TkvxPage *page, const TkvxDataDragSource &source, const TkvxDataDropPlace &place,
                                    const TkvxSampleFormat *sample);

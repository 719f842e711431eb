#pragma once

#include <QList>
#include <QObject>
#include <QString>

class TkvxDataSet;

// One entry of a selection dragged out of the data tree: a whole data set
// (data set, no field), one field of a data set (both), or a plain name such
// as a variable or a function (neither).
struct TkvxDataDragItem {
    TkvxDataSet *DataSet = nullptr;
    QString Field;
    QString Name;
    // The field's display width in characters; 0 or less when the data set
    // cannot tell.
    int DisplayWidth = 0;
    // The data set is the detail of another: it gets a detail band.
    bool HasMaster = false;

    bool IsDataField() const { return DataSet && !Field.isEmpty(); }
    bool IsDataSet() const { return DataSet && Field.isEmpty(); }
    // What a text object made of the entry is named after, and what its
    // caption shows.
    QString Caption() const { return Field.isEmpty() ? Name : Field; }
};

// A selection of the data tree on its way to the design surface, with the
// tree's two ticks: insert the fields themselves, and insert a caption with
// each. In-place editors receive it as the drag source and may take it over.
class TkvxDataDragSource : public QObject
{
    Q_OBJECT
public:
    explicit TkvxDataDragSource(QObject *parent = nullptr) : QObject(parent) {}

    QList<TkvxDataDragItem> Items;
    bool FieldBox = true;
    bool CaptionBox = false;

    // Whether dropping makes any text object: a field asks for one only
    // with a tick, a plain name always; a data set alone gives a band that
    // stays empty.
    bool AsksForObjects() const
    {
        for (const TkvxDataDragItem &item : Items)
            if (!item.IsDataSet() && (!item.IsDataField() || FieldBox || CaptionBox))
                return true;
        return false;
    }
};

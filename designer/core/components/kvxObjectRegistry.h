#pragma once

#include "model/tree/kvxTypes.h"

#include <QImage>
#include <QList>
#include <QString>

struct TkvxClassInfo;

// The page kinds an insertable object is offered on.
enum TkvxObjectCategory { ctData, ctReport, ctDialog, ctDMP, ctNone };
using TkvxObjectCategories = TkvxSet<TkvxObjectCategory>;

// One entry of the objects the user can insert. An entry without a class
// names a category: a toolbar button whose popup lists the entries of that
// category.
struct TkvxObjectItem {
    const TkvxClassInfo *ClassRef = nullptr;
    QImage ButtonBmp;               // a picture of its own, or null
    int ButtonImageIndex = -1;      // into the object images; -1 for none
    QString ButtonHint;             // resource key of the hint; empty: the class's description
    QString CategoryName;
    quint16 Flags = 0;              // passed to DesignCreate when inserted
    TkvxObjectCategories Category;
};

// The insertable objects in registration order; the objects toolbar is made
// from it.
class TkvxObjectCollection
{
public:
    // Appends an entry, unless one of the same class and flags exists. The
    // class is also made known to the file reader. An entry with a class and
    // no categories gets them from its class: data sets ctData, everything
    // else ctReport.
    void RegisterObject1(const TkvxClassInfo *classRef, const QImage &buttonBmp, const QString &buttonHint,
                         const QString &categoryName, quint16 flags, int imageIndex,
                         TkvxObjectCategories category);
    void RegisterObject(const TkvxClassInfo *classRef, const QImage &buttonBmp, const QString &categoryName);
    // An entry without a class: the button of a category.
    void RegisterCategory(const QString &categoryName, const QImage &buttonBmp, const QString &buttonHint,
                          int imageIndex);
    // Removes every entry of the class.
    void Unregister(const TkvxClassInfo *classRef);

    int Count() const { return int(m_items.size()); }
    const TkvxObjectItem &GetObjectItem(int index) const { return m_items.at(index); }
    // The entry's picture in the object images. A picture of its own is
    // added to them on first use and keeps that place.
    int ButtonImageIndex(int index);
    void Clear() { m_items.clear(); }

private:
    QList<TkvxObjectItem> m_items;
};

// The process-wide registry, made on first use.
TkvxObjectCollection &kvxObjects();

// Fills kvxObjects() with this program's insertable objects: text, picture,
// subreport and system text, the Draw and Other categories, the lines and
// the shapes. Part of the start-up sequence; runs once per program.
void kvxRegisterObjectTools();

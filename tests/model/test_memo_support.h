#pragma once

// Shared by the tests of text objects, lines and shapes: class registration,
// attribute text and report round trips through a stream.

#include "testObjects.h"

#include "format/kvxXMLSerializer.h"
#include "model/kvxClassRegistry.h"
#include "model/kvxLineView.h"
#include "model/kvxMemoView.h"
#include "model/kvxReport.h"
#include "model/kvxShapeView.h"

#include <QBuffer>

inline void registerPrintItems()
{
    registerTestClasses();
    for (const TkvxClassInfo *c : {TkvxMemoView::StaticClassInfo(), TkvxSysMemoView::StaticClassInfo(),
                                   TkvxLineView::StaticClassInfo(), TkvxShapeView::StaticClassInfo()})
        kvxRegisterClass(c);
}

// The attributes the serializer writes for one object.
inline QString attrs(TkvxPersistent *obj)
{
    TkvxXMLSerializer s;
    return s.ObjToXML(obj);
}

inline QByteArray saveReport(TkvxReport &report)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    report.SaveToStream(&buffer);
    return buffer.data();
}

// Reads a document into the report; answers the load errors.
inline QStringList loadReport(TkvxReport &report, const QByteArray &xml)
{
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    report.Errors().Clear();
    report.LoadFromStream(&buffer);
    return report.Errors().List();
}

// A report with one container, where the objects under test are put.
struct TReportWithBox {
    TkvxReport Report;
    TTestBox *Box;
    TReportWithBox() : Box(new TTestBox(&Report)) { Box->SetName(QStringLiteral("Box1")); }

    template <typename T>
    T *Add(const char *name)
    {
        auto *obj = new T(Box);
        obj->SetName(QString::fromLatin1(name));
        return obj;
    }
    // Saves the report and reads it into `copy`; answers the load errors.
    QStringList CopyTo(TkvxReport &copy) { return loadReport(copy, saveReport(Report)); }
};

template <typename T>
T *findIn(TkvxReport &report, const char *name)
{
    return kvxCast<T>(report.FindObject(QString::fromLatin1(name)));
}

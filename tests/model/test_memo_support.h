#pragma once

// Shared by the tests of the print items, bands and pages: class registration,
// attribute text and report round trips through a stream.

#include "testObjects.h"

#include "model/files/kvxXMLSerializer.h"
#include "model/tree/kvxClassRegistry.h"
#include "model/objects/kvxLineView.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/objects/kvxShapeView.h"
#include "model/files/kvxStreamBytes.h"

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

// References are written by name relative to the object's report.
inline QString attributes(TkvxPersistent *obj)
{
    TkvxXMLSerializer s;
    if (auto *c = kvxCast<TkvxComponent>(obj))
        s.Owner = c->Report();
    return s.ObjToXML(obj);
}

inline QByteArray saveReport(TkvxReport &report)
{
    return kvxSaveToBytes(&report);
}

// Reads a document into the report; answers the load errors.
inline QStringList loadReport(TkvxReport &report, const QByteArray &xml)
{
    report.Errors().Clear();
    kvxLoadFromBytes(&report, xml);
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

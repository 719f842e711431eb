#pragma once

#include "drawing/objects/kvxPaint.h"
#include "model/tree/kvxRegistration.h"
#include "model/report/kvxReport.h"
#include "model/files/kvxStreamBytes.h"
#include "resources/kvxRes.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

// What the surface's widget tests need once per process: the fixed font
// files text is measured with, the drawing layer, the string tables and the
// report classes.
inline void kvxPrepareSurfaceTests()
{
    static const bool done = [] {
        for (const char *file : {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                                 "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"})
            EXPECT_GE(QFontDatabase::addApplicationFont(QString::fromLatin1(file)), 0) << file;
        kvxInstallDrawing();
        kvxLoadBuiltinStrings();
        kvxRegisterReportClasses();
        return true;
    }();
    (void)done;
}

// The template as its file would hold it, to see that something kept it.
inline QByteArray saved(TkvxReport &report)
{
    return kvxSaveToBytes(&report);
}

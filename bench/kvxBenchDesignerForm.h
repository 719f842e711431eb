#pragma once

// One designer form, shown, on the template of 1,000 text objects: what the
// in-process designer benchmarks measure against a full repaint of its page.

#include "designer/widgets/surface/kvxDesignSurface.h"
#include "designer/widgets/form/kvxDesignerForm.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxPage.h"
#include "model/report/kvxReport.h"

#include <QApplication>

#include <memory>

#include "kvxBenchSurfacePage.h"

namespace kvxbench {

struct DesignerOnThousandObjects {
    DesignerOnThousandObjects()
    {
        report.LoadFromFile(thousandObjectsFile());
        form = std::make_unique<TkvxDesignerForm>(&report);
        report.SetDesigner(form.get());
        form->resize(1000, 760);
        form->FormShow();
        form->show();
        QApplication::processEvents();
        for (TkvxComponent *c : form->Page()->AllObjects())
            if (kvxCast<TkvxMemoView>(c))
                memos.append(c);
    }
    TkvxReport report;
    std::unique_ptr<TkvxDesignerForm> form;
    QList<TkvxComponent *> memos;
};

// Made once per benchmark program and kept to its end.
inline DesignerOnThousandObjects &designerOnThousandObjects()
{
    static auto *f = new DesignerOnThousandObjects;
    return *f;
}

} // namespace kvxbench

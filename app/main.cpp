#include "app/Main.h"
#include "app/kvxStartup.h"
#include "designer/widgets/form/kvxDesignerForm.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    kvxInstallQtTranslation();
    kvxRunStartupRegistrations();
    kvxSetApplicationTitle();
    TfrmMain frmMain;
    frmMain.showMaximized();
    // Work left by a designer that did not close is offered first; when the
    // user takes it back, that is what the editor shows. Otherwise
    // "kvxdesigner FILE" opens that template at once, and without it the
    // editor starts with an empty report as always.
    TkvxDesignerForm *designer = frmMain.Designer();
    const bool restored = designer && designer->OfferRecovery();
    const QStringList arguments = QCoreApplication::arguments();
    if (!restored && arguments.size() > 1 && designer)
        designer->LoadFile(arguments.at(1));
    return app.exec();
}

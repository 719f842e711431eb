#include "app/Main.h"
#include "app/kvxStartup.h"
#include "designer/widgets/kvxDesignerForm.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    kvxInstallQtTranslation();
    kvxRunStartupRegistrations();
    kvxSetApplicationTitle();
    TfrmMain frmMain;
    frmMain.showMaximized();
    // "kvxdesigner FILE" opens that template at once; without it the
    // editor starts with an empty report as always.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && frmMain.Designer())
        frmMain.Designer()->LoadFile(arguments.at(1));
    return app.exec();
}

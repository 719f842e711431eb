#include "app/Main.h"
#include "app/kvxStartup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    kvxRunStartupRegistrations();
    kvxSetApplicationTitle();
    TfrmMain frmMain;
    frmMain.showMaximized();
    return app.exec();
}

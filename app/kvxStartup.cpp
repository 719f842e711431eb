#include "app/kvxStartup.h"

#include "resources/kvxCursors.h"
#include "app/kvxHelpViewer.h"
#include "app/kvxQtPrinters.h"
#include "drawing/objects/kvxPaint.h"
#include "resources/kvxRes.h"
#include "designer/core/components/kvxComponentEditorsRegistration.h"
#include "designer/core/components/kvxObjectRegistry.h"
#include "designer/core/properties/kvxPropRegistrations.h"
#include "designer/core/inplace/kvxStartupInPlaceEditors.h"
#include "designer/widgets/form/kvxDesignerForm.h"
#include "designer/widgets/dialogs/kvxIOTransportFileDialog.h"
#include "designer/widgets/dialogs/kvxPasswordDialog.h"
#include "designer/widgets/inspector/kvxPropDialogsInstall.h"
#include "model/tree/kvxRegistration.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Registrations run here rather than from static initialisers, whose order
// across files is not fixed: later steps look up what earlier ones added.
void kvxRunStartupRegistrations()
{
    kvxRegisterPropertyEditors();   // 1. Property editors.
    kvxRegisterInPlaceEditors();   // 2. In-place editors.
    kvxRegisterFileDialogTransport();   // 3. The file-dialog transport for opening and saving.
    kvxInstallDrawing();   // 4. The drawing layer with the shared text engine and its lock.
    kvxAddBuiltinStringTable(1);   // 5. General and dialog texts.
    // 6. The report model: object classes, default transport, global lists, cursors, script texts.
    kvxRegisterReportClasses();
    kvxLoadCursors();
    kvxResources().UpdateFSResources();
    kvxAddBuiltinStringTable(2);   // 7. Property descriptions for the object inspector.
    // 8. Object tools, component editors, layout property editors, hidden properties.
    kvxRegisterObjectTools();
    kvxRegisterComponentEditors();
    kvxRegisterHiddenProperties();
    kvxAddBuiltinStringTable(3);   // 9. Designer texts: menus, commands, hints, messages.
    kvxRegisterDesignerForm();   // 10. The designer form as the designer a report opens.

    // The platform services the model asks for: the printers, the password
    // question and the error boxes of a load, and the help viewer.
    kvxInstallQtPrinterLayer();
    kvxInstallReportDialogs();
    kvxInstallHelpViewer();
    kvxInstallPropertyDialogs();
}

QString kvxApplicationTitle()
{
    return QStringLiteral("打印模板编辑器");
}

// The display name is what the desktop shows for the program. Qt appends it
// to window captions that do not already end with it; the main window's
// caption does, so it stays exactly as stored.
void kvxSetApplicationTitle()
{
    QGuiApplication::setApplicationDisplayName(kvxApplicationTitle());
}

bool kvxInstallQtTranslation(const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    const QString where = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"), where)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

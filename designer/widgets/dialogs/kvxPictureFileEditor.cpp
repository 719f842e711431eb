/*
 * Lets the user pick an image file for a picture view, checks that its bytes are in a known
 * picture format, and only then loads them into the view through an in-memory stream.
 */
#include "designer/widgets/dialogs/kvxPictureFileEditor.h"

#include "designer/widgets/dialogs/kvxIOTransportFileDialog.h"
#include "designer/widgets/dialogs/kvxMessages.h"
#include "model/objects/kvxPicture.h"
#include "model/objects/kvxPictureView.h"
#include "resources/kvxRes.h"

#include <QBuffer>
#include <QFile>

bool kvxEditPictureFile(TkvxPictureView *view)
{
    if (!view)
        return false;
    TkvxFileDialogRequest request;
    request.Caption = kvxResources().Get(4000);
    request.Filters << kvxResources().Get(QStringLiteral("ftPictures"))
                           + QStringLiteral(" (*.png *.jpg *.jpeg *.bmp *.gif *.ico *.emf *.wmf)");
    const QString name = kvxRunFileDialog(request);
    if (name.isEmpty())
        return false;
    QFile file(name);
    // A file that cannot be opened leaves the bytes empty, and they still go through the format
    // check.
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // Loading bytes that are no picture would clear the old one: check first.
    if (TkvxPicture::RecognizeFormat(bytes) == gkNone) {
        kvxShowErrorMsg(kvxResources().Get(QStringLiteral("erInvalidImg")));
        return false;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // True only when the view's loader returns 0.
    return view->LoadPictureFromStream(&buffer) == 0;
}

// Picture data on arbitrary bytes: as a picture's stored datum and as a file
// loaded into a picture object, then decoded and measured.

#include "fuzz/kvxFuzzSupport.h"
#include "model/objects/kvxPicture.h"
#include "model/objects/kvxPictureView.h"

#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kvxFuzzInit(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = kvxFuzzBytes(data, size);
    (void)TkvxPicture::RecognizeFormat(bytes);

    TkvxPicture picture;
    if (picture.ReadBinaryDatum(QStringLiteral("Data"), bytes)) {
        (void)picture.Image();
        (void)picture.Size();
        // What was read is written back as it came, unless it was cut short.
        const QList<TkvxBinaryDatum> written = picture.DefineBinaryData();
        TkvxPicture back;
        if (written.size() != 1 || !back.ReadBinaryDatum(written.first().Name, written.first().Bytes))
            kvxFuzzFail("a picture's datum does not read back");
        if (back.Kind() != picture.Kind() || back.Bytes() != picture.Bytes())
            kvxFuzzFail("a picture's datum reads back different");
    }

    TkvxPictureView view;
    view.SetAutoSize(true);
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    if (view.LoadPictureFromStream(&file) == 0) {
        (void)view.Picture()->Image();
        (void)view.Picture()->Size();
    }
    return 0;
}

/*
 * Registers the stored properties of the four option groups a report carries and gives each enum
 * its stored names. Each StaticClassInfo builds its table once and lists, with defaults, only the
 * fields that go to files; fields left out are not stored. Clear in each group resets just the
 * fields it names, so the rest keep their values. Assign copies the engine and preview groups.
 * kvxNowAsDateTime supplies the day count used for the report's creation and change stamps.
 */
#include "model/report/kvxReportOptions.h"

#include "resources/kvxRes.h"
#include "model/objects/kvxPicture.h"

#include <QDateTime>

// Each name list matches the enum of the same name in the header, entry for entry and in the same
// order.
KVX_DEFINE_ENUM(TkvxSilentMode, "simMessageBoxes,simSilent,simReThrow")
KVX_DEFINE_ENUM(TkvxZoomMode, "zmDefault,zmWholePage,zmPageWidth,zmManyPages")
KVX_DEFINE_ENUM(TkvxPrintMode, "pmDefault,pmSplit,pmJoin,pmScale")
KVX_DEFINE_ENUM(TkvxPrintPages, "ppAll,ppOdd,ppEven")
KVX_DEFINE_ENUM(TkvxPreviewButton, "pbPrint,pbLoad,pbSave,pbExport,pbZoom,pbFind,pbOutline,pbPageSetup,pbTools,"
                                   "pbEdit,pbNavigator,pbExportQuick,pbNoClose,pbNoFullScreen,pbNoEmail,pbCopy,"
                                   "pbPaste,pbSelection,pbInplaceEdit")
KVX_DEFINE_SET(TkvxPreviewButtons, TkvxPreviewButton)
KVX_DEFINE_ENUM(TkvxDuplexMode, "dmNone,dmVertical,dmHorizontal,dmSimplex")

double kvxNowAsDateTime()
{
    // Takes the local date and time since the fixed epoch in milliseconds and divides by the
    // milliseconds in one day. For example, 36 hours after the epoch gives 1.5, where the fraction
    // is the time of day.
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    const QDateTime now = QDateTime::currentDateTime();
    return double(epoch.msecsTo(QDateTime(now.date(), now.time()))) / 86400000.0;
}

const TkvxClassInfo *TkvxEngineOptions::StaticClassInfo()
{
    using T = TkvxEngineOptions;
    using P = TkvxProps<T>;
    // SilentMode is a bool view of NewSilentMode, and both are listed. DestroyForms,
    // EnableThreadSafe and UseGlobalDataSetList are not listed, so they never reach a file.
    static const TkvxClassInfo info(QStringLiteral("TkvxEngineOptions"), TkvxPersistent::StaticClassInfo(), {
        P::Field("ConvertNulls", &T::ConvertNulls, true),
        P::Field("DoublePass", &T::DoublePass, false),
        P::Field("MaxMemSize", &T::MaxMemSize, 10).Hidden(),
        P::Field("PrintIfEmpty", &T::PrintIfEmpty, true).Hidden(),
        P::Prop("SilentMode", &T::SilentMode, &T::SetSilentMode, false).Hidden(),
        P::Field("NewSilentMode", &T::NewSilentMode, simMessageBoxes).Hidden(),
        P::Field("TempDir", &T::TempDir).Hidden(),
        P::Field("UseFileCache", &T::UseFileCache, false).Hidden(),
        P::Field("IgnoreDevByZero", &T::IgnoreDevByZero, false),
    });
    return &info;
}

// Resets only these three fields; MaxMemSize, NewSilentMode, TempDir and the others keep their
// values.
void TkvxEngineOptions::Clear()
{
    ConvertNulls = true;
    IgnoreDevByZero = false;
    DoublePass = false;
}

void TkvxEngineOptions::Assign(const TkvxEngineOptions &s)
{
    // Copies by the registered property table, so fields not listed in StaticClassInfo are not
    // copied by this call.
    kvxCopyProps(this, &s);
}

const TkvxClassInfo *TkvxPreviewOptions::StaticClassInfo()
{
    using T = TkvxPreviewOptions;
    using P = TkvxProps<T>;
    // RTLPreview is the one field left out here, which is why Assign copies it by hand.
    static const TkvxClassInfo info(QStringLiteral("TkvxPreviewOptions"), TkvxPersistent::StaticClassInfo(), {
        P::Field("AllowEdit", &T::AllowEdit, true).Hidden(),
        P::Field("AllowPreviewEdit", &T::AllowPreviewEdit, true).Hidden(),
        P::Field("Buttons", &T::Buttons).Hidden(),
        P::Field("DoubleBuffered", &T::DoubleBuffered, true).Hidden(),
        P::Field("Maximized", &T::Maximized, true).Hidden(),
        P::Field("MDIChild", &T::MDIChild, false).Hidden(),
        P::Field("Modal", &T::Modal, true).Hidden(),
        P::Field("OutlineExpand", &T::OutlineExpand, true),
        P::Field("OutlineVisible", &T::OutlineVisible, false),
        P::Field("OutlineWidth", &T::OutlineWidth, 120),
        P::Field("PagesInCache", &T::PagesInCache, 50),
        P::Field("ThumbnailVisible", &T::ThumbnailVisible, false),
        P::Field("ShowCaptions", &T::ShowCaptions, false).Hidden(),
        P::Field("Zoom", &T::Zoom).Hidden(),
        P::Field("ZoomMode", &T::ZoomMode, zmDefault).Hidden(),
        P::Field("PictureCacheInFile", &T::PictureCacheInFile, false),
    });
    return &info;
}

void TkvxPreviewOptions::Clear()
{
    // Resets only the outline, page cache and thumbnail fields. Buttons, zoom, window flags and
    // PictureCacheInFile keep their values.
    OutlineExpand = true;
    OutlineVisible = false;
    OutlineWidth = 120;
    PagesInCache = 50;
    ThumbnailVisible = false;
}

void TkvxPreviewOptions::Assign(const TkvxPreviewOptions &s)
{
    kvxCopyProps(this, &s);
    // Not written to files, yet part of the preview settings a load keeps.
    RTLPreview = s.RTLPreview;
}

const TkvxClassInfo *TkvxPrintOptions::StaticClassInfo()
{
    using T = TkvxPrintOptions;
    using P = TkvxProps<T>;
    // SwapPageSize is listed but marked NotStored. PagesOnSheet, OutputFile, Duplex and
    // SplicingLine are not listed at all, yet Clear resets them with the rest.
    static const TkvxClassInfo info(QStringLiteral("TkvxPrintOptions"), TkvxPersistent::StaticClassInfo(), {
        P::Field("Copies", &T::Copies, 1),
        P::Field("Collate", &T::Collate, true),
        P::Field("PageNumbers", &T::PageNumbers),
        P::Field("Printer", &T::Printer),
        P::Field("PrintMode", &T::PrintMode, pmDefault),
        P::Field("PrintOnSheet", &T::PrintOnSheet),
        P::Field("PrintPages", &T::PrintPages, ppAll),
        P::Field("Reverse", &T::Reverse, false),
        P::Field("ShowDialog", &T::ShowDialog, true),
        P::Field("SwapPageSize", &T::SwapPageSize).NotStored(),
    });
    return &info;
}

void TkvxPrintOptions::Clear()
{
    Copies = 1;
    Collate = true;
    PageNumbers.clear();
    // The printer name starts as the translated resource text prDefault. The report's
    // SelectPrinter applies it only if an installed printer has exactly that name.
    Printer = kvxResources().Get(QStringLiteral("prDefault"));
    PrintMode = pmDefault;
    PrintOnSheet = 0;
    PrintPages = ppAll;
    Reverse = false;
    ShowDialog = true;
    SwapPageSize = false;
    PagesOnSheet = 0;
    OutputFile.clear();
    Duplex = dmNone;
    SplicingLine = 3;
}

const TkvxClassInfo *TkvxReportOptions::StaticClassInfo()
{
    using T = TkvxReportOptions;
    using P = TkvxProps<T>;
    // The two dates are typed as date-time although held as day counts. Description and Picture
    // are stored as sub-objects owned by this group.
    static const TkvxClassInfo info(QStringLiteral("TkvxReportOptions"), TkvxPersistent::StaticClassInfo(), {
        P::Field("Author", &T::Author),
        P::Field("Compressed", &T::Compressed, false).Hidden(),
        P::Field("ConnectionName", &T::ConnectionName),
        P::Field("CreateDate", &T::CreateDate).OfType(kvxTypeDateTime()).Hidden(),
        P::Sub("Description", &T::Description),
        P::Field("InitString", &T::InitString),
        P::Field("Name", &T::Name),
        P::Field("LastChange", &T::LastChange).OfType(kvxTypeDateTime()).Hidden(),
        P::Field("Password", &T::Password).Hidden(),
        P::Sub("Picture", &T::Picture),
        P::Field("VersionBuild", &T::VersionBuild),
        P::Field("VersionMajor", &T::VersionMajor),
        P::Field("VersionMinor", &T::VersionMinor),
        P::Field("VersionRelease", &T::VersionRelease),
    });
    return &info;
}

TkvxReportOptions::TkvxReportOptions(TkvxReport *report)
    : m_report(report), m_description(std::make_unique<TkvxStrings>()), m_picture(std::make_unique<TkvxPicture>())
{
    // Both stamps start at the moment of construction, as day counts from kvxNowAsDateTime.
    CreateDate = LastChange = kvxNowAsDateTime();
}

TkvxReportOptions::~TkvxReportOptions() = default;

void TkvxReportOptions::Clear()
{
    // With Info set, the descriptive fields, password and picture survive a reset.
    if (!Info) {
        Author.clear();
        Compressed = false;
        ConnectionName.clear();
        m_description->Clear();
        InitString.clear();
        Name.clear();
        Password.clear();
        m_picture->Clear();
        VersionBuild.clear();
        VersionMajor.clear();
        VersionMinor.clear();
        VersionRelease.clear();
    }
    // These run in both cases: the previous password is dropped and both dates move to now.
    PrevPassword.clear();
    CreateDate = LastChange = kvxNowAsDateTime();
}

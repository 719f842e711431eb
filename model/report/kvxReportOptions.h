/*
 * Declares the option groups a report owns: engine, preview and print settings, plus the report's
 * descriptive options with their back pointer, description and picture. Public fields carry
 * defaults matching those registered in the .cpp. The enums are declared here so they can be
 * stored by name, and TkvxPreviewButtons is a set over TkvxPreviewButton.
 */
#pragma once

#include "model/tree/kvxPersistent.h"
#include "model/tree/kvxPropBuilder.h"
#include "model/values/kvxStrings.h"

#include <memory>

class TkvxPicture;
class TkvxReport;

enum TkvxSilentMode { simMessageBoxes, simSilent, simReThrow };
enum TkvxZoomMode { zmDefault, zmWholePage, zmPageWidth, zmManyPages };
enum TkvxPrintMode { pmDefault, pmSplit, pmJoin, pmScale };
enum TkvxPrintPages { ppAll, ppOdd, ppEven };
enum TkvxPreviewButton { pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline, pbPageSetup, pbTools,
                         pbEdit, pbNavigator, pbExportQuick, pbNoClose, pbNoFullScreen, pbNoEmail, pbCopy,
                         pbPaste, pbSelection, pbInplaceEdit };
using TkvxPreviewButtons = TkvxSet<TkvxPreviewButton>;
enum TkvxDuplexMode { dmNone, dmVertical, dmHorizontal, dmSimplex };
KVX_DECLARE_ENUM(TkvxSilentMode)
KVX_DECLARE_ENUM(TkvxZoomMode)
KVX_DECLARE_ENUM(TkvxPrintMode)
KVX_DECLARE_ENUM(TkvxPrintPages)
KVX_DECLARE_ENUM(TkvxPreviewButton)
KVX_DECLARE_SET(TkvxPreviewButton)
KVX_DECLARE_ENUM(TkvxDuplexMode)

class TkvxEngineOptions : public TkvxPersistent
{
    KVX_CLASS
public:
    bool ConvertNulls = true;
    // Like EnableThreadSafe and UseGlobalDataSetList, not registered for storage, so it never goes
    // to a file.
    bool DestroyForms = true;
    bool DoublePass = false;
    bool EnableThreadSafe = false;
    int MaxMemSize = 10;
    bool PrintIfEmpty = true;
    TkvxSilentMode NewSilentMode = simMessageBoxes;
    QString TempDir;
    bool UseFileCache = false;
    bool IgnoreDevByZero = false;
    bool UseGlobalDataSetList = true;

    // Setting true gives simSilent and false gives simMessageBoxes. Reading is true only for
    // simSilent, so simReThrow reads as false, and a read-then-write through this pair turns it
    // into simMessageBoxes.
    bool SilentMode() const { return NewSilentMode == simSilent; }
    void SetSilentMode(bool value) { NewSilentMode = value ? simSilent : simMessageBoxes; }
    void Clear();
    void Assign(const TkvxEngineOptions &source);
};

class TkvxPreviewOptions : public TkvxPersistent
{
    KVX_CLASS
public:
    bool AllowEdit = true;
    bool AllowPreviewEdit = true;
    TkvxPreviewButtons Buttons = TkvxPreviewButtons::FromBits(0x28FFF);
    bool DoubleBuffered = true;
    bool Maximized = true;
    bool MDIChild = false;
    bool Modal = true;
    bool OutlineExpand = true;
    bool OutlineVisible = false;
    int OutlineWidth = 120;
    int PagesInCache = 50;
    bool ThumbnailVisible = false;
    bool ShowCaptions = false;
    double Zoom = 1;
    TkvxZoomMode ZoomMode = zmDefault;
    bool PictureCacheInFile = false;
    // Not registered for storage; Assign copies it explicitly.
    bool RTLPreview = false;

    void Clear();
    void Assign(const TkvxPreviewOptions &source);
};

class TkvxPrintOptions : public TkvxPersistent
{
    KVX_CLASS
public:
    int Copies = 1;
    bool Collate = true;
    QString PageNumbers;
    QString Printer;
    TkvxPrintMode PrintMode = pmDefault;
    int PrintOnSheet = 0;
    TkvxPrintPages PrintPages = ppAll;
    bool Reverse = false;
    bool ShowDialog = true;
    bool SwapPageSize = false;
    // This field and the three after it are not registered for storage; Clear still resets them.
    int PagesOnSheet = 0;
    QString OutputFile;
    TkvxDuplexMode Duplex = dmNone;
    int SplicingLine = 3;

    void Clear();
};

class TkvxReportOptions : public TkvxPersistent
{
    KVX_CLASS
public:
    explicit TkvxReportOptions(TkvxReport *report = nullptr);
    ~TkvxReportOptions() override;

    QString Author;
    bool Compressed = false;
    QString ConnectionName;
    double CreateDate = 0;
    QString InitString;
    QString Name;
    double LastChange = 0;
    QString Password;
    QString VersionBuild;
    QString VersionMajor;
    QString VersionMinor;
    QString VersionRelease;
    // Not written.
    QString PrevPassword;
    QString HiddenPassword;
    // When true, Clear keeps the descriptive fields, password and picture, and resets only
    // PrevPassword and the two dates.
    bool Info = false;

    TkvxStrings *Description() const { return m_description.get(); }
    TkvxPicture *Picture() const { return m_picture.get(); }
    TkvxReport *Report() const { return m_report; }
    void Clear();

private:
    // Back pointer to the report, not owned; null when the default constructor argument is used.
    TkvxReport *m_report;
    std::unique_ptr<TkvxStrings> m_description;
    std::unique_ptr<TkvxPicture> m_picture;
};

// Days since 30 December 1899, the form in which templates store moments.
double kvxNowAsDateTime();

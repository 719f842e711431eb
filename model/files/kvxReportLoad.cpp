/*
 * Reads and writes report templates and records the outcome in a TkvxFileResult. LoadFromStream
 * reads through TkvxXMLSerializer, puts back the settings a template must not change, unshifts the
 * password, checks it and reports collected errors as the silent mode says. SaveToStream shifts
 * the password only for the write. ProcessIOTransport wraps both for a transport that supplies and
 * completes the stream, and the file and filter methods go through it. The user-interface hooks
 * are process-wide and empty until installed; without them a password cannot be entered and errors
 * are not shown.
 */
#include "model/report/kvxReport.h"
#include "model/tree/kvxReadLock.h"

#include "resources/kvxRes.h"
#include "format/kvxXML.h"
#include "model/files/kvxXMLSerializer.h"
#include "model/files/kvxReportIO.h"
#include "model/report/kvxReportOptions.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>

#include <optional>

namespace {
// Each hook is a function-local static, built on first use and empty until a setter replaces it.
TkvxPasswordAsker &passwordAsker()
{
    static TkvxPasswordAsker asker;
    return asker;
}
TkvxErrorShower &errorShower()
{
    static TkvxErrorShower shower;
    return shower;
}
TkvxInheritAsker &inheritAsker()
{
    static TkvxInheritAsker asker;
    return asker;
}
// The scramble is an obfuscation the cashier program shares, not protection.
constexpr int kPasswordShift = 10;
}

void kvxSetPasswordAsker(TkvxPasswordAsker asker) { passwordAsker() = std::move(asker); }
const TkvxPasswordAsker &kvxPasswordAsker() { return passwordAsker(); }
void kvxSetErrorShower(TkvxErrorShower shower) { errorShower() = std::move(shower); }
const TkvxErrorShower &kvxErrorShower() { return errorShower(); }
void kvxSetInheritAsker(TkvxInheritAsker asker) { inheritAsker() = std::move(asker); }
const TkvxInheritAsker &kvxInheritAsker() { return inheritAsker(); }

// Each UTF-16 unit is shifted down by 10 and wraps modulo 65536, so unscrambling, which adds 10,
// restores any string exactly. Example: 'k' (0x6B) becomes 'a' (0x61).
QString kvxScramblePassword(const QString &password)
{
    QString s = password;
    for (QChar &c : s)
        c = QChar(char16_t(c.unicode() - kPasswordShift));
    return s;
}

QString kvxUnscramblePassword(const QString &scrambled)
{
    QString s = scrambled;
    for (QChar &c : s)
        c = QChar(char16_t(c.unicode() + kPasswordShift));
    return s;
}

void TkvxReport::LoadFromStream(QIODevice *stream)
{
    m_errors.Clear();
    TkvxReportOptions *ro = ReportOptions();
    ro->Password = ro->HiddenPassword;

    // What a template never changes.
    TkvxEngineOptions engine;
    // Snapshots taken before the read are assigned back after it, whether or not the read
    // succeeded.
    engine.Assign(*EngineOptions());
    const bool destroyForms = EngineOptions()->DestroyForms;
    const bool threadSafe = EngineOptions()->EnableThreadSafe;
    TkvxPreviewOptions preview;
    preview.Assign(*PreviewOptions());
    const QString iniFile = m_iniFile;
    const bool oldStyleProgress = m_oldStyleProgress;
    const bool showProgress = m_showProgress;
    const bool storeInDFM = m_storeInDFM;

    m_streamLoaded = true;
    TkvxXMLSerializer serializer(stream);
    serializer.HandleNestedProperties = true;
    serializer.Owner = this;
    serializer.OnGetCustomData = OnGetCustomData;
    try {
        // An ancestor-only stream reads over the current objects instead of clearing them first.
        if (!AncestorOnlyStream())
            Clear();
        // With thread safety on, the shared read lock is held until the try block ends and is
        // released on leaving it, by exception too.
        std::optional<QMutexLocker<QMutex>> locked;
        if (threadSafe)
            locked.emplace(&kvxTemplateReadLock());
        // m_xmlSerializer points at this serializer only during the read. The guard restores the
        // previous value on every exit.
        struct Recording {
            TkvxXMLSerializer *&slot;
            TkvxXMLSerializer *previous;
            ~Recording() { slot = previous; }
        } recording{m_xmlSerializer, m_xmlSerializer};
        m_xmlSerializer = &serializer;
        serializer.ReadRootComponent(this);
        m_dataSetLink.Resolve();
        m_errors.AddStrings(serializer.Errors);
    } catch (const std::exception &e) {
        // A failure keeps the messages gathered before it, marks the stream as not loaded and adds
        // the error's text. Whatever objects were read stay until the checks below.
        m_errors.AddStrings(serializer.Errors);
        m_streamLoaded = false;
        m_errors.Add(kvxErrorMessage(e));
    }

    CheckDataPage();
    TkvxEngineOptions *eo = EngineOptions();
    // These engine flags, and the preview values below, are taken from what was read before the
    // snapshot is assigned back, then set again over it. Only they follow the template.
    const bool convertNulls = eo->ConvertNulls, ignoreDevByZero = eo->IgnoreDevByZero,
               doublePass = eo->DoublePass, printIfEmpty = eo->PrintIfEmpty;
    eo->Assign(engine);
    eo->DestroyForms = destroyForms;
    eo->EnableThreadSafe = threadSafe;
    eo->ConvertNulls = convertNulls;
    eo->IgnoreDevByZero = ignoreDevByZero;
    eo->DoublePass = doublePass;
    eo->PrintIfEmpty = printIfEmpty;
    TkvxPreviewOptions *po = PreviewOptions();
    const bool outlineVisible = po->OutlineVisible, outlineExpand = po->OutlineExpand,
               thumbnailVisible = po->ThumbnailVisible;
    const int outlineWidth = po->OutlineWidth, pagesInCache = po->PagesInCache;
    po->Assign(preview);
    po->OutlineVisible = outlineVisible;
    po->OutlineWidth = outlineWidth;
    po->OutlineExpand = outlineExpand;
    po->PagesInCache = pagesInCache;
    po->ThumbnailVisible = thumbnailVisible;
    m_iniFile = iniFile;
    m_oldStyleProgress = oldStyleProgress;
    m_showProgress = showProgress;
    m_storeInDFM = storeInDFM;

    // The file holds the shifted password. From here on Password is the plain text that
    // CheckPassword compares.
    ro->Password = kvxUnscramblePassword(ro->Password);
    // A failed password check sets Done back; a read for the options only
    // (Info) counts as read, though its objects go.
    m_lastFileResult = {m_streamLoaded, false, QString(), false};
    // Done starts as whether the stream read without an exception. An options-only read never
    // checks and always clears. A reload or a thread-safe load skips the prompt. A wrong password
    // also clears, so it leaves an empty report.
    const bool passwordOk = ro->Info ? false : (m_reloading || threadSafe || CheckPassword());
    if (ro->Info || !passwordOk) {
        Clear();
        return;
    }
    if (!m_errors.IsEmpty())
        ShowErrors();
}

// There is no prompt for an empty password, for one already accepted (PrevPassword, also set by a
// save), or for the hidden one. Otherwise the asker must return true with exactly the same text,
// and without an asker the check fails.
bool TkvxReport::CheckPassword()
{
    TkvxReportOptions *ro = ReportOptions();
    const QString password = ro->Password;
    if (password.isEmpty() || password == ro->PrevPassword || password == ro->HiddenPassword)
        return true;
    QString entered;
    if (kvxPasswordAsker() && kvxPasswordAsker()(&entered) && entered == password) {
        ro->PrevPassword = password;
        return true;
    }
    // A failure records the message, sets Done back to false and reports through ShowErrors, which
    // throws from here under simReThrow.
    m_errors.Add(kvxResources().Get(QStringLiteral("Invalid password")));
    m_lastFileResult.Done = false;
    ShowErrors();
    return false;
}

// Builds one text, the clErrors heading followed by each error on its own line, and stores it as
// the result's message. The mode then decides whether it is shown, kept silently or thrown.
void TkvxReport::ShowErrors()
{
    QString message = kvxResources().Get(QStringLiteral("clErrors"));
    for (const QString &e : m_errors.List())
        message += QLatin1Char('\n') + e;
    m_lastFileResult.Message = message;
    m_lastFileResult.Shown = false;
    switch (EngineOptions()->NewSilentMode) {
    case simMessageBoxes:
        // Shown is set only when a shower is installed. Otherwise NeedsShowing stays true and the
        // caller shows the message.
        if (kvxErrorShower()) {
            kvxErrorShower()(kvxResources().Get(QStringLiteral("mbError")), message);
            m_lastFileResult.Shown = true;
        }
        break;
    case simSilent:
        break;
    case simReThrow:
        throw EKvxException(message);
    }
}

void TkvxReport::SaveToStream(QIODevice *stream, bool saveChildren, bool saveDefaultValues, bool streaming)
{
    // The password is shifted only for the write, and the guard puts the plain one back on every
    // exit. PrevPassword is set so that a later load of the same password is not prompted for.
    TkvxReportOptions *ro = ReportOptions();
    const QString password = ro->Password;
    ro->PrevPassword = password;
    ro->Password = kvxScramblePassword(password);
    struct Restore {
        TkvxReportOptions *ro;
        QString password;
        ~Restore() { ro->Password = password; }
    } restore{ro, password};

    TkvxXMLSerializer serializer(stream);
    serializer.HandleNestedProperties = true;
    serializer.SaveAncestorOnly = AncestorOnlyStream();
    serializer.Owner = this;
    serializer.SerializeDefaultValues = saveDefaultValues;
    serializer.OnSaveCustomData = OnSaveCustomData;
    // With a parent loaded, the serializer is given a lookup of names in the parent copy.
    if (m_parentReportObject)
        serializer.OnGetAncestor = [this](const QString &name) { return FindAncestor(name); };
    try {
        serializer.WriteRootComponent(this, saveChildren, nullptr, streaming);
    } catch (...) {
        // A failed write records the exception's message with Done false before passing the
        // exception on.
        m_lastFileResult = TkvxFileResult::FromCurrentException();
        throw;
    }
    m_lastFileResult = {true, false, QString(), false};
}

// The filter is opened once and closed by the guard on every exit, and a null transport returns
// false with an empty result. A refused open counts as a cancel and returns the last load state.
// Errors in GetStream or DoFilterSave are recorded here. Errors inside the load or save keep the
// result those methods set, and the stream is discarded.
bool TkvxReport::ProcessIOTransport(TkvxCustomIOTransport *transport, const QString &fileName, TkvxFilterAccess access)
{
    if (!transport) {
        m_lastFileResult = {};
        return false;
    }
    transport->FilterAccess = access;
    transport->Report = this;
    // With no name given anywhere, the transport gets the file-name part of the report's current
    // path.
    if (fileName.isEmpty() && transport->FileName.isEmpty())
        transport->FileName = QFileInfo(m_fileName).fileName();
    struct Closer {
        TkvxCustomIOTransport *t;
        ~Closer() { t->CloseFilter(); }
    } closer{transport};
    if (!transport->OpenFilter()) {
        m_lastFileResult = {false, true, QString(), false};
        return m_streamLoaded;
    }
    QIODevice *stream = nullptr;
    bool inOperation = false;   // the load or save keeps its own result
    try {
        stream = transport->GetStream(fileName);
        // When DoFilterSave returns true, the report neither loads nor saves, and the result is
        // marked done.
        if (!transport->DoFilterSave(stream)) {
            inOperation = true;
            if (access == faWrite)
                SaveToStream(stream, true, false);
            else
                LoadFromStream(stream);
        } else {
            m_lastFileResult = {true, false, QString(), false};
        }
    } catch (...) {
        if (inOperation)
            transport->DiscardStream(stream);
        else
            m_lastFileResult = TkvxFileResult::FromCurrentException();
        throw;
    }
    // Completing the file comes before the report takes its name, so a save
    // that fails leaves the report's file name as it was.
    try {
        transport->FreeStream(stream);
    } catch (...) {
        m_lastFileResult = TkvxFileResult::FromCurrentException();
        throw;
    }
    // A file transport turns the name into a full path; names from other transports are stored as
    // they are.
    if (!transport->FileName.isEmpty()) {
        const auto *file = dynamic_cast<const TkvxIOTransportFile *>(transport);
        m_fileName = file ? file->ResolvePath(transport->FileName) : transport->FileName;
    }
    // m_streamLoaded changes only in LoadFromStream, so after a save this still reports the last
    // load.
    return m_streamLoaded;
}

// The report is cleared first. A missing file still goes through the transport when
// exceptionIfNotFound is set. The return value says only whether the file existed, not whether it
// loaded.
bool TkvxReport::LoadFromFile(const QString &fileName, bool exceptionIfNotFound)
{
    Clear();
    m_fileName.clear();
    const bool exists = QFileInfo::exists(fileName);
    if (exists || exceptionIfNotFound) {
        // Known while reading, so that a parent template is found beside it.
        m_fileName = QFileInfo(fileName).absoluteFilePath();
        std::unique_ptr<TkvxCustomIOTransport> transport = kvxCreateDefaultTransport();
        transport->ShowDialog = false;
        transport->FileName = fileName;
        ProcessIOTransport(transport.get(), fileName, faRead);
    } else {
        // Asked to read the file only if it is there: nothing to tell.
        m_lastFileResult = {};
    }
    return exists;
}

bool TkvxReport::SaveToFile(const QString &fileName)
{
    const QString folder = QFileInfo(fileName).absolutePath();
    // A parent stored as an absolute path, recognised by a drive-letter colon or by QDir, is
    // rewritten relative to the save folder with backslashes. Example: /t/base.kv3 saved into /t/r
    // gives ..\base.kv3.
    if (m_parentReport.size() > 1 && (m_parentReport.at(1) == QLatin1Char(':') || QDir::isAbsolutePath(m_parentReport))) {
        QString relative = QDir(folder).relativeFilePath(m_parentReport);
        // Templates are read by the Windows cashier program.
        relative.replace(QLatin1Char('/'), QLatin1Char('\\'));
        m_parentReport = relative;
    }
    std::unique_ptr<TkvxCustomIOTransport> transport = kvxCreateDefaultTransport();
    transport->BasePath = folder;
    transport->FileName = QFileInfo(fileName).fileName();
    return ProcessIOTransport(transport.get(), QFileInfo(fileName).fileName(), faWrite);
}

// The result is cleared before the operation runs. An exception the report already recorded with a
// message keeps that result. Any other exception is turned into a result with the exception's own
// message.
TkvxFileResult TkvxReport::RunFileOperation(const std::function<void()> &operation)
{
    m_lastFileResult = {};
    try {
        operation();
    } catch (...) {
        // What the report raised it has kept with its Done flag; anything
        // else failed the operation with its own message.
        if (m_lastFileResult.Message.isEmpty())
            m_lastFileResult = TkvxFileResult::FromCurrentException();
    }
    return m_lastFileResult;
}

bool TkvxReport::LoadFromFilter(TkvxCustomIOTransport *transport, const QString &fileName)
{
    return ProcessIOTransport(transport, fileName, faRead);
}

bool TkvxReport::SaveToFilter(TkvxCustomIOTransport *transport, const QString &fileName)
{
    return ProcessIOTransport(transport, fileName, faWrite);
}

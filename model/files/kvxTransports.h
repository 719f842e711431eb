#pragma once

#include "model/tree/kvxTypes.h"

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QIODevice;
class TkvxReport;

enum TkvxFilterVisibilityState { fvDesigner, fvPreview, fvExport, fvDesignerFileFilter, fvPreviewFileFilter,
                                 fvExportFileFilter, fvOther };
using TkvxFilterVisibility = TkvxSet<TkvxFilterVisibilityState>;
enum TkvxFilterAccess { faRead, faWrite };

// Turns a file name (or a dialog) into a stream for loading or saving a report.
class TkvxCustomIOTransport
{
public:
    // Registers itself in the process-wide list of transports.
    TkvxCustomIOTransport();
    virtual ~TkvxCustomIOTransport();
    TkvxCustomIOTransport(const TkvxCustomIOTransport &) = delete;
    TkvxCustomIOTransport &operator=(const TkvxCustomIOTransport &) = delete;

    // A transport made this way is not added to the list.
    struct NoRegister {};
    explicit TkvxCustomIOTransport(NoRegister);

    virtual QString ClassName() const = 0;
    // A new unregistered instance of the same class.
    virtual std::unique_ptr<TkvxCustomIOTransport> CreateNoRegisterInstance() const = 0;
    std::unique_ptr<TkvxCustomIOTransport> CreateFilterClone(TkvxFilterVisibilityState createdFrom) const;
    void AssignFilter(const TkvxCustomIOTransport &source);
    virtual void AssignSharedProperties(const TkvxCustomIOTransport &source) {}

    // True to go on (false: a dialog was cancelled).
    virtual bool OpenFilter() { return true; }
    virtual QIODevice *GetStream(const QString &fileName = QString()) = 0;
    // True when the transport wrote the report itself.
    virtual bool DoFilterSave(QIODevice *stream) { return false; }
    // Releases the stream; for writing this is where the file is completed,
    // and a failure to complete it is raised here.
    virtual void FreeStream(QIODevice *stream) = 0;
    // Drops a stream whose writing failed: the old file stays as it was.
    virtual void DiscardStream(QIODevice *stream) { FreeStream(stream); }
    virtual void CloseFilter() {}

    virtual TkvxFilterVisibility Visibility() const { return m_visibility; }
    virtual void SetVisibility(TkvxFilterVisibility value) { m_visibility = value; }
    virtual QString ExtDescription() const { return QString(); }
    virtual QString Extension() const { return QString(); }

    TkvxReport *Report = nullptr;
    bool ShowDialog = false;
    bool OverwritePrompt = false;
    QString DefaultPath;
    QString BasePath;
    QString FileName;
    QString DefaultExt;
    QString FilterString;
    TkvxFilterAccess FilterAccess = faRead;
    TkvxFilterVisibilityState CreatedFrom = fvOther;
    QString ExtDescriptionText;
    const TkvxCustomIOTransport *ClonedFrom = nullptr;

private:
    TkvxFilterVisibility m_visibility{fvDesigner, fvPreview, fvExport};
    bool m_registered = false;
};

// Reads and writes files of the file system. Writing goes to a temporary
// file beside the target, which replaces the target only once complete.
class TkvxIOTransportFile : public TkvxCustomIOTransport
{
public:
    TkvxIOTransportFile() = default;
    explicit TkvxIOTransportFile(NoRegister r) : TkvxCustomIOTransport(r) {}
    ~TkvxIOTransportFile() override;

    QString ClassName() const override { return QStringLiteral("TkvxIOTransportFile"); }
    std::unique_ptr<TkvxCustomIOTransport> CreateNoRegisterInstance() const override;
    QIODevice *GetStream(const QString &fileName = QString()) override;
    void FreeStream(QIODevice *stream) override;
    void DiscardStream(QIODevice *stream) override;
    TkvxFilterVisibility Visibility() const override { return {}; }
    void SetVisibility(TkvxFilterVisibility) override {}

    // The folders of the last path, one node per folder.
    QStringList PathNodes() const { return m_nodes; }
    // The full file name GetStream resolves a name to.
    QString ResolvePath(const QString &fileName) const;

private:
    QStringList m_nodes;
    std::unique_ptr<QIODevice> m_stream;
};

// The process-wide list of transports created normally, and the transport
// classes below: set up at start-up and used from the user-interface thread
// only (not locked).
const QList<TkvxCustomIOTransport *> &kvxIOTransports();

// Which transport classes serve dialogs, plain files and temporary files.
using TkvxTransportFactory = std::function<std::unique_ptr<TkvxCustomIOTransport>()>;
void kvxSetDialogTransportClass(TkvxTransportFactory factory);
std::unique_ptr<TkvxCustomIOTransport> kvxCreateDialogTransport();
std::unique_ptr<TkvxCustomIOTransport> kvxCreateDefaultTransport();

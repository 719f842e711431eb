#pragma once

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <functional>

class TkvxChmArchive;
class QToolButton;

// Shows the pages of a compiled-HTML help file; links, pictures and style
// sheets are read from inside the file.
class TkvxHelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit TkvxHelpBrowser(QWidget *parent = nullptr);
    void SetArchive(const TkvxChmArchive *archive) { m_archive = archive; }
    // The archive path a link or resource name leads to, relative to the page shown.
    QString ArchivePath(const QUrl &url) const;
    QVariant loadResource(int type, const QUrl &name) override;

private:
    const TkvxChmArchive *m_archive = nullptr;
};

class TkvxHelpViewer : public QWidget
{
    Q_OBJECT
public:
    explicit TkvxHelpViewer(QWidget *parent = nullptr);
    ~TkvxHelpViewer() override;

    // Opens the file at the topic (the file's own start page when empty); on
    // failure says why in a message and returns false.
    bool ShowTopic(const QString &file, const QString &topic);
    // Follows a link of the page shown: pages inside the file are shown, any
    // other address is left to the system.
    void FollowLink(const QUrl &url);
    TkvxHelpBrowser *Browser() const { return m_browser; }
    QString CurrentTopic() const;

private:
    bool ShowPath(const QString &path, const QString &fragment);
    void Localize();

    TkvxChmArchive *m_archive;
    TkvxHelpBrowser *m_browser;
    QToolButton *m_back;
    QToolButton *m_forward;
    QToolButton *m_home;
    QString m_homeTopic;
};

// How the viewer tells the user that something failed; tests replace it.
using TkvxHelpMessage = std::function<void(QWidget *parent, const QString &text)>;
TkvxHelpMessage kvxSetHelpMessage(TkvxHelpMessage message);

// Opens the shared viewer window at a topic of a help file.
void kvxShowHelp(const QString &file, const QString &topic);
// Makes the viewer the one kvxResources().Help opens.
void kvxInstallHelpViewer();

/*
 * Implements the help window for compiled-HTML files. TkvxHelpViewer owns a TkvxChmArchive and a
 * TkvxHelpBrowser; the browser loads pages, images and style sheets from the archive through URLs
 * of its own scheme. ShowTopic opens the file or reuses it, ShowPath checks that the topic exists
 * before showing it, and FollowLink routes clicked links. Failures are reported through a
 * replaceable message function, and kvxShowHelp keeps one shared window.
 */
#include "app/kvxHelpViewer.h"

#include "app/kvxChmArchive.h"
#include "resources/kvxImageIndex.h"
#include "resources/kvxRes.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Every page shown carries this scheme, which lets ArchivePath tell archive links apart from
// outside addresses.
const QString kScheme = QStringLiteral("kvxchm");

void ShowMessageBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, kvxResources().Get(QStringLiteral("mbError")), text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(kvxResources().Get(1));
    box.exec();
}

// A function-local static, so the default function is in place on first use; kvxSetHelpMessage
// swaps the stored function.
TkvxHelpMessage &Message()
{
    static TkvxHelpMessage message = ShowMessageBox;
    return message;
}

QString Text(const char *key, const QString &argument)
{
    return kvxFormatText(kvxResources().Get(QLatin1String(key)), {argument});
}

// For example, ("a/b.htm", "x") gives "kvxchm:/a/b.htm#x".
QUrl TopicUrl(const QString &path, const QString &fragment = QString())
{
    QUrl url;
    url.setScheme(kScheme);
    url.setPath(path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
    if (!fragment.isEmpty())
        url.setFragment(fragment);
    return url;
}

}

TkvxHelpMessage kvxSetHelpMessage(TkvxHelpMessage message)
{
    TkvxHelpMessage previous = Message();
    // A null function restores the default message box. The previous function is returned so a
    // caller can put it back.
    Message() = message ? std::move(message) : TkvxHelpMessage(ShowMessageBox);
    return previous;
}

TkvxHelpBrowser::TkvxHelpBrowser(QWidget *parent) : QTextBrowser(parent)
{
    // The browser does not navigate by itself; every click arrives through anchorClicked and goes
    // to FollowLink.
    setOpenLinks(false);
}

QString TkvxHelpBrowser::ArchivePath(const QUrl &url) const
{
    // Links written as "file.chm::/page.htm" (with or without a protocol in
    // front) name a page of this file after the "::".
    const QString whole = url.toString(QUrl::RemoveFragment);
    // For example, "help.chm::/pages/a.htm" yields "/pages/a.htm", whatever comes before the "::".
    const qsizetype separator = whole.indexOf(QLatin1String("::"));
    if (separator >= 0)
        return QUrl(whole.mid(separator + 2)).path();
    // A relative link resolves against the page shown, so "b.htm" from "kvxchm:/pages/a.htm"
    // becomes "/pages/b.htm". Any other scheme yields an empty path.
    const QUrl resolved = url.isRelative() ? source().resolved(url) : url;
    if (resolved.scheme() != kScheme)
        return {};
    return resolved.path();
}

QVariant TkvxHelpBrowser::loadResource(int type, const QUrl &name)
{
    if (!m_archive)
        return {};
    const QString path = ArchivePath(name);
    if (path.isEmpty())
        return {};
    const QByteArray data = m_archive->Read(path);
    if (data.isEmpty())
        return {};
    // Images are decoded, style sheets are returned as text, and everything else, pages included,
    // is returned as raw bytes.
    if (type == QTextDocument::ImageResource)
        return QImage::fromData(data);
    if (type == QTextDocument::StyleSheetResource)
        return QString::fromUtf8(data);
    return data;
}

// The archive is not a QObject, so the viewer deletes it itself in the destructor.
TkvxHelpViewer::TkvxHelpViewer(QWidget *parent)
    : QWidget(parent), m_archive(new TkvxChmArchive)
{
    setObjectName(QStringLiteral("kvxHelpViewer"));
    m_browser = new TkvxHelpBrowser(this);
    m_browser->SetArchive(m_archive);

    auto button = [this](int image) {
        auto *b = new QToolButton(this);
        b->setAutoRaise(true);
        b->setIcon(QPixmap::fromImage(kvxResources().MainButtonImages().Image(image)));
        return b;
    };
    m_back = button(kviUndo);
    m_forward = button(kviRedo);
    m_home = button(kviHelp);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(m_home);
    bar->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(m_browser);

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    // If the file named no start page, m_homeTopic is empty and ShowPath reports the topic as
    // missing.
    connect(m_home, &QToolButton::clicked, this, [this] { ShowPath(m_homeTopic, QString()); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &TkvxHelpViewer::FollowLink);

    resize(760, 560);
    Localize();
}

TkvxHelpViewer::~TkvxHelpViewer()
{
    // The browser's pointer is cleared before deletion, so no resource load during teardown
    // reaches a deleted archive.
    m_browser->SetArchive(nullptr);
    delete m_archive;
}

void TkvxHelpViewer::Localize()
{
    setWindowTitle(kvxResources().Get(QStringLiteral("hlpCaption")));
    m_back->setToolTip(kvxResources().Get(QStringLiteral("hlpBack")));
    m_forward->setToolTip(kvxResources().Get(QStringLiteral("hlpForward")));
    m_home->setToolTip(kvxResources().Get(QStringLiteral("hlpHome")));
}

bool TkvxHelpViewer::ShowTopic(const QString &file, const QString &topic)
{
    if (!QFileInfo(file).isFile()) {
        Message()(parentWidget(), Text("hlpNotFound", file));
        return false;
    }
    // The file is reopened only when it changes or is closed. Clearing the page and history keeps
    // Back from returning to pages of the previous file.
    if (m_archive->FileName() != file || !m_archive->IsOpen()) {
        m_browser->clear();
        m_browser->clearHistory();
        if (!m_archive->Open(file)) {
            Message()(parentWidget(), Text("hlpBadFile", file));
            return false;
        }
        m_homeTopic = m_archive->DefaultTopic();
    }
    const QUrl url(topic);
    // An empty topic means the home page. Otherwise "pages/a.htm#sec" gives the path "pages/a.htm"
    // and the fragment "sec".
    const QString path = topic.isEmpty() ? m_homeTopic : url.path();
    if (path.isEmpty()) {
        Message()(parentWidget(), Text("hlpNoTopic", topic));
        return false;
    }
    return ShowPath(path, url.fragment());
}

bool TkvxHelpViewer::ShowPath(const QString &path, const QString &fragment)
{
    if (!m_archive->Exists(path)) {
        const QString shown = path.startsWith(QLatin1Char('/')) ? path.mid(1) : path;
        // The message is parented to the viewer once it is on screen, and to the viewer's parent
        // before that.
        Message()(isVisible() ? this : parentWidget(), Text("hlpNoTopic", shown));
        return false;
    }
    m_browser->setSource(TopicUrl(path, fragment), QTextDocument::HtmlResource);
    return true;
}

void TkvxHelpViewer::FollowLink(const QUrl &url)
{
    const QString path = m_browser->ArchivePath(url);
    if (path.isEmpty()) {
        // only ordinary web and mail addresses leave the viewer
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https")
            || scheme == QLatin1String("mailto"))
            QDesktopServices::openUrl(url);
        return;
    }
    // A link to an anchor on the same page only scrolls, without reloading.
    if (!url.fragment().isEmpty() && path == m_browser->source().path()) {
        m_browser->scrollToAnchor(url.fragment());
        return;
    }
    ShowPath(path, url.fragment());
}

QString TkvxHelpViewer::CurrentTopic() const
{
    // Drops the leading slash that TopicUrl adds to every path.
    return m_browser->source().path().mid(1);
}

void kvxShowHelp(const QString &file, const QString &topic)
{
    // QPointer turns null once the window deletes itself on close, so the next call builds a fresh
    // viewer.
    static QPointer<TkvxHelpViewer> viewer;
    if (!viewer) {
        viewer = new TkvxHelpViewer;
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, viewer.data(), &QObject::deleteLater);
    }
    if (!viewer->ShowTopic(file, topic)) {
        // A viewer that never appeared is discarded after a failure; a visible one keeps its
        // current page.
        if (!viewer->isVisible())
            viewer->deleteLater();
        return;
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

void kvxInstallHelpViewer()
{
    kvxResources().SetHelpViewer(kvxShowHelp);
}

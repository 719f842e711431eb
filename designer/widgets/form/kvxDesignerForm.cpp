/*
 * Hosts the report designer: page tabs above a design surface, toolbars, a status bar and three
 * dock windows, all fed by one design document that holds the shown page, the selection and the
 * history. The constructor builds the controls first, wires them next and disables unbound
 * commands last. Document signals come back as surface repaints, inspector refreshes, tab captions
 * and command states. Before the report's tree is replaced, Lock detaches the views and stops
 * updates, and ReloadObjects reattaches them. Tab 0 shows no page; tab i shows report page i − 1.
 */
#include "designer/widgets/form/kvxDesignerForm.h"
#include "designer/widgets/inspector/kvxInspector.h"

#include "designer/core/clipboard/kvxClipboardCommands.h"
#include "designer/core/commands/kvxDesignCommands.h"
#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/commands/kvxPageTabs.h"
#include "designer/core/components/kvxComponentEditorsRegistration.h"
#include "designer/core/clipboard/kvxPictureCache.h"
#include "designer/core/document/kvxRecoveryStore.h"
#include "designer/core/commands/kvxSampleFormat.h"
#include "designer/widgets/surface/kvxDesignSurface.h"
#include "designer/widgets/form/kvxDesignerCommands.h"
#include "designer/widgets/form/kvxDesignerStatusBar.h"
#include "designer/widgets/form/kvxDesignerToolbars.h"
#include "designer/widgets/surface/kvxInPlaceMemo.h"
#include "designer/widgets/form/kvxObjectToolsWiring.h"
#include "designer/widgets/form/kvxObjectsToolbar.h"
#include "designer/widgets/dialogs/kvxMessages.h"
#include "model/report/kvxDataPage.h"
#include "model/objects/kvxPictureView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/look/kvxStyles.h"
#include "resources/kvxRes.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QEventLoop>
#include <QScrollBar>
#include <QSettings>
#include <QTabBar>
#include <QToolBar>
#include <QLayout>
#include <QVBoxLayout>

#include <utility>

namespace {

// Tool windows that later parts fill; they exist now so the layout stays.
QDockWidget *toolWindow(QMainWindow *form, const QString &name, const QString &title, int width,
                        Qt::DockWidgetArea area)
{
    auto *dock = new QDockWidget(title, form);
    dock->setObjectName(name);
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto *content = new QWidget(dock);
    // The empty placeholder only holds the width until real content replaces it.
    content->setMinimumWidth(width);
    dock->setWidget(content);
    form->addDockWidget(area, dock);
    // Hidden at first; its command in the Toolbars menu shows it through the link made in
    // createToolWindows.
    dock->hide();
    return dock;
}

} // namespace

TkvxDesignerForm::TkvxDesignerForm(TkvxReport *report, QWidget *parent)
    : QMainWindow(parent), m_report(report), m_document(std::make_unique<TkvxDesignDocument>(report)),
      m_sample(std::make_unique<TkvxSampleFormat>())
{
    // A form made without the program's start-up still has its editors.
    kvxRegisterComponentEditors();
    setObjectName(QStringLiteral("kvxDesignerForm"));
    // Must run first: the later steps use the commands, tabs, surface and toolbars it creates.
    createControls();
    createToolWindows();
    connectDocument();
    connectCommands();
    connectSurface();
    createPopups();
    connectFormatting();
    connectFileCommands();
    connectEditCommands();
    // What this program does not offer (new reports are barred, dialog
    // pages do not exist) is not shown; what is not built yet is disabled.
    for (const char *name : {"NewItemCmd", "NewReportCmd", "NewDialogCmd"})
        Command(QString::fromLatin1(name))->setVisible(false);
    // Runs after all the connect steps, because a command counts as bound only once something is
    // connected to it; earlier, commands about to be wired would be disabled.
    m_commands->DisableUnbound();
}

TkvxDesignerForm::~TkvxDesignerForm()
{
    // Set first so SetModified and the document handlers ignore what Close and the teardown below
    // raise.
    m_closing = true;
    m_document->Close();
    // The views point into the document and the settings: they go first,
    // and nothing of theirs reaches the form's filter while they go.
    if (m_inspectorDock)
        m_inspectorDock->removeEventFilter(this);
    // The member is nulled before the delete, so UpdateInspector finds none while it is destroyed.
    delete std::exchange(m_inspector, nullptr);
    if (TkvxDesignSurface *surface = std::exchange(m_surface, nullptr)) {
        surface->viewport()->removeEventFilter(this);
        surface->SetPage(nullptr);
        delete surface;
    }
    // The document knows whether the report is still there (a host may free
    // it before a designer that waits to be deleted).
    if (TkvxReport *report = m_document->Report(); report && report->Designer() == this)
        report->SetDesigner(nullptr);
}

void TkvxDesignerForm::createControls()
{
    m_commands = new TkvxDesignerCommands(this);
    // The shortcuts work wherever the focus is inside the designer.
    addActions(m_commands->Actions());

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tabs = new QTabBar(central);
    m_tabs->setObjectName(QStringLiteral("PageTabs"));
    m_tabs->setMovable(true);
    m_tabs->setExpanding(false);
    m_tabs->setDocumentMode(true);
    layout->addWidget(m_tabs);
    m_surface = new TkvxDesignSurface(central, &m_document->Selection(), &m_settings);
    m_surface->Workspace().SetDocument(m_document.get());
    // The editing and clipboard commands are made after the surface because they take its
    // workspace and the document by reference.
    m_editing = std::make_unique<TkvxDesignCommands>(*m_document, m_surface->Workspace(), *m_sample);
    m_clipboard = std::make_unique<TkvxClipboardCommands>(*m_document);
    m_surface->setObjectName(QStringLiteral("Workspace"));
    m_surface->viewport()->installEventFilter(this);
    layout->addWidget(m_surface, 1);
    setCentralWidget(central);

    m_standardTB = addToolBar(QString());
    m_standardTB->setObjectName(QStringLiteral("StandardTB"));
    m_standardTB->setIconSize(QSize(16, 16));
    // A null entry becomes a separator; commands hidden later in the constructor lose their
    // buttons here too.
    static const char *const standardCommands[] = {"NewReportCmd", "OpenCmd", "SaveCmd", "PreviewCmd", nullptr, "NewPageCmd",
                             "NewDialogCmd", "DeletePageCmd", "PageSettingsCmd", nullptr, "CutCmd", "CopyCmd",
                             "PasteCmd", nullptr, "UndoCmd", "RedoCmd", nullptr, "GroupCmd", "UngroupCmd", nullptr};
    for (const char *name : standardCommands) {
        if (name)
            m_standardTB->addAction(Command(QString::fromLatin1(name)));
        else
            m_standardTB->addSeparator();
    }
    m_scaleBox = new QComboBox(m_standardTB);
    m_scaleBox->setObjectName(QStringLiteral("ScaleCB"));
    m_scaleBox->setEditable(true);
    // Typed values do not become items; the list itself is filled in FormShow.
    m_scaleBox->setInsertPolicy(QComboBox::NoInsert);
    m_scaleBox->setMinimumWidth(80);
    m_standardTB->addWidget(m_scaleBox);
    m_standardTB->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    m_toolbars = new TkvxDesignerToolbars(this);
    m_objectsTB = new TkvxObjectsToolbar(this);
    m_objectsTB->setObjectName(QStringLiteral("ObjectsTB1"));
    m_objectsTB->setAllowedAreas(Qt::LeftToolBarArea | Qt::RightToolBarArea);
    addToolBar(Qt::LeftToolBarArea, m_objectsTB);

    m_status = new TkvxDesignerStatusBar(this);
    setStatusBar(m_status);
}

void TkvxDesignerForm::createToolWindows()
{
    m_inspectorDock = toolWindow(this, QStringLiteral("kvxObjectInspector"), kvxResources().Get(2000), 159,
                                 Qt::LeftDockWidgetArea);
    // The inspector costs a good part of the start; it is made when its
    // window first shows, in whichever way that happens.
    m_inspectorDock->installEventFilter(this);
    m_reportTreeDock = toolWindow(this, QStringLiteral("kvxReportTreeForm"), kvxResources().Get(2200), 159,
                                  Qt::LeftDockWidgetArea);
    m_dataTreeDock = toolWindow(this, QStringLiteral("kvxDataTreeForm"), kvxResources().Get(2395), 143,
                                Qt::RightDockWidgetArea);
    const struct {
        const char *Command;
        QDockWidget *Dock;
    } windows[] = {{"InspectorTBCmd", m_inspectorDock},
                   {"ReportTreeTBCmd", m_reportTreeDock},
                   {"DataTreeTBCmd", m_dataTreeDock}};
    for (const auto &w : windows) {
        QAction *action = Command(QString::fromLatin1(w.Command));
        QDockWidget *dock = w.Dock;
        connect(action, &QAction::toggled, dock, &QWidget::setVisible);
        // Reads isVisible rather than the signal's argument, which also turns false when a tabbed
        // dock is merely covered by another.
        connect(dock, &QDockWidget::visibilityChanged, action, [action, dock] {
            action->setChecked(dock->isVisible());
        });
    }
    const struct {
        const char *Command;
        QToolBar *Bar;
    } bars[] = {{"StandardTBCmd", m_standardTB},
                {"TextTBCmd", m_toolbars->TextBar()},
                {"FrameTBCmd", m_toolbars->FrameBar()},
                {"AlignTBCmd", m_toolbars->AlignBar()},
                {"ExtraTBCmd", m_toolbars->ExtraBar()}};
    for (const auto &b : bars) {
        QAction *action = Command(QString::fromLatin1(b.Command));
        QToolBar *bar = b.Bar;
        // Checked before the connection, so the check changes no visibility; the Extra bar's later
        // uncheck comes after it and does hide that bar.
        action->setChecked(true);
        connect(action, &QAction::toggled, bar, &QWidget::setVisible);
        connect(bar, &QToolBar::visibilityChanged, action, &QAction::setChecked);
    }
    // No extra tools are registered in this program: the bar starts hidden.
    Command(QStringLiteral("ExtraTBCmd"))->setChecked(false);
}

TkvxObjectInspector *TkvxDesignerForm::Inspector() const
{
    // Builds the inspector on first request, which is why a const getter casts const away.
    return const_cast<TkvxDesignerForm *>(this)->buildInspector();
}

TkvxObjectInspector *TkvxDesignerForm::buildInspector()
{
    // Returns the existing one, or null when there is no dock to put it in.
    if (m_inspector || !m_inspectorDock)
        return m_inspector;
    m_inspector = new TkvxObjectInspector(this, m_inspectorDock);
    m_inspector->UnitsSource = [this] { return m_settings.Units; };
    m_inspector->SetDocument(m_document.get());
    m_inspector->SetSelectedObjects(&m_document->Selection());
    QWidget *placeholder = m_inspectorDock->widget();
    m_inspectorDock->setWidget(m_inspector);
    // The placeholder from toolWindow is freed once the inspector has taken its place.
    delete placeholder;
    // A layout saved before the inspector existed is applied now, and only once.
    if (m_inspectorStatePending && m_report) {
        m_inspectorStatePending = false;
        m_inspector->RestoreState(*m_report->GetIniFile());
    }
    if (m_inspectorDock->isVisible())
        m_inspector->show();
    // What the form would have given it, had it been there.
    UpdateInspector();
    return m_inspector;
}

QAction *TkvxDesignerForm::Command(const QString &name) const
{
    return m_commands->Action(name);
}

QList<TkvxComponent *> TkvxDesignerForm::Objects() const
{
    return m_surface->Workspace().Objects();
}

// ---- Opening ----

void TkvxDesignerForm::ShowInPanel(QObject *panel)
{
    auto *host = qobject_cast<QWidget *>(panel);
    // With no panel, m_parentForm is null and the form is neither reparented nor shown here; only
    // FormShow runs.
    m_parentForm = host ? host->window() : nullptr;
    if (host) {
        // The designer's toolbars, tabs, surface and status bar go into the
        // host; a host main window keeps its own menu above them.
        setWindowFlags(Qt::Widget);
        if (auto *window = qobject_cast<QMainWindow *>(host)) {
            window->setCentralWidget(this);
        } else {
            setParent(host);
            // With a layout the host manages the form's size; without one it is sized once to the
            // host's current rectangle.
            if (host->layout())
                host->layout()->addWidget(this);
            else
                setGeometry(host->rect());
        }
        // Closing the designer in its host ends it.
        setAttribute(Qt::WA_DeleteOnClose);
    }
    FormShow();
    if (host)
        show();
}

void TkvxDesignerForm::ShowAsWindow(bool modal)
{
    FormShow();
    if (!modal) {
        show();
        return;
    }
    setWindowModality(Qt::ApplicationModal);
    // A local event loop makes the call block until the form is destroyed; WA_DeleteOnClose turns
    // closing into that destruction, so callers must not touch the form after a modal call.
    QEventLoop loop;
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    setAttribute(Qt::WA_DeleteOnClose);
    show();
    loop.exec();
}

void TkvxDesignerForm::FormShow()
{
    // Runs once per form; a second show through either path skips it.
    if (m_shown)
        return;
    m_shown = true;
    m_scaleBox->clear();
    for (const char *item : {"25%", "50%", "75%", "100%", "150%", "200%"})
        m_scaleBox->addItem(QString::fromLatin1(item));
    // Two empty entries reserved for the page-width and whole-page choices; ApplyLocalizedTexts
    // names them only when the box holds eight items, so they must exist before it runs.
    m_scaleBox->addItem(QString());
    m_scaleBox->addItem(QString());
    ApplyLocalizedTexts();
    SetUnits(m_settings.Units);
    SetShowGrid(m_settings.ShowGrid);
    SetGridAlign(m_settings.GridAlign);
    SetScale(1);
    // The report is loaded last, after the settings and the saved state are applied.
    RestoreState();
    ReloadReport();
}

void TkvxDesignerForm::ApplyLocalizedTexts()
{
    m_commands->ApplyLocalizedTexts();
    m_toolbars->ApplyLocalizedTexts();
    m_objectsTB->ApplyLocalizedTexts();
    m_standardTB->setWindowTitle(kvxResources().Get(2349));
    m_scaleBox->setToolTip(kvxHintText(2370));
    // Before FormShow fills the box it is empty and the named entries are skipped.
    if (m_scaleBox->count() == 8) {
        m_scaleBox->setItemText(6, kvxResources().Get(QStringLiteral("zmPageWidth")));
        m_scaleBox->setItemText(7, kvxResources().Get(QStringLiteral("zmWholePage")));
    }
    m_inspectorDock->setWindowTitle(kvxResources().Get(2000));
    m_reportTreeDock->setWindowTitle(kvxResources().Get(2200));
    m_dataTreeDock->setWindowTitle(kvxResources().Get(2395));
    // Each popup entry carries its string number in its caption property, so the text can be
    // looked up again.
    for (QAction *entry : {m_addChildBand, m_sameTypeOnPage, m_tabOrder, m_resetToParent, m_resetToParentWithChildren})
        entry->setText(kvxResources().Get(entry->property("caption").toInt()));
    SetUnits(m_settings.Units); // the units panel
    // The code and data tabs carry localized names.
    if (m_report) {
        const QStringList texts = kvxPageTabTexts(m_report);
        for (int i = 0; i < m_tabs->count() && i < texts.size(); ++i)
            m_tabs->setTabText(i, texts.at(i));
    }
}

// ---- The report and its pages ----

void TkvxDesignerForm::ReloadReport()
{
    if (!m_report)
        return;
    // An empty report receives a data page and one report page with defaults, so there is a page
    // to show.
    if (m_report->PagesCount() == 0) {
        auto *data = new TkvxDataPage(m_report);
        data->SetName(QStringLiteral("Data"));
        auto *page = new TkvxReportPage(m_report);
        page->SetName(QStringLiteral("Page1"));
        page->SetDefaults();
    }
    m_report->CheckDataPage();
    m_toolbars->SetStyles(m_report->Styles() ? m_report->Styles()->GetList() : QStringList());
    ReloadPages(-2);
    RememberRecentFile(m_report->FileName());
    RefreshCaption();
    // The history starts again from the report as it now is.
    m_document->Reset();
    RefreshCommandStates();
}

void TkvxDesignerForm::ReloadPages(int index)
{
    // Guards tabChosen: removing and adding tabs change the current tab, and those changes must
    // not switch pages.
    m_reloadingTabs = true;
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    for (const QString &text : kvxPageTabTexts(m_report))
        m_tabs->addTab(text);
    for (int i = 0; i < m_report->PagesCount(); ++i)
        if (TkvxPage *page = m_report->Pages(i))
            page->SetIsDesigning(true);
    m_reloadingTabs = false;
    // -1 keeps SetPage from storing the scroll position under a tab that no longer matches.
    m_currentTab = -1;
    const int shown = kvxReloadPagesTarget(m_report, index);
    SetPage(shown >= 0 ? m_report->Pages(shown) : nullptr);
}

void TkvxDesignerForm::SetPage(TkvxPage *page)
{
    // The position of the tab being left is stored so returning to it restores the view.
    if (m_currentTab >= 0)
        storeScrollPosition(m_currentTab);
    m_document->SetPage(page);
    // A page at object index 2 lands on tab 3; a null page, or one not among the report's objects
    // (indexOf gives −1), lands on tab 0.
    const int tab = page ? int(m_report->Objects().indexOf(page)) + 1 : 0;
    // The guard stops tabChosen from reacting to this switch made by the code.
    m_reloadingTabs = true;
    if (tab >= 0 && tab < m_tabs->count())
        m_tabs->setCurrentIndex(tab);
    m_reloadingTabs = false;
    m_currentTab = tab;
    m_surface->setVisible(page != nullptr);
    auto &ws = m_surface->Workspace();
    if (kvxCast<TkvxReportPage>(page)) {
        ws.SetColor(clWhite);
        SetUnits(m_oldUnits);
    } else if (kvxCast<TkvxDataPage>(page)) {
        // SetUnits can overwrite m_oldUnits, so the report-page units are saved and put back, and
        // switching back to a report page restores them.
        const TkvxDesignerUnits keep = m_oldUnits;
        SetUnits(duPixels);
        m_oldUnits = keep;
        ws.SetGridType(gtNone);
        ws.SetGridX(m_settings.GridSize[3]);
        ws.SetGridY(m_settings.GridSize[3]);
    } else if (page) {
        m_report->Errors().Add(kvxResources().Get(QStringLiteral("dsNotAPage")));
        m_document->SetPage(nullptr);
    }
    TkvxPage *shown = m_document->Page();
    m_surface->SetPage(shown);
    m_objectsTB->RefreshObjectButtons(shown);
    // A data page sets the surface's size itself, with no margins, from its rounded width and
    // height.
    if (kvxCast<TkvxDataPage>(shown))
        m_surface->SetPageDimensions(kvxRoundToInt(shown->Width()), kvxRoundToInt(shown->Height()), QMargins());
    if (shown && isVisible())
        m_surface->setFocus();
    ReloadObjects(true);
    // Restored after the surface is resized and refilled, since scroll bars clamp values to their
    // current range.
    restoreScrollPosition(tab);
}

void TkvxDesignerForm::ReloadObjects(bool resetSelection)
{
    // Undoes Lock: the document is unlocked, the surface gets its page back if Lock took it, and
    // updates are enabled again.
    m_document->Unlock();
    auto &ws = m_surface->Workspace();
    TkvxPage *page = m_document->Page();
    if (m_surface->Page() != page)
        m_surface->SetPage(page);
    // With a reset the selection becomes the page alone and is announced, which reaches the
    // inspector through selectionChanged; otherwise the inspector is refreshed directly.
    if (resetSelection) {
        m_document->Selection().Clear();
        if (page)
            m_document->Selection().Add(page);
    }
    ws.EnableUpdate();
    ws.AdjustBands(false);
    m_surface->UpdateSurface();
    EnableInspectorUpdate();
    if (resetSelection)
        m_document->AnnounceSelection();
    else
        UpdateInspector();
    RefreshCommandStates();
}

void TkvxDesignerForm::Lock()
{
    // Whatever points into the tree lets go before the tree is replaced:
    // edits under way are written back first, and a text still being typed
    // in place is dropped rather than written into a freed object.
    endPendingEdits();
    kvxDiscardInPlaceEdits(m_surface->Workspace().InPlaceEditors());
    m_document->Lock();
    m_surface->Workspace().CancelDrag();
    m_surface->Workspace().SetInsertion(nullptr);
    // Each step here is undone by ReloadObjects, which must follow once the new tree is in place.
    m_surface->SetPage(nullptr);
    m_objectsTB->Lock();
    m_surface->Workspace().DisableUpdate();
    DisableInspectorUpdate();
    if (m_inspector)
        m_inspector->Lock();
}

void TkvxDesignerForm::UpdatePage()
{
    m_surface->UpdateSurface();
}

void TkvxDesignerForm::tabChosen(int index)
{
    // Ignored while the code itself changes tabs, and when no tab is current.
    if (m_reloadingTabs || index < 0)
        return;
    // Pending edits are written back to the page being left.
    endPendingEdits();
    const int tab = kvxResolveTab(index, m_tabs->count());
    // A tab that resolves elsewhere is corrected instead of shown; setting the index may raise
    // this handler again for the corrected tab.
    if (tab != index) {
        // Back to the allowed tab, or to the one shown when there is none.
        m_tabs->setCurrentIndex(tab >= 0 ? tab : m_currentTab);
        return;
    }
    SetPage(tab == 0 ? nullptr : m_report->Pages(tab - 1));
}

void TkvxDesignerForm::tabMoved(int from, int to)
{
    if (m_reloadingTabs)
        return;
    if (!kvxCanMoveTab(from, to)) {
        // The script tab and the first page stay where they are.
        m_reloadingTabs = true;
        // Moving the tab back would itself raise tabMoved; the guard keeps it from being handled.
        m_tabs->moveTab(to, from);
        m_reloadingTabs = false;
        return;
    }
    TkvxGesture gesture(m_document.get());
    // Tabs sit one place after their report objects, so dragging tab 3 to tab 2 moves object 2 to
    // index 1.
    m_report->MoveObject(from - 1, to - 1);
    // The shown tab may have shifted with the move.
    m_currentTab = m_tabs->currentIndex();
    m_document->TouchPages();
}

void TkvxDesignerForm::storeScrollPosition(int tab)
{
    m_pagePositions.Store(tab, m_surface->horizontalScrollBar()->value(), m_surface->verticalScrollBar()->value());
}

void TkvxDesignerForm::restoreScrollPosition(int tab)
{
    // Nothing changes for a tab that has no stored position.
    if (const std::optional<QPoint> p = m_pagePositions.Position(tab)) {
        m_surface->verticalScrollBar()->setValue(p->y());
        m_surface->horizontalScrollBar()->setValue(p->x());
    }
}

// ---- Clipboard of the in-place editors ----

void TkvxDesignerForm::InternalCopy(QIODevice *buffer)
{
    m_surface->Workspace().InternalCopy(buffer);
}

void TkvxDesignerForm::InternalPaste(QIODevice *buffer)
{
    m_surface->Workspace().InternalPaste(buffer);
}

bool TkvxDesignerForm::InternalIsPasteAvailable()
{
    return m_surface->Workspace().InternalIsPasteAvailable();
}

// ---- Changes ----

void TkvxDesignerForm::SetModified(bool value)
{
    // Ignored while the form is being destroyed; true marks the document changed without naming an
    // object, false marks it saved.
    if (m_closing)
        return;
    if (value)
        m_document->Touch(nullptr);
    else
        m_document->MarkSaved();
}

void TkvxDesignerForm::connectDocument()
{
    TkvxDesignDocument *doc = m_document.get();
    connect(doc, &TkvxDesignDocument::Changed, this, [this](const TkvxChangeSet &changes) { documentChanged(changes); });
    connect(doc, &TkvxDesignDocument::SelectionChanged, this, [this] { selectionChanged(); });
    connect(doc, &TkvxDesignDocument::StateChanged, this, [this] { RefreshCommandStates(); });
}

void TkvxDesignerForm::documentChanged(const TkvxChangeSet &changes)
{
    if (m_closing)
        return;
    // Tab captions are refreshed only when pages changed; bands and the surface only when a page
    // is shown.
    if (changes.Pages)
        refreshTabTexts();
    if (m_surface->Page()) {
        m_surface->Workspace().AdjustBands(false);
        m_surface->UpdateSurface();
    }
    UpdateInspector();
    RefreshCommandStates();
    refreshPosition();
}

void TkvxDesignerForm::selectionChanged()
{
    // A locked document may be mid-replacement, so the surface and inspector are left alone until
    // ReloadObjects.
    if (m_closing || m_document->Locked())
        return;
    m_surface->ShowChanges();
    UpdateInspector();
    RefreshCommandStates();
    refreshPosition();
}

void TkvxDesignerForm::refreshPosition()
{
    // The status bar follows the selection's place and size, however they
    // changed (keys, the inspector, a dialog, a toolbar).
    const TkvxDesignerWorkspace &ws = m_surface->Workspace();
    // Left alone while the mouse is down and when nothing is selected.
    if (ws.SelectedCount() > 0 && !ws.IsMouseDown())
        HandleNotifyPosition(ws.SelectionBounds());
}

void TkvxDesignerForm::refreshTabTexts()
{
    // A renamed, added or moved page shows on its tab.
    if (!m_report)
        return;
    const QStringList texts = kvxPageTabTexts(m_report);
    // A changed tab count means pages were added or removed, so the tabs are rebuilt around the
    // shown page.
    if (texts.size() != m_tabs->count()) {
        ReloadPages(int(m_report->Objects().indexOf(m_document->Page())));
        return;
    }
    for (int i = 0; i < texts.size(); ++i)
        m_tabs->setTabText(i, texts.at(i));
}

void TkvxDesignerForm::UpdateInspector()
{
    // Does nothing before the inspector is built; buildInspector calls this once it exists.
    if (!m_inspector || m_inspectorLock || m_document->Locked())
        return;
    m_inspector->EnableUpdate();
    m_inspector->SetObjects(Objects(), m_report);
    m_inspector->UpdateProperties();
}

void kvxRegisterDesignerForm()
{
    // Registers a factory that makes one designer form per report.
    kvxRegisterDesignerClass([](TkvxReport *report) -> TkvxCustomDesigner * { return new TkvxDesignerForm(report); });
}

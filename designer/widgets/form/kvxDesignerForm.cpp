#include "designer/widgets/form/kvxDesignerForm.h"
#include "designer/widgets/inspector/kvxInspector.h"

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

namespace {

// Tool windows that later parts fill; they exist now so the layout stays.
QDockWidget *toolWindow(QMainWindow *form, const QString &name, const QString &title, int width,
                        Qt::DockWidgetArea area)
{
    auto *dock = new QDockWidget(title, form);
    dock->setObjectName(name);
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto *content = new QWidget(dock);
    content->setMinimumWidth(width);
    dock->setWidget(content);
    form->addDockWidget(area, dock);
    dock->hide();
    return dock;
}

} // namespace

TkvxDesignerForm::TkvxDesignerForm(TkvxReport *report, QWidget *parent)
    : QMainWindow(parent), m_report(report), m_sample(std::make_unique<TkvxSampleFormat>()),
      m_pictureCache(std::make_unique<TkvxPictureCache>())
{
    m_undo.SetPictureCache(m_pictureCache.get());
    // A form made without the program's start-up still has its editors.
    kvxRegisterComponentEditors();
    setObjectName(QStringLiteral("kvxDesignerForm"));
    createControls();
    createToolWindows();
    connectCommands();
    connectSurface();
    createPopups();
    connectFormatting();
    connectFileCommands();
    connectEditCommands();
}

TkvxDesignerForm::~TkvxDesignerForm()
{
    m_closing = true;
    // The surface and the selection let go of the tree before it may go.
    if (m_surface)
        m_surface->SetPage(nullptr);
    m_selection.Clear();
    if (m_report && m_report->Designer() == this)
        m_report->SetDesigner(nullptr);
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
    m_surface = new TkvxDesignSurface(central, &m_selection);
    m_surface->setObjectName(QStringLiteral("Workspace"));
    m_surface->viewport()->installEventFilter(this);
    layout->addWidget(m_surface, 1);
    setCentralWidget(central);

    m_standardTB = addToolBar(QString());
    m_standardTB->setObjectName(QStringLiteral("StandardTB"));
    m_standardTB->setIconSize(QSize(16, 16));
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
        action->setChecked(true);
        connect(action, &QAction::toggled, bar, &QWidget::setVisible);
        connect(bar, &QToolBar::visibilityChanged, action, &QAction::setChecked);
    }
    // No extra tools are registered in this program: the bar starts hidden.
    Command(QStringLiteral("ExtraTBCmd"))->setChecked(false);
}

TkvxObjectInspector *TkvxDesignerForm::Inspector() const
{
    return const_cast<TkvxDesignerForm *>(this)->buildInspector();
}

TkvxObjectInspector *TkvxDesignerForm::buildInspector()
{
    if (m_inspector || !m_inspectorDock)
        return m_inspector;
    m_inspector = new TkvxObjectInspector(this, m_inspectorDock);
    m_inspector->UnitsSource = [this] { return m_units; };
    m_inspector->OnModify = [this] { HandleModify(TkvxSender::Inspector); };
    m_inspector->OnSelectionChanged = [this] { HandleSelectionChanged(TkvxSender::Inspector); };
    m_inspector->SetSelectedObjects(&m_selection);
    QWidget *placeholder = m_inspectorDock->widget();
    m_inspectorDock->setWidget(m_inspector);
    delete placeholder;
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
    m_parentForm = host ? host->window() : nullptr;
    if (host) {
        // The designer's toolbars, tabs, surface and status bar go into the
        // host; a host main window keeps its own menu above them.
        setWindowFlags(Qt::Widget);
        if (auto *window = qobject_cast<QMainWindow *>(host)) {
            window->setCentralWidget(this);
        } else {
            setParent(host);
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
    QEventLoop loop;
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    setAttribute(Qt::WA_DeleteOnClose);
    show();
    loop.exec();
}

void TkvxDesignerForm::FormShow()
{
    if (m_shown)
        return;
    m_shown = true;
    m_scaleBox->clear();
    for (const char *item : {"25%", "50%", "75%", "100%", "150%", "200%"})
        m_scaleBox->addItem(QString::fromLatin1(item));
    m_scaleBox->addItem(QString());
    m_scaleBox->addItem(QString());
    ApplyLocalizedTexts();
    SetUnits(m_units);
    SetShowGrid(m_showGrid);
    SetGridAlign(m_gridAlign);
    SetScale(1);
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
    if (m_scaleBox->count() == 8) {
        m_scaleBox->setItemText(6, kvxResources().Get(QStringLiteral("zmPageWidth")));
        m_scaleBox->setItemText(7, kvxResources().Get(QStringLiteral("zmWholePage")));
    }
    m_inspectorDock->setWindowTitle(kvxResources().Get(2000));
    m_reportTreeDock->setWindowTitle(kvxResources().Get(2200));
    m_dataTreeDock->setWindowTitle(kvxResources().Get(2395));
    for (QAction *entry : {m_addChildBand, m_sameTypeOnPage, m_tabOrder, m_resetToParent, m_resetToParentWithChildren})
        entry->setText(kvxResources().Get(entry->property("caption").toInt()));
    SetUnits(m_units); // the units panel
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
    m_pictureCache->Clear();
    cacheReportPictures();
    m_undo.ClearUndo();
    m_undo.ClearRedo();
    SetModified(false);
}

void TkvxDesignerForm::cacheReportPictures()
{
    // Snapshots and the clipboard name pictures by their numbers here.
    for (TkvxComponent *c : m_report->AllObjects())
        if (auto *view = kvxCast<TkvxPictureView>(c))
            m_pictureCache->AddPicture(view);
}

void TkvxDesignerForm::ReloadPages(int index)
{
    m_reloadingTabs = true;
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    for (const QString &text : kvxPageTabTexts(m_report))
        m_tabs->addTab(text);
    for (int i = 0; i < m_report->PagesCount(); ++i)
        if (TkvxPage *page = m_report->Pages(i))
            page->SetIsDesigning(true);
    m_reloadingTabs = false;
    m_currentTab = -1;
    const int shown = kvxReloadPagesTarget(m_report, index);
    SetPage(shown >= 0 ? m_report->Pages(shown) : nullptr);
}

void TkvxDesignerForm::SetPage(TkvxPage *page)
{
    if (m_currentTab >= 0)
        storeScrollPosition(m_currentTab);
    m_page = page;
    const int tab = page ? int(m_report->Objects().indexOf(page)) + 1 : 0;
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
        const TkvxDesignerUnits keep = m_oldUnits;
        SetUnits(duPixels);
        m_oldUnits = keep;
        ws.SetGridType(gtNone);
        ws.SetGridX(m_gridSize[3]);
        ws.SetGridY(m_gridSize[3]);
    } else if (page) {
        m_report->Errors().Add(kvxResources().Get(QStringLiteral("dsNotAPage")));
        m_page = nullptr;
    }
    m_surface->SetPage(m_page);
    m_objectsTB->RefreshObjectButtons(m_page);
    if (kvxCast<TkvxDataPage>(m_page))
        m_surface->SetPageDimensions(kvxRoundToInt(m_page->Width()), kvxRoundToInt(m_page->Height()), QMargins());
    if (m_page && isVisible())
        m_surface->setFocus();
    RefreshCommandStates();
    HandleSelectionChanged(TkvxSender::Form);
    ReloadObjects(true);
    restoreScrollPosition(tab);
}

void TkvxDesignerForm::ReloadObjects(bool resetSelection)
{
    m_locked = false;
    auto &ws = m_surface->Workspace();
    if (m_surface->Page() != m_page)
        m_surface->SetPage(m_page);
    if (resetSelection) {
        m_selection.Clear();
        if (m_page)
            m_selection.Add(m_page);
    }
    ws.EnableUpdate();
    ws.AdjustBands(false);
    m_surface->UpdateSurface();
    EnableInspectorUpdate();
    if (resetSelection)
        HandleSelectionChanged(TkvxSender::Form);
    else
        UpdateInspector();
}

void TkvxDesignerForm::Lock()
{
    // Whatever points into the tree lets go before the tree is replaced:
    // edits under way are written back first, and a text still being typed
    // in place is dropped rather than written into a freed object.
    endPendingEdits();
    kvxDiscardInPlaceEdits(m_surface->Workspace().InPlaceEditors());
    m_locked = true;
    m_surface->Workspace().CancelDrag();
    m_surface->Workspace().SetInsertion(nullptr);
    m_selection.Clear();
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
    if (m_reloadingTabs || index < 0)
        return;
    endPendingEdits();
    const int tab = kvxResolveTab(index, m_tabs->count());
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
        m_tabs->moveTab(to, from);
        m_reloadingTabs = false;
        return;
    }
    m_report->MoveObject(from - 1, to - 1);
    m_currentTab = m_tabs->currentIndex();
    HandleModify(TkvxSender::Form);
}

void TkvxDesignerForm::storeScrollPosition(int tab)
{
    m_pagePositions.Store(tab, m_surface->horizontalScrollBar()->value(), m_surface->verticalScrollBar()->value());
}

void TkvxDesignerForm::restoreScrollPosition(int tab)
{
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
    if (m_closing)
        return;
    // Modified means "differs from the last save": a save (false) replaces
    // the current snapshot and marks it saved; a change that changed nothing
    // stores no snapshot and keeps the redo list.
    if (m_report) {
        if (value) {
            if (m_undo.AddUndo(m_report))
                m_undo.ClearRedo();
        } else {
            m_undo.ReplaceLastUndo(m_report);
            m_undo.MarkSaved();
        }
        m_modified = m_undo.DiffersFromSaved();
        if (m_modified)
            m_report->SetModified(true);
    } else {
        m_modified = value;
    }
    // Unsaved work is kept for after a crash; saved work needs no keeping.
    if (m_modified)
        scheduleRecovery();
    else
        dropRecovery();
    Command(QStringLiteral("SaveCmd"))->setEnabled(m_modified);
    // Undo and Redo follow every change, also those the form reports itself.
    Command(QStringLiteral("UndoCmd"))->setEnabled(m_undo.UndoCount() > 1);
    Command(QStringLiteral("RedoCmd"))->setEnabled(m_undo.RedoCount() > 0 && m_page);
    if (m_modifiedBy != TkvxSender::Form)
        RefreshCommandStates();
    if (m_modifiedBy == TkvxSender::Inspector && m_page && m_selection.Count() > 0
        && m_selection[0] == static_cast<TkvxPersistent *>(m_page)) {
        // A renamed page shows its new name on its tab.
        const bool lock = m_lockSelectionChanged;
        m_lockSelectionChanged = true;
        ReloadPages(int(m_report->Objects().indexOf(m_page)));
        m_lockSelectionChanged = lock;
    }
    if (m_modifiedBy != TkvxSender::Surface && !m_locked) {
        m_surface->Workspace().AdjustBands(false);
        m_surface->UpdateSurface();
    }
    if (m_modifiedBy != TkvxSender::Inspector)
        UpdateInspector();
    m_modifiedBy = TkvxSender::None;
}

void TkvxDesignerForm::UpdateInspector()
{
    if (!m_inspector || m_inspectorLock || m_locked)
        return;
    m_inspector->EnableUpdate();
    m_inspector->SetObjects(Objects(), m_report);
    m_inspector->UpdateProperties();
}

void TkvxDesignerForm::HandleModify(TkvxSender sender)
{
    m_modifiedBy = sender;
    SetModified(true);
}

void TkvxDesignerForm::HandleSelectionChanged(TkvxSender sender)
{
    if (m_lockSelectionChanged)
        return;
    if (sender != TkvxSender::Surface)
        m_surface->UpdateSurface();
    if (sender != TkvxSender::Inspector)
        UpdateInspector();
    RefreshCommandStates();
}

void kvxRegisterDesignerForm()
{
    kvxRegisterDesignerClass([](TkvxReport *report) -> TkvxCustomDesigner * { return new TkvxDesignerForm(report); });
}

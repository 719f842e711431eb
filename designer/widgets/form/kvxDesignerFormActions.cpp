// The designer form's commands and the events of its surface.
#include "designer/widgets/form/kvxDesignerForm.h"

#include "designer/core/commands/kvxCommandStates.h"
#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/commands/kvxSampleFormat.h"
#include "designer/core/commands/kvxSelectCommands.h"
#include "designer/core/commands/kvxStatusTexts.h"
#include "designer/widgets/surface/kvxDesignSurface.h"
#include "designer/widgets/form/kvxDesignerCommands.h"
#include "designer/widgets/form/kvxDesignerStatusBar.h"
#include "designer/widgets/form/kvxDesignerToolbars.h"
#include "designer/widgets/form/kvxObjectToolsWiring.h"
#include "designer/widgets/form/kvxObjectsToolbar.h"
#include "designer/widgets/dialogs/kvxPageEditorForm.h"
#include "designer/core/commands/kvxBandInsert.h"
#include "designer/core/commands/kvxPageSettings.h"
#include "model/objects/kvxBand.h"
#include "model/objects/kvxBands.h"
#include "model/values/kvxStrings.h"
#include "model/objects/kvxSubreport.h"
#include "designer/widgets/dialogs/kvxMessages.h"
#include "model/report/kvxDataPage.h"
#include "model/objects/kvxLineView.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "resources/kvxRes.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTabBar>

void TkvxDesignerForm::connectCommands()
{
    auto on = [this](const char *name, auto slot) {
        connect(Command(QString::fromLatin1(name)), &QAction::triggered, this, slot);
    };
    on("SelectAllCmd", [this] { SelectAll(); });
    on("DeleteCmd", [this] { DeleteSelection(); });
    on("EditCmd", [this] { EditSelectedObject(); });
    on("NewPageCmd", [this] { NewPage(true); });
    on("PageSettingsCmd", [this] { EditPageSettings(); });
    // Grouping is saved with the template, so it is a change like any other:
    // one snapshot, and closing asks to save it.
    on("GroupCmd", [this] { m_surface->Workspace().GroupObjects(); });
    on("UngroupCmd", [this] { m_surface->Workspace().UngroupObjects(); });
    on("FindCmd", [this] { Find(false); });
    on("ReplaceCmd", [this] { Find(true); });
    on("FindNextCmd", [this] { FindNext(); });
    on("BringToFrontCmd", [this] { BringToFront(); });
    on("SendToBackCmd", [this] { SendToBack(); });
    on("HelpContentsCmd", [this] { kvxResources().Help(this); });
    on("ExitCmd", [this] { (m_parentForm ? m_parentForm.data() : static_cast<QWidget *>(this))->close(); });
    // Find Next waits for a first search.
    Command(QStringLiteral("FindNextCmd"))->setEnabled(false);

    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) { tabChosen(index); });
    connect(m_tabs, &QTabBar::tabMoved, this, [this](int from, int to) { tabMoved(from, to); });
    connect(m_scaleBox, &QComboBox::activated, this,
            [this](int index) { ApplyScaleText(index, m_scaleBox->itemText(index)); });
    connect(m_status, &TkvxDesignerStatusBar::UnitsDoubleClicked, this, [this] {
        const TkvxDesignerUnits next = kvxNextUnits(m_units, m_surface->Workspace().GridType());
        if (next != m_units) {
            SetUnits(next);
            m_oldUnits = next;
        }
    });
    // Paste follows the clipboard instead of asking it on a timer.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { refreshPasteState(); });
}

void TkvxDesignerForm::connectSurface()
{
    TkvxDesignerWorkspace &ws = m_surface->Workspace();
    kvxConnectObjectTools(*m_objectsTB, *m_surface, [this] { return GetDefaultObjectSize(); });
    connect(m_objectsTB, &TkvxObjectsToolbar::BandChosen, this, [this](int tag) { InsertBand(tag); });
    // Text objects made from dropped data fields look like the text formatted last.
    ws.SetSampleFormat(m_sample.get());
    m_surface->OnModify = [this] { HandleModify(TkvxSender::Surface); };
    ws.OnSelectionChanged = [this] { HandleSelectionChanged(TkvxSender::Surface); };
    ws.OnInsert = [this] { HandleInsert(); };
    ws.OnEdit = [this] { EditSelectedObject(); };
    ws.OnNotifyPosition = [this](const TkvxRect &r) { HandleNotifyPosition(r); };
    ws.OnSubreportsDeleted = [this] { ReloadPages(int(m_report->Objects().indexOf(m_page))); };
    connect(m_surface, &TkvxDesignSurface::ScaleChanged, this, [this](double scale) {
        m_scale = scale;
        m_scaleBox->setEditText(kvxScaleText(scale));
    });
}

// ---- Inserting ----

void TkvxDesignerForm::HandleInsert()
{
    TkvxDesignerWorkspace &ws = m_surface->Workspace();
    const TkvxInsertion ins = ws.Insertion();
    // The select tool pressed: the toolbar tells the surface.
    auto selectTool = [this] { m_objectsTB->PressSelectTool(); };
    if (!CheckOp(drDontInsertObject) || ins.Top < 0) {
        selectTool();
        return;
    }
    if (!ins.ComponentClass || (ins.Width == 0 && ins.Height == 0) || !m_page)
        return;
    TkvxComponent *object = TkvxComponent::CreateDesigning(ins.ComponentClass, m_page, ins.Flags);
    if (!object)
        return;
    object->SetBounds(ins.Left, ins.Top, ins.Width, ins.Height);
    object->CreateUniqueName(m_report);
    if (!kvxCast<TkvxCustomLineView>(object) && ws.Tool() != dtText)
        selectTool();
    if (auto *memo = kvxCast<TkvxCustomMemoView>(object)) {
        m_sample->ApplySample(memo);
        if (kvxCast<TkvxDataPage>(m_page))
            memo->SetWysiwyg(false);
    }
    // A container that holds the whole new object adopts it.
    for (TkvxComponent *c : Objects()) {
        if (c == object || !c->kvComponentStyle().Contains(csContainer))
            continue;
        if (ins.Left >= c->AbsLeft() && ins.Top >= c->AbsTop() && ins.Left + ins.Width <= c->AbsLeft() + c->Width()
            && ins.Top + ins.Height <= c->AbsTop() + c->Height()) {
            c->ContainerAdd(object);
            break;
        }
    }
    // Selected first: stacking gives the selection the band under it.
    m_selection.Clear();
    m_selection.Add(object);
    ws.AdjustBands(true);
    if (TkvxDesigner *settings = kvxDesignerComp(); settings && settings->OnInsertObject)
        settings->OnInsertObject(object);
    if (auto *subreport = kvxCast<TkvxSubreport>(object)) {
        // A subreport gets a page of its own, laid out like the page it is on.
        auto *from = kvxCast<TkvxReportPage>(m_page);
        TkvxReportPage *page = NewPage(false);
        if (page && from) {
            subreport->SetPage(page);
            kvxApplyPageSettings(page, kvxReadPageSettings(*from));
        }
        HandleModify(TkvxSender::Form);
        if (page)
            ReloadPages(int(m_report->Objects().indexOf(page)));
        return;
    }
    HandleModify(TkvxSender::Form);
    HandleSelectionChanged(TkvxSender::Form);
    if (m_editAfterInsert)
        EditSelectedObject();
}

TkvxReportPage *TkvxDesignerForm::NewPage(bool show)
{
    if (!m_report || !CheckOp(drDontCreatePage))
        return nullptr;
    if (show)
        Lock();
    auto *page = new TkvxReportPage(m_report);
    page->CreateUniqueName(m_report);
    page->SetDefaults();
    if (show) {
        ReloadPages(int(m_report->Objects().indexOf(page)));
        HandleModify(TkvxSender::Form);
    }
    return page;
}

// ---- Commands ----

void TkvxDesignerForm::InsertBand(int tag)
{
    if (!m_page)
        return;
    TkvxDesignerWorkspace &ws = m_surface->Workspace();
    TkvxBand *band = kvxInsertBand(m_page, tag, kvxBandInsertParams(ws, m_units));
    if (!band)
        return;
    m_selection.Clear();
    m_selection.Add(band);
    ws.AdjustBands(true);
    HandleModify(TkvxSender::Form);
    HandleSelectionChanged(TkvxSender::Form);
    m_objectsTB->PressSelectTool();
    if (m_editAfterInsert)
        EditSelectedObject();
}

void TkvxDesignerForm::EditPageSettings()
{
    auto *page = kvxCast<TkvxReportPage>(m_page);
    if (!page || !CheckOp(drDontChangePageOptions))
        return;
    if (kvxEditPageSettings(page, m_units, this)) {
        HandleModify(TkvxSender::Form);
        updatePageDimensions();
    }
}

void TkvxDesignerForm::updatePageDimensions()
{
    // The sheet, its margins and the bands' widths follow the page again.
    if (m_page && m_surface->Page() == m_page) {
        m_surface->SetPage(m_page);
        m_surface->Workspace().AdjustBands(false);
        m_surface->UpdateSurface();
    }
}

void TkvxDesignerForm::AddChildBand()
{
    auto *band = m_selection.Count() == 1 ? kvxCast<TkvxBand>(m_selection[0]) : nullptr;
    if (!m_page || !band)
        return;
    TkvxBand *child = kvxInsertChildBand(band, kvxBandInsertParams(m_surface->Workspace(), m_units));
    if (!child)
        return;
    m_selection.Clear();
    m_selection.Add(child);
    m_surface->Workspace().AdjustBands(true);
    HandleModify(TkvxSender::Form);
    HandleSelectionChanged(TkvxSender::Form);
}

void TkvxDesignerForm::SelectAll()
{
    if (m_page && kvxSelectAll(m_selection, m_page)) {
        m_surface->Workspace().AnnounceSelection();
        HandleSelectionChanged(TkvxSender::Form);
    }
}

void TkvxDesignerForm::DeleteSelection()
{
    if (!m_page)
        return;
    const QString refused = kvxDeleteSelected(m_surface->Workspace());
    if (!refused.isEmpty())
        kvxShowErrorMsg(refused);
}

void TkvxDesignerForm::RefreshCommandStates()
{
    m_updatingControls = true;
    TkvxCommandContext context;
    context.Selected = m_selection.List();
    context.Page = m_page;
    context.ReportPagesCount = m_report ? m_report->PagesCount() : 0;
    context.DotMatrixReport = m_report && m_report->DotMatrixReport();
    context.ReportInherits = m_report && !m_report->ParentReport().isEmpty();
    context.Modified = m_modified;
    context.UndoCount = m_undo.UndoCount();
    context.RedoCount = m_undo.RedoCount();
    context.ObjectsCount = int(Objects().size());
    TkvxCommandStates states = kvxCommandStates(context);
    m_toolbars->ApplyStates(states, context.DotMatrixReport);
    const TkvxCommandEnabling &on = states.Enabled;
    auto enable = [this](const char *name, bool value) { Command(QString::fromLatin1(name))->setEnabled(value); };
    enable("PageSettingsCmd", on.PageSettings);
    enable("DeletePageCmd", on.DeletePage);
    enable("SaveCmd", on.Save);
    enable("UndoCmd", on.Undo);
    enable("RedoCmd", on.Redo);
    enable("CutCmd", on.Cut);
    enable("CopyCmd", on.Copy);
    enable("CopyContentCmd", on.Copy);
    enable("DeleteCmd", on.Delete);
    enable("SelectAllCmd", on.SelectAll);
    enable("EditCmd", on.Edit);
    enable("SelectAllOfTypeCmd", on.SelectSameType);
    enable("GroupCmd", on.Group);
    enable("BringToFrontCmd", on.BringToFront);
    enable("SendToBackCmd", on.SendToBack);
    enable("UngroupCmd", on.Ungroup);
    refreshPopupStates(on.SelectSameType, on.TabOrderVisible, on.ResetToParentVisible);
    m_scaleBox->setEnabled(on.ScaleBox);
    m_objectsTB->ToolAction(dtHand)->setEnabled(on.HandTool);
    m_objectsTB->ToolAction(dtZoom)->setEnabled(on.ZoomTool);
    m_objectsTB->ToolAction(dtText)->setEnabled(on.TextTool);
    // A child band goes under a band that can have one.
    const auto *band = m_selection.Count() == 1 ? kvxCast<TkvxBand>(m_selection[0]) : nullptr;
    m_addChildBand->setEnabled(band && !kvxCast<TkvxColumnFooter>(band) && !kvxCast<TkvxOverlay>(band));
    m_status->SetDescription(states.Values.Description);
    m_updatingControls = false;
    refreshPasteState();
}

void TkvxDesignerForm::HandleNotifyPosition(const TkvxRect &rect)
{
    const TkvxDesignerWorkspace &ws = m_surface->Workspace();
    TkvxPositionState state;
    state.Mode = ws.Mode1();
    state.MouseDown = ws.IsMouseDown();
    state.PageSelected = m_selection.Count() > 0 && m_selection[0] == static_cast<TkvxPersistent *>(m_page);
    const TkvxRect units = kvxPositionToUnits(rect, m_units, ws.Mode1() == TkvxDesignMode1::dmScale);
    const TkvxPositionTexts texts = kvxPositionTexts(units, state, QLocale());
    m_status->SetCoordinates(texts.First, texts.Second, texts.Third);
}

// ---- Keys and closing ----

QString TkvxDesignerForm::TemplateExt()
{
    // The settings may give the extension with its dot.
    if (TkvxDesigner *settings = kvxDesignerComp()) {
        QString ext = settings->TemplatesExt();
        if (ext.size() > 1 && ext.startsWith(QLatin1Char('.')))
            ext.remove(0, 1);
        return ext;
    }
    return QStringLiteral("kv3");
}

QString TkvxDesignerForm::ReportFileTitle() const
{
    const QString name = m_report ? QFileInfo(m_report->FileName()).fileName() : QString();
    return name.isEmpty() ? QStringLiteral("Untitled.") + TemplateExt() : name;
}

void TkvxDesignerForm::keyPressEvent(QKeyEvent *event)
{
    // The script tab stays closed to the key as it is to the mouse.
    if (event->key() == Qt::Key_E && event->modifiers() == Qt::ControlModifier) {
        if (CheckOp(drDontEditReportScript))
            SwitchToCodeWindow();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TkvxDesignerForm::closeQuery()
{
    if (m_report) {
        if (TkvxDesigner *settings = kvxDesignerComp(); settings && !settings->CloseQuery())
            return true;
    }
    if (!m_modified || !CheckOp(drDontSaveReport))
        return true;
    switch (ConfirmSaveChanges()) {
    case QMessageBox::Yes:
        // A save that failed or was cancelled keeps the designer open.
        return SaveFile(false);
    case QMessageBox::No:
        SetModified(false);
        return true;
    default:
        return false;
    }
}

void TkvxDesignerForm::closeEvent(QCloseEvent *event)
{
    if (!closeQuery()) {
        event->ignore();
        return;
    }
    formClose();
    event->accept();
}

void TkvxDesignerForm::formClose()
{
    StoreState();
    // A clean close: nothing is left to recover.
    dropRecovery();
    m_closing = true;
    m_surface->SetPage(nullptr);
    m_selection.Clear();
    if (m_report) {
        m_report->SetModified(m_modified);
        if (m_report->Designer() == this)
            m_report->SetDesigner(nullptr);
    }
}

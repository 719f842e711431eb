// The designer form's commands and the events of its surface.
#include "designer/widgets/form/kvxDesignerForm.h"

#include "designer/core/commands/kvxCommandStates.h"
#include "designer/core/commands/kvxDesignCommands.h"
#include "designer/core/components/kvxComponentEditor.h"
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
#include <QLineEdit>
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
    // A typed percentage applies on Enter or when the box is left, whether
    // the list holds it or not.
    connect(m_scaleBox->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        const QString text = m_scaleBox->currentText();
        if (text != kvxScaleText(m_settings.Scale))
            ApplyScaleText(-1, text);
    });
    connect(m_status, &TkvxDesignerStatusBar::UnitsDoubleClicked, this, [this] {
        const TkvxDesignerUnits next = kvxNextUnits(m_settings.Units, m_surface->Workspace().GridType());
        if (next != m_settings.Units) {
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
    // The surface's gestures reach the document themselves; its selection
    // changes are announced to every view.
    ws.OnSelectionChanged = [this] { m_document->AnnounceSelection(); };
    ws.OnInsert = [this] { HandleInsert(); };
    ws.OnEdit = [this] { EditSelectedObject(); };
    ws.OnNotifyPosition = [this](const TkvxRect &r) { HandleNotifyPosition(r); };
    ws.OnSubreportsDeleted = [this] { ReloadPages(int(m_report->Objects().indexOf(Page()))); };
    connect(m_surface, &TkvxDesignSurface::ScaleChanged, this,
            [this](double scale) { m_scaleBox->setEditText(kvxScaleText(scale)); });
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
    const bool textTool = ws.Tool() == dtText;
    // The new object and its first edit are one gesture: an editor that is
    // cancelled takes back an empty text, and nothing is left to undo.
    TkvxGesture gesture(m_document.get());
    TkvxComponent *object = m_editing->InsertObject(ins);
    if (!object)
        return;
    if (!kvxCast<TkvxCustomLineView>(object) && !textTool)
        selectTool();
    if (auto *subreport = kvxCast<TkvxSubreport>(object)) {
        // A subreport gets a page of its own, laid out like the page it is on.
        auto *from = kvxCast<TkvxReportPage>(Page());
        TkvxReportPage *page = m_editing->NewPage();
        if (page && from) {
            subreport->SetPage(page);
            kvxApplyPageSettings(page, kvxReadPageSettings(*from));
        }
        if (page)
            ReloadPages(int(m_report->Objects().indexOf(page)));
        return;
    }
    // A text drawn with the text tool is typed into in place, not in a dialog.
    if (!m_settings.EditAfterInsert || textTool)
        return;
    auto *memo = kvxCast<TkvxCustomMemoView>(object);
    if (!EditSelectedObject() && memo && memo->Text().isEmpty()) {
        delete memo;
        m_document->Select({});
    }
}

TkvxReportPage *TkvxDesignerForm::NewPage(bool show)
{
    TkvxGesture gesture(m_document.get());
    TkvxReportPage *page = m_editing->NewPage();
    if (page && show)
        ReloadPages(int(m_report->Objects().indexOf(page)));
    return page;
}

// ---- Commands ----

void TkvxDesignerForm::InsertBand(int tag)
{
    if (!m_editing->InsertBand(tag, m_settings.Units))
        return;
    m_objectsTB->PressSelectTool();
    if (m_settings.EditAfterInsert)
        EditSelectedObject();
}

void TkvxDesignerForm::EditPageSettings()
{
    auto *page = kvxCast<TkvxReportPage>(Page());
    if (!page || !CheckOp(drDontChangePageOptions))
        return;
    TkvxGesture gesture(m_document.get());
    if (kvxEditPageSettings(page, m_settings.Units, this)) {
        m_document->Touch(page);
        updatePageDimensions();
    }
}

void TkvxDesignerForm::updatePageDimensions()
{
    // The sheet, its margins and the bands' widths follow the page again.
    if (Page() && m_surface->Page() == Page()) {
        m_surface->SetPage(Page());
        m_surface->Workspace().AdjustBands(false);
        m_surface->UpdateSurface();
    }
}

void TkvxDesignerForm::AddChildBand()
{
    m_editing->AddChildBand(m_settings.Units);
}

void TkvxDesignerForm::SelectAll()
{
    m_editing->SelectAll();
}

void TkvxDesignerForm::DeleteSelection()
{
    const QString refused = m_editing->DeleteSelection();
    if (!refused.isEmpty())
        kvxShowErrorMsg(refused);
}

void TkvxDesignerForm::RefreshCommandStates()
{
    m_updatingControls = true;
    const TkvxSelectedObjectsList &selection = m_document->Selection();
    TkvxCommandContext context;
    context.Selected = selection.List();
    context.Page = Page();
    context.ReportPagesCount = m_report ? m_report->PagesCount() : 0;
    context.DotMatrixReport = m_report && m_report->DotMatrixReport();
    context.ReportInherits = m_report && !m_report->ParentReport().isEmpty();
    context.Modified = m_document->Modified();
    context.UndoCount = UndoBuffer().UndoCount();
    context.RedoCount = UndoBuffer().RedoCount();
    // The designer's object list counts the report and the page as well.
    context.ObjectsCount = int(Objects().size()) + 2;
    auto *first = selection.Count() > 0 ? kvxCast<TkvxComponent>(selection[0]) : nullptr;
    if (first && !first->Restrictions().Contains(rfDontEdit))
        if (auto editor = kvxComponentEditors().GetComponentEditor(first, this, nullptr))
            context.HasEditor = editor->HasEditor();
    TkvxCommandStates states = kvxCommandStates(context);
    m_toolbars->ApplyStates(states, context.DotMatrixReport);
    const TkvxCommandEnabling &on = states.Enabled;
    auto enable = [this](const char *name, bool value) { m_commands->Enable(Command(QString::fromLatin1(name)), value); };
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
    const auto *band = selection.Count() == 1 ? kvxCast<TkvxBand>(selection[0]) : nullptr;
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
    const TkvxSelectedObjectsList &selection = m_document->Selection();
    state.PageSelected = selection.Count() > 0 && selection[0] == static_cast<TkvxPersistent *>(Page());
    const TkvxRect units = kvxPositionToUnits(rect, m_settings.Units, ws.Mode1() == TkvxDesignMode1::dmScale);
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
    // A value still being typed (inspector, in-place text) counts for the
    // question, as it does for Open.
    endPendingEdits();
    if (m_report) {
        if (TkvxDesigner *settings = kvxDesignerComp(); settings && !settings->CloseQuery())
            return true;
    }
    if (!Modified() || !CheckOp(drDontSaveReport))
        return true;
    switch (ConfirmSaveChanges()) {
    case QMessageBox::Yes:
        // A save that failed or was cancelled keeps the designer open.
        return SaveFile(false);
    case QMessageBox::No:
        m_document->MarkSaved();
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
    m_document->DropRecovery();
    const bool modified = Modified();
    m_closing = true;
    m_document->Close();
    m_surface->SetPage(nullptr);
    if (m_report) {
        m_report->SetModified(modified);
        if (m_report->Designer() == this)
            m_report->SetDesigner(nullptr);
    }
}

#pragma once

#include "designer/core/components/kvxComponentEditorHost.h"
#include "designer/core/commands/kvxFindReplace.h"
#include "designer/core/commands/kvxPageTabs.h"
#include "designer/core/commands/kvxZoom.h"
#include "designer/core/document/kvxDesignDocument.h"
#include "designer/core/document/kvxDesignSettings.h"
#include "designer/core/document/kvxDesignerSettings.h"
#include "designer/core/document/kvxDesignerUnits.h"
#include "designer/widgets/dialogs/kvxMemoEditorForm.h"
#include "model/report/kvxCustomDesigner.h"
#include "model/values/kvxFont.h"
#include "model/tree/kvxGeometry.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QDockWidget;
class QMenu;
class QTabBar;
class QToolBar;
class TkvxComponent;
class TkvxCustomMemoView;
class TkvxClipboardCommands;
class TkvxDesignCommands;
class TkvxDesignSurface;
class TkvxDesignerCommands;
class TkvxDesignerStatusBar;
class TkvxDesignerToolbars;
class TkvxObjectsToolbar;
class TkvxPictureCache;
class TkvxObjectInspector;
class TkvxReportPage;
class TkvxSampleFormat;

// The window of the designer: the page tabs, the design surface, the
// commands with their toolbars, the tool windows and the status bar around
// the open template (TkvxDesignDocument). It builds the widgets, binds the
// commands and shows the document; every change goes through the document,
// and the views follow its notices.
class TkvxDesignerForm : public QMainWindow, public TkvxCustomDesigner, public TkvxComponentEditorHost
{
    Q_OBJECT
public:
    explicit TkvxDesignerForm(TkvxReport *report, QWidget *parent = nullptr);
    ~TkvxDesignerForm() override;

    TkvxDesignDocument &Document() const { return *m_document; }
    TkvxDesignSettings &Settings() { return m_settings; }

    // ---- The model's view of the designer ----
    TkvxReport *Report() const override { return m_report; }
    bool Modified() const override { return m_document->Modified(); }
    // True: the report was changed (one gesture); false: it was saved.
    void SetModified(bool value) override;
    TkvxPage *Page() const override { return m_document->Page(); }
    void SetPage(TkvxPage *page) override;
    void Lock() override;
    void ReloadPages(int index) override;
    void ReloadReport() override;
    void ReloadObjects(bool resetSelection) override;
    void UpdateDataTree() override {}
    void UpdatePage() override;
    void UpdateInspector() override;
    void DisableInspectorUpdate() override { m_inspectorLock = true; }
    void EnableInspectorUpdate() override { m_inspectorLock = false; }
    bool InspectorLock() const { return m_inspectorLock; }
    void InternalCopy(QIODevice *buffer) override;
    void InternalPaste(QIODevice *buffer) override;
    bool InternalIsPasteAvailable() override;
    void ShowInPanel(QObject *panel) override;
    void ShowAsWindow(bool modal) override;

    // ---- What the component editors ask of the designer ----
    QList<TkvxPersistent *> EditorSelection() const override;
    bool EditPageSettingsOf(TkvxReportPage *page) override;
    bool EditMemoText(TkvxCustomMemoView *memo) override;
    bool EditSysMemoText(TkvxSysMemoView *memo) override;
    bool EditPictureOf(TkvxPictureView *picture) override;
    bool EditGroupOf(TkvxGroupHeader *band) override;
    void ShowPage(TkvxPage *page) override;

    // Runs once when the designer opens: attaches the report and shows a page.
    void FormShow();
    // Every caption and hint from the string tables again (after a language change).
    void ApplyLocalizedTexts();
    bool CheckOp(TkvxDesignerRestriction restriction) const { return kvxDesignerAllows(restriction); }

    // All objects of the page shown, then the report, then the page.
    QList<TkvxComponent *> Objects() const;
    TkvxSelectedObjectsList &SelectedObjects() { return m_document->Selection(); }
    TkvxDesignSurface *Workspace() const { return m_surface; }
    TkvxDesignerCommands *Commands() const { return m_commands; }
    QAction *Command(const QString &name) const;
    QTabBar *PageTabs() const { return m_tabs; }
    QComboBox *ScaleBox() const { return m_scaleBox; }
    TkvxDesignerStatusBar *Status() const { return m_status; }
    QDockWidget *InspectorDock() const { return m_inspectorDock; }
    // The inspector is made when its window is first shown (or asked for here).
    TkvxObjectInspector *Inspector() const;
    bool InspectorBuilt() const { return m_inspector != nullptr; }
    QDockWidget *ReportTreeDock() const { return m_reportTreeDock; }
    QDockWidget *DataTreeDock() const { return m_dataTreeDock; }
    QToolBar *StandardToolBar() const { return m_standardTB; }
    TkvxDesignerToolbars *Toolbars() const { return m_toolbars; }
    TkvxObjectsToolbar *ObjectsToolBar() const { return m_objectsTB; }
    TkvxSampleFormat &SampleFormat() const { return *m_sample; }
    const TkvxUndoBuffer &UndoBuffer() const { return m_document->UndoBuffer(); }
    TkvxUndoBuffer &UndoBuffer() { return m_document->UndoBuffer(); }
    TkvxPictureCache &PictureCache() const { return m_document->PictureCache(); }
    // The file-name part of the report's file, or "Untitled." and the
    // template extension.
    QString ReportFileTitle() const;
    static QString TemplateExt();
    // The host window when the designer lives in one.
    QWidget *ParentForm() const { return m_parentForm; }

    // ---- Zoom, units, grid ----
    double Scale() const { return m_settings.Scale; }
    void SetScale(double value);
    // Applies what the scale box holds (an item or typed text).
    void ApplyScaleText(int itemIndex, const QString &text);
    TkvxDesignerUnits Units() const { return m_settings.Units; }
    void SetUnits(TkvxDesignerUnits value);
    double GridSize(int which) const { return m_settings.GridSize[qBound(0, which - 1, 3)]; }
    void SetGridSize(int which, double value);
    bool ShowGrid() const { return m_settings.ShowGrid; }
    void SetShowGrid(bool value);
    bool GridAlign() const { return m_settings.GridAlign; }
    void SetGridAlign(bool value);
    bool EditAfterInsert() const { return m_settings.EditAfterInsert; }
    void SetEditAfterInsert(bool value) { m_settings.EditAfterInsert = value; }
    TkvxPoint GetDefaultObjectSize() const;

    // ---- What the views report ----
    void HandleInsert();
    void HandleNotifyPosition(const TkvxRect &rect);
    void RefreshCommandStates();

    // ---- Commands ----
    void SelectAll();
    void DeleteSelection();
    // A band of the band popup (by its tag), or a child band of the selected
    // band: inserted, selected, one change.
    void InsertBand(int tag);
    void AddChildBand();
    // Page Settings: the dialog for the report page shown; OK is one change.
    void EditPageSettings();
    // New Page: a report page with its defaults appended; shown (and one
    // change) when asked, else left to the caller. None when barred.
    TkvxReportPage *NewPage(bool show);
    // A text or frame toolbar control was used (by its tag), or an
    // alignment palette button (by its name).
    void ToolButtonClick(int tag, const QVariant &value);
    void AlignButtonClick(const QString &name);
    // ---- Undo and the clipboard ----
    // Undo and Redo reload the report from a snapshot and show the same page
    // at the same scroll position; a paste still following the mouse is
    // taken back instead.
    void Undo();
    void Redo();
    void CutSelection();
    void CopySelection();
    // The content of the selected objects (text, picture, rows and cells).
    void CopyContent();
    // Designer clipboard text becomes objects that follow the mouse until
    // the next click; other clipboard content goes into the selected objects.
    void PasteSelection();
    // ---- Files ----
    // The save question: Yes, No or Cancel.
    QMessageBox::StandardButton ConfirmSaveChanges();
    void RefreshCaption();
    void RememberRecentFile(const QString &fileName);
    QStringList RecentFiles() const { return m_recentFiles; }
    // The recent list and the inspector's columns: read when the form is
    // first shown, written when it closes.
    void RestoreState();
    void StoreState();
    // Runs the template without data and shows it modally.
    void PreviewReport();
    // Crash recovery: the folder of the recovery files (empty: none are
    // written), an immediate write, and the question at start that offers
    // work left by a designer that did not close.
    void SetRecoveryFolder(const QString &folder) { m_document->SetRecoveryFolder(folder); }
    bool WriteRecovery() { return m_document->WriteRecovery(); }
    bool OfferRecovery();
    // Open: the save question, the open dialog, then the chosen file.
    void OpenReport();
    // Replaces the report by the file; a file that cannot be read leaves an
    // empty report. Returns whether the file was read.
    bool LoadFile(const QString &fileName);
    // Save (to the report's file, or through the save dialog when it has
    // none) or Save As; returns whether the template was written.
    bool SaveFile(bool saveAs);

    // Asks for a font for the font button; by default the font dialog.
    std::function<std::optional<TkvxFont>(const TkvxFont &current)> AskFont;
    // The editor of the object selected first; answers whether it changed
    // the report. Objects barred from editing open nothing.
    bool EditSelectedObject();
    void SwitchToCodeWindow() { SetPage(nullptr); }
    // Select same type on the parent (0) or on the page (1).
    void SelectSameType(int scope);
    // ---- Find and replace, z-order ----
    void Find(bool replace);
    void FindNext();
    void BringToFront();
    void SendToBack();
    const TkvxSearchState &SearchState() const { return m_search; }
    // Asks for the search (Find or Replace); by default the search dialog.
    std::function<bool(bool replace, TkvxSearchState &state)> AskSearch;
    // ---- Text objects ----
    // How the memo editor shows text.
    TkvxMemoEditorFonts &MemoFonts() { return m_memoFonts; }
    // Lets the user write an expression; empty when cancelled.
    QString InsertExpression(const QString &expression);
    // The memo editor of a text object; on OK its text and no data field,
    // one change when anything changed.
    void EditMemo(TkvxCustomMemoView *memo);
    QMenu *PagePopup() const { return m_pagePopup; }
    QMenu *TabPopup() const { return m_tabPopup; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    void createToolWindows();
    TkvxObjectInspector *buildInspector();
    void connectCommands();
    void connectDocument();
    // The views after a gesture changed the report, or the selection changed.
    void documentChanged(const TkvxChangeSet &changes);
    void selectionChanged();
    void refreshPosition();
    void refreshTabTexts();
    void connectSurface();
    void createPopups();
    void connectFormatting();
    void connectFileCommands();
    void connectEditCommands();
    // An in-place edit or inspector typing ends (written back), and pasted
    // objects following the mouse stay where they are, as one change.
    void endPendingEdits();
    // Pasted objects still following the mouse go again; false when none.
    bool takeBackPendingPaste();
    // Before the report is replaced: true when it may go (saved, or the
    // changes are to be dropped).
    bool saveGuard();
    void refreshPopupStates(bool singleNotPage, bool dialogPage, bool reportInherits);
    void tabChosen(int index);
    void tabMoved(int from, int to);
    void storeScrollPosition(int tab);
    void restoreScrollPosition(int tab);
    void updatePageDimensions();
    void refreshPasteState();
    // The page popup's entries of the component editor of the object
    // selected first.
    void refreshEditorEntries();
    // The memo dialog; true when the text or the data field changed.
    bool memoDialog(TkvxCustomMemoView *memo, bool clearDataField);
    bool closeQuery();
    // After an undo or redo: the views of the restored report.
    void showHistoryStep(int pageIndex, int scrollX, int scrollY, bool restored, const char *failure);
    // Reads the report back from bytes it was saved to, under that file name.
    void putReportBack(const QByteArray &bytes, const QString &fileName);
    void formClose();

    TkvxReport *m_report;
    std::unique_ptr<TkvxDesignDocument> m_document;
    TkvxDesignSettings m_settings;
    std::unique_ptr<TkvxSampleFormat> m_sample;
    std::unique_ptr<TkvxDesignCommands> m_editing;
    std::unique_ptr<TkvxClipboardCommands> m_clipboard;
    QPointer<QWidget> m_parentForm;
    TkvxDesignerCommands *m_commands = nullptr;
    TkvxDesignSurface *m_surface = nullptr;
    QTabBar *m_tabs = nullptr;
    QComboBox *m_scaleBox = nullptr;
    QToolBar *m_standardTB = nullptr;
    TkvxDesignerToolbars *m_toolbars = nullptr;
    TkvxObjectsToolbar *m_objectsTB = nullptr;
    TkvxDesignerStatusBar *m_status = nullptr;
    QMenu *m_pagePopup = nullptr;
    QMenu *m_tabPopup = nullptr;
    QAction *m_addChildBand = nullptr;
    QAction *m_sameTypeOnPage = nullptr;
    QAction *m_tabOrder = nullptr;
    QAction *m_resetToParent = nullptr;
    QAction *m_resetToParentWithChildren = nullptr;
    QDockWidget *m_inspectorDock = nullptr;
    TkvxObjectInspector *m_inspector = nullptr;
    QDockWidget *m_reportTreeDock = nullptr;
    QDockWidget *m_dataTreeDock = nullptr;

    bool m_inspectorLock = false;
    // The inspector's columns were asked for before the inspector was made.
    bool m_inspectorStatePending = false;
    bool m_shown = false;
    bool m_closing = false;
    bool m_updatingControls = false;
    TkvxDesignerUnits m_oldUnits = duCM;
    TkvxPagePositions m_pagePositions;
    int m_currentTab = -1;
    bool m_reloadingTabs = false;
    TkvxWheelAccumulator m_zoomWheel;
    QStringList m_recentFiles;
    QString m_hostTitle;
    TkvxSearchState m_search;
    TkvxMemoEditorFonts m_memoFonts;
    QList<QAction *> m_editorEntries;
};

// Makes the designer form the designer that reports open.
void kvxRegisterDesignerForm();

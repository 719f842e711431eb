// The component editors on the designer form: a double click on an object,
// the object's own entries in the page popup, and the dialogs the editors
// open. Each choice that changes the report is one change.
#include "designer/widgets/form/kvxDesignerForm.h"

#include "designer/core/components/kvxComponentEditor.h"
#include "designer/core/commands/kvxPageSettings.h"
#include "designer/widgets/dialogs/kvxPageEditorForm.h"
#include "model/objects/kvxBands.h"
#include "designer/core/clipboard/kvxPictureCache.h"
#include "designer/widgets/dialogs/kvxGroupDialog.h"
#include "designer/widgets/dialogs/kvxPictureFileEditor.h"
#include "model/objects/kvxMemoView.h"
#include "model/objects/kvxPictureView.h"
#include "model/report/kvxReportPage.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPixmap>

QList<TkvxPersistent *> TkvxDesignerForm::EditorSelection() const
{
    return m_document->Selection().List();
}

bool TkvxDesignerForm::EditPageSettingsOf(TkvxReportPage *page)
{
    // Returns false with nothing changed for a null page, when CheckOp refuses
    // drDontChangePageOptions, or when the settings dialog, given the form's units, returns false.
    if (!page || !CheckOp(drDontChangePageOptions) || !kvxEditPageSettings(page, m_settings.Units, this))
        return false;
    // Only the page being shown has its dimensions refreshed on the surface.
    if (page == Page())
        updatePageDimensions();
    return true;
}

// Both memo kinds go through memoDialog and differ only in its second argument.
bool TkvxDesignerForm::EditMemoText(TkvxCustomMemoView *memo)
{
    return memoDialog(memo, true);
}

bool TkvxDesignerForm::EditSysMemoText(TkvxSysMemoView *memo)
{
    // The memo editor on the object's text until a system text editor exists.
    return memoDialog(memo, false);
}

bool TkvxDesignerForm::EditPictureOf(TkvxPictureView *picture)
{
    // Refused for a null picture or one restricted with rfDontModify; the cache gets the picture
    // only after the file editor returns true.
    if (!picture || picture->Restrictions().Contains(rfDontModify) || !kvxEditPictureFile(picture))
        return false;
    PictureCache().AddPicture(picture);
    return true;
}

bool TkvxDesignerForm::EditGroupOf(TkvxGroupHeader *band)
{
    // The group dialog opens only for a non-null band without rfDontModify.
    return band && !band->Restrictions().Contains(rfDontModify) && kvxEditGroupCondition(band, this);
}

void TkvxDesignerForm::ShowPage(TkvxPage *page)
{
    SetPage(page);
}

bool TkvxDesignerForm::EditSelectedObject()
{
    const TkvxSelectedObjectsList &selection = m_document->Selection();
    auto *first = selection.Count() > 0 ? kvxCast<TkvxComponent>(selection[0]) : nullptr;
    // Only the first selected object is edited, and only when it is a component not restricted
    // with rfDontEdit.
    if (!first || first->Restrictions().Contains(rfDontEdit))
        return false;
    auto editor = kvxComponentEditors().GetComponentEditor(first, this, nullptr);
    if (!editor)
        return false;
    // The gesture is made before Edit and lives to the end of the method, so the editor's changes
    // and the Touch fall inside one change.
    TkvxGesture gesture(m_document.get());
    // An edit that returns false records no Touch.
    if (!editor->Edit())
        return false;
    m_document->Touch(first);
    return true;
}

// Rebuilds the selected object's entries in the page popup; the previous entries are deleted first
// so that repeated refreshes do not pile them up.
void TkvxDesignerForm::refreshEditorEntries()
{
    // Deleting a QAction removes it from the widgets it was added to, so the popup loses the old
    // entries as well.
    for (QAction *old : std::as_const(m_editorEntries))
        delete old;
    m_editorEntries.clear();
    const TkvxSelectedObjectsList &selection = m_document->Selection();
    auto *first = selection.Count() > 0 ? kvxCast<TkvxComponent>(selection[0]) : nullptr;
    TkvxMenuEntries entries;
    // entries is passed so that the editor's GetMenuItems can fill it; GetMenuItems runs only when
    // an editor is returned.
    if (auto editor = kvxComponentEditors().GetComponentEditor(first, this, &entries))
        editor->GetMenuItems();
    if (entries.isEmpty())
        return;
    // The object's entries go between the popup's first two separators.
    QAction *before = nullptr;
    // With fewer than two separators, before stays null and insertAction appends the entries at
    // the end; for actions A, separator, B, separator, C, they land after B.
    int separators = 0;
    for (QAction *a : m_pagePopup->actions()) {
        if (a->isSeparator() && ++separators == 2) {
            before = a;
            break;
        }
    }
    for (const TkvxMenuEntry &e : std::as_const(entries)) {
        QAction *entry = new QAction(m_pagePopup);
        // A caption of a single dash makes a separator, which gets no text, icon or command.
        if (e.Caption == QLatin1String("-")) {
            entry->setSeparator(true);
        } else {
            entry->setText(e.Caption);
            entry->setObjectName(e.Name);
            entry->setIcon(QIcon(QPixmap::fromImage(e.Picture)));
            entry->setProperty("tag", e.Tag);
            entry->setCheckable(e.Checked);
            entry->setChecked(e.Checked);
            // The command runs on a fresh editor: the popup may outlive the
            // objects it was built for.
            const int tag = e.Tag;
            // The command receives the opposite of the entry's check state, so a checked entry
            // executes with false.
            const bool check = !e.Checked;
            connect(entry, &QAction::triggered, this, [this, tag, check] {
                // The selection is read again when the entry fires, not taken from the time the
                // popup was built.
                const TkvxSelectedObjectsList &selection = m_document->Selection();
                auto *target = selection.Count() > 0 ? kvxCast<TkvxComponent>(selection[0]) : nullptr;
                auto editor = kvxComponentEditors().GetComponentEditor(target, this, nullptr);
                TkvxGesture gesture(m_document.get());
                // Execute and the Touch share one gesture, and Touch runs only when an editor
                // exists and Execute returns true.
                if (editor && editor->Execute(tag, check))
                    m_document->Touch(target);
            });
        }
        m_pagePopup->insertAction(before, entry);
        // Kept so that the next refresh can delete these entries.
        m_editorEntries.append(entry);
    }
}

/*
 * Fills the page editor from a report page, keeps its paper, orientation and column fields
 * consistent while the user edits, and on OK checks them and writes them back. showPage reads the
 * page once. orientationChanged, sizeChanged, sizeTyped and columnsChanged react to the user and
 * call each other under the m_updating flag, which makes them skip their work while the code
 * itself sets fields. Lengths pass through showLength and readLength, which keep a record per
 * field of what was shown so it can be read back in the designer's units. collect turns the fields
 * into page settings or names the first bad field, and accept applies them.
 */
#include "designer/widgets/dialogs/kvxPageEditorForm.h"

#include "designer/widgets/dialogs/kvxMessages.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/values/kvxStrings.h"
#include "resources/kvxRes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// Looks a text up in the resource table by its key.
QString res(const char *key)
{
    return kvxResources().Get(QString::fromLatin1(key));
}

// A sheet with a few text lines, upright or lying on its side.
QPixmap orientationPixmap(TkvxPrinterOrientation orientation)
{
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Portrait draws a 24 by 34 sheet at (12,4) and landscape a 38 by 24 one at (4,12). Text lines
    // start 5 px below the top and repeat every 5 px until 3 px above the bottom edge, so portrait
    // gets five lines (y 9 to 29) and landscape three (y 17 to 27).
    const QRect sheet = orientation == poPortrait ? QRect(12, 4, 24, 34) : QRect(4, 12, 38, 24);
    p.fillRect(sheet, Qt::white);
    p.setPen(Qt::black);
    p.drawRect(sheet);
    for (int y = sheet.top() + 5; y < sheet.bottom() - 3; y += 5)
        p.drawLine(sheet.left() + 4, y, sheet.right() - 4, y);
    return pixmap;
}

} // namespace

void TkvxPageEditorForm::showLength(QLineEdit *edit, double mm)
{
    // The shown record is kept per field so readLength can give kvxReadLength the same record the
    // text came from. m_horizontal says which axis the field measures and is set once by
    // lengthEdit.
    const TkvxShownLength shown = kvxShowLength(mm, m_units, m_horizontal.value(edit));
    m_shown.insert(edit, shown);
    edit->setText(shown.Text);
}

bool TkvxPageEditorForm::readLength(QLineEdit *edit, double *mm) const
{
    return kvxReadLength(edit->text(), m_shown.value(edit), m_units, m_horizontal.value(edit), mm);
}

TkvxPrinterOrientation TkvxPageEditorForm::orientation() const
{
    return m_landscapeRB->isChecked() ? poLandscape : poPortrait;
}

void TkvxPageEditorForm::showPage()
{
    // Stays set for the whole fill, so the direct orientationChanged call at the end only draws
    // the picture and touches no field.
    m_updating = true;
    // Called before the printer layer is read for paper entries and bin names.
    if (TkvxReport *report = m_page->Report())
        report->SelectPrinter();
    TkvxPrinterLayer &printers = kvxPrinters();

    m_entries = kvxPaperEntries(printers);
    for (const TkvxPaperEntry &entry : m_entries)
        m_sizeCB->addItem(entry.Name);
    // Picks the entry that matches the page's paper number, width and left and right margins.
    m_sizeCB->setCurrentIndex(kvxPaperEntryOfPage(m_entries, m_page->PaperSize(), m_page->PaperWidth(),
                                                  m_page->LeftMargin(), m_page->RightMargin()));

    showLength(m_widthE, m_page->PaperWidth());
    showLength(m_heightE, m_page->PaperHeight());
    showLength(m_marginLeftE, m_page->LeftMargin());
    showLength(m_marginRightE, m_page->RightMargin());
    showLength(m_marginTopE, m_page->TopMargin());
    showLength(m_marginBottomE, m_page->BottomMargin());

    // Remembered so orientationChanged can tell a real turn from a repeat of the orientation
    // already shown.
    m_shownOrientation = m_page->Orientation();
    (m_shownOrientation == poLandscape ? m_landscapeRB : m_portraitRB)->setChecked(true);

    const QStringList bins = printers.BinNames();
    for (QComboBox *tray : {m_tray1CB, m_tray2CB})
        tray->addItems(bins);
    // A bin the printer layer does not know falls back to the index of kvxAutoBin.
    auto binIndex = [&](int bin) {
        const int index = printers.BinIndex(bin);
        return index >= 0 ? index : printers.BinIndex(kvxAutoBin);
    };
    m_tray1CB->setCurrentIndex(binIndex(m_page->Bin()));
    m_tray2CB->setCurrentIndex(binIndex(m_page->BinOtherPages()));

    m_upDown1->setValue(m_page->Columns());
    showLength(m_columnWidthE, m_page->ColumnWidth());
    // Page lines that parse as numbers are shown in the designer's units, and any other line is
    // shown as it stands. Both the shown text and the original lines are kept, so collect can
    // reuse the page's own lines when the list is left untouched.
    m_positionsLines = m_page->ColumnPositions()->Lines();
    QStringList shown;
    for (const QString &line : m_positionsLines) {
        double mm = 0;
        shown.append(kvxPageNumberValue(line, &mm) ? kvxPageNumberText(kvxMmToUnits(m_units, mm, true)) : line);
    }
    m_positionsText = shown.join(QLatin1Char('\n'));
    m_columnPositionsM->setPlainText(m_positionsText);

    m_printOnPrevCB->setChecked(m_page->PrintOnPreviousPage());
    m_mirrorMarginsCB->setChecked(m_page->MirrorMargins());
    m_largeHeightCB->setChecked(m_page->LargeDesignHeight());
    m_endlessWidthCB->setChecked(m_page->EndlessWidth());
    m_endlessHeightCB->setChecked(m_page->EndlessHeight());
    m_duplexCB->setCurrentIndex(int(m_page->Duplex()));

    orientationChanged();
    m_updating = false;
}

void TkvxPageEditorForm::orientationChanged()
{
    // The picture follows every toggle, even while the fields are being filled.
    const TkvxPrinterOrientation now = orientation();
    m_picture->setPixmap(orientationPixmap(now));
    if (m_updating)
        return;
    // A roll lying on its side is no roll any more but a paper of its own.
    if (m_entries.value(m_sizeCB->currentIndex()).IsRoll()) {
        // Index 0 is chosen under the flag so the combo's change signal does nothing here; the
        // sizeChanged call at the end then acts on it once.
        m_updating = true;
        m_sizeCB->setCurrentIndex(0);
        m_updating = false;
    }
    // A typed paper turns with the page: its width becomes the height.
    if (now != m_shownOrientation && m_entries.value(m_sizeCB->currentIndex()).Number == kvxCustomPaper) {
        // If either field fails to parse, both are left as they are.
        double width = 0;
        double height = 0;
        if (readLength(m_widthE, &width) && readLength(m_heightE, &height)) {
            showLength(m_widthE, height);
            showLength(m_heightE, width);
        }
    }
    // Updated only after the swap, so the next toggle compares against this orientation.
    m_shownOrientation = now;
    sizeChanged();
}

void TkvxPageEditorForm::sizeChanged()
{
    if (m_updating)
        return;
    // value() gives a default-constructed entry when the index is -1 or past the end of the list.
    const TkvxPaperEntry entry = m_entries.value(m_sizeCB->currentIndex());
    double width = 0;
    double height = 0;
    // typed is false when either field fails to parse; the && stops at the width, so height then
    // stays 0.
    const bool typed = readLength(m_widthE, &width) && readLength(m_heightE, &height);
    if (entry.IsRoll()) {
        // A roll forces portrait. In landscape the typed sizes are swapped as the page turns, so
        // 297 wide by 210 high keeps 297 as the height. The width then takes the roll's width,
        // both side margins take the roll margin, and endless height is switched on. All of this
        // runs under the flag, so the portrait radio's toggle only redraws the picture.
        m_updating = true;
        if (orientation() == poLandscape) {
            m_portraitRB->setChecked(true);
            m_picture->setPixmap(orientationPixmap(poPortrait));
            m_shownOrientation = poPortrait;
            if (typed)
                std::swap(width, height);
        }
        showLength(m_widthE, entry.RollWidth);
        if (typed)
            showLength(m_heightE, height);
        showLength(m_marginLeftE, entry.RollMargin);
        showLength(m_marginRightE, entry.RollMargin);
        m_endlessHeightCB->setChecked(true);
        m_updating = false;
        return;
    }
    // A custom paper needs readable sizes to pass on; without them the fields are left alone.
    if (entry.Number == kvxCustomPaper && !typed)
        return;
    // The printer layer supplies the paper's dimensions for the current orientation, and the typed
    // sizes are passed along.
    const TkvxPaperInfo paper = kvxPrinters().PaperDimensions(entry.Number, orientation(), width, height);
    showLength(m_widthE, paper.Width);
    showLength(m_heightE, paper.Height);
}

void TkvxPageEditorForm::sizeTyped()
{
    if (m_updating)
        return;
    // textEdited is sent only for user typing, not for setText, so showLength never lands here.
    // The typed text stays, and the size box moves to entry 0 without running sizeChanged.
    m_updating = true;
    m_sizeCB->setCurrentIndex(0);
    m_updating = false;
}

void TkvxPageEditorForm::columnsChanged()
{
    if (m_updating)
        return;
    // Needs the paper width and both side margins; if any of them fails to parse, the column width
    // and positions stay as they are.
    double width = 0;
    double left = 0;
    double right = 0;
    if (!readLength(m_widthE, &width) || !readLength(m_marginLeftE, &left) || !readLength(m_marginRightE, &right))
        return;
    // The column count comes from the spin box, whose range is 0 to 32.
    const TkvxColumnLayout layout = kvxColumnLayout(width, left, right, m_upDown1->value());
    showLength(m_columnWidthE, layout.Width);
    // Each position, in millimetres, is kept twice: in the designer's units for display and as
    // millimetre page lines, matching what showPage records.
    QStringList shown;
    m_positionsLines.clear();
    for (double position : layout.Positions) {
        shown.append(kvxPageNumberText(kvxMmToUnits(m_units, position, true)));
        m_positionsLines.append(kvxPageNumberText(position));
    }
    m_positionsText = shown.join(QLatin1Char('\n'));
    m_columnPositionsM->setPlainText(m_positionsText);
}

bool TkvxPageEditorForm::collect(TkvxPageSettings *s, QWidget **badField, QString *message) const
{
    // Parses one length field. On failure it names the field, sets a message quoting its text and
    // returns false.
    const auto read = [&](QLineEdit *edit, double *mm) {
        if (readLength(edit, mm))
            return true;
        *badField = edit;
        *message = kvxFormatText(res("clNotANumber"), {edit->text()});
        return false;
    };
    s->Orientation = orientation();
    s->PaperSize = m_entries.value(m_sizeCB->currentIndex()).Number;
    // The || chain stops at the first bad field, in the order width, height, left, right, top,
    // bottom, column width, so only that field is reported.
    if (!read(m_widthE, &s->PaperWidth) || !read(m_heightE, &s->PaperHeight) ||
        !read(m_marginLeftE, &s->LeftMargin) || !read(m_marginRightE, &s->RightMargin) ||
        !read(m_marginTopE, &s->TopMargin) || !read(m_marginBottomE, &s->BottomMargin) ||
        !read(m_columnWidthE, &s->ColumnWidth))
        return false;
    if (s->PaperWidth <= 0 || s->PaperHeight <= 0) {
        *badField = s->PaperWidth <= 0 ? m_widthE : m_heightE;
        *message = res("pgBadPaper");
        return false;
    }
    const TkvxPrinterLayer &printers = kvxPrinters();
    // A tray text the printer layer cannot number becomes kvxAutoBin.
    const auto bin = [&](QComboBox *tray) {
        const int number = printers.BinNumber(tray->currentText());
        return number >= 0 ? number : kvxAutoBin;
    };
    s->Bin = bin(m_tray1CB);
    s->BinOtherPages = bin(m_tray2CB);
    s->Columns = m_upDown1->value();
    const QString positions = m_columnPositionsM->toPlainText();
    if (positions == m_positionsText) {
        // An untouched list keeps the stored page lines instead of converting the displayed text
        // back.
        s->ColumnPositions = m_positionsLines;
    } else {
        // Edited text is read line by line in the designer's units. Blank lines are dropped, the
        // first line that is not a number fails with that line in the message, and every other
        // value is stored as millimetre text.
        s->ColumnPositions.clear();
        for (const QString &line : positions.split(QLatin1Char('\n'))) {
            if (line.trimmed().isEmpty())
                continue;
            double value = 0;
            if (!kvxPageNumberValue(line, &value)) {
                *badField = m_columnPositionsM;
                *message = kvxFormatText(res("clNotANumber"), {line});
                return false;
            }
            s->ColumnPositions.append(kvxPageNumberText(kvxUnitsToMm(m_units, value, true)));
        }
    }
    s->PrintOnPreviousPage = m_printOnPrevCB->isChecked();
    s->MirrorMargins = m_mirrorMarginsCB->isChecked();
    s->EndlessWidth = m_endlessWidthCB->isChecked();
    s->EndlessHeight = m_endlessHeightCB->isChecked();
    s->LargeDesignHeight = m_largeHeightCB->isChecked();
    // The combo index is used as the duplex value, clamped to 0..dmSimplex, so -1 from an empty
    // box becomes 0.
    s->Duplex = TkvxDuplexMode(qBound(0, m_duplexCB->currentIndex(), int(dmSimplex)));
    return true;
}

void TkvxPageEditorForm::accept()
{
    TkvxPageSettings settings;
    QWidget *bad = nullptr;
    QString message;
    // On failure the dialog stays open. The message is shown, the tab holding the bad field comes
    // forward (column width and positions are on the second tab), and the field gets the focus.
    if (!collect(&settings, &bad, &message)) {
        kvxShowErrorMsg(message);
        m_tabs->setCurrentIndex(bad == m_columnWidthE || bad == m_columnPositionsM ? 1 : 0);
        bad->setFocus();
        return;
    }
    // Applies the settings to the page and its subreports; m_changed records whether anything
    // changed.
    m_changed = kvxApplyPageSettingsWithSubreports(m_page, settings);
    QDialog::accept();
}

bool kvxEditPageSettings(TkvxReportPage *page, TkvxDesignerUnits units, QWidget *owner)
{
    // No dialog opens for a null page or a subreport page.
    if (!page || page->IsSubReport())
        return false;
    TkvxPageEditorForm form(page, units, owner);
    // True only when OK was pressed and the settings changed something.
    return form.exec() == QDialog::Accepted && form.Changed();
}

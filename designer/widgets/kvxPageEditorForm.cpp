/*
 * A dialog that edits a report page's paper, orientation, margins, trays, columns and print flags
 * across two tabs. showPage fills the controls with m_updating set, and the change handlers are
 * connected only afterwards. The handlers then keep size, orientation and columns consistent, and
 * each one returns early while m_updating is set so that its own updates do not call back into it.
 * Lengths are held in millimetres and shown in designer units. Each edit's axis and last shown
 * value are passed to kvxShowLength and kvxReadLength. accept gathers everything into
 * TkvxPageSettings, reports the first bad field, and applies the settings with
 * kvxApplyPageSettingsWithSubreports.
 */
#include "designer/widgets/kvxPageEditorForm.h"

#include "designer/widgets/kvxMessages.h"
#include "model/kvxReport.h"
#include "model/kvxReportPage.h"
#include "model/kvxStrings.h"
#include "resources/kvxRes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Numbered resources; the overload below looks resources up by key.
QString res(int number)
{
    return kvxResources().Get(number);
}

QString res(const char *key)
{
    return kvxResources().Get(QString::fromLatin1(key));
}

// A value outside the four units gives an empty label.
QString unitsName(TkvxDesignerUnits units)
{
    switch (units) {
    case duCM: return res("uCm");
    case duInches: return res("uInch");
    case duPixels: return res("uPix");
    case duChars: return res("uChar");
    }
    return QString();
}

// A sheet with a few text lines, upright or lying on its side.
QPixmap orientationPixmap(TkvxPrinterOrientation orientation)
{
    // The preview is a 48×48 transparent image with only the sheet drawn on it.
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Portrait is a 24×34 sheet and landscape a 38×24 sheet, both roughly centred.
    const QRect sheet = orientation == poPortrait ? QRect(12, 4, 24, 34) : QRect(4, 12, 38, 24);
    p.fillRect(sheet, Qt::white);
    p.setPen(Qt::black);
    p.drawRect(sheet);
    // Lines run every 5 px from 5 px below the top, stopping 3 px above the bottom. The portrait
    // sheet spans y 4 to 37, giving lines at 9, 14, 19, 24 and 29; the landscape sheet spans y 12
    // to 35, giving 17, 22 and 27.
    for (int y = sheet.top() + 5; y < sheet.bottom() - 3; y += 5)
        p.drawLine(sheet.left() + 4, y, sheet.right() - 4, y);
    return pixmap;
}

// The layout takes the new box, so it needs no parent here.
QCheckBox *check(int caption, QLayout *layout)
{
    auto *box = new QCheckBox(res(caption));
    layout->addWidget(box);
    return box;
}

} // namespace

TkvxPageEditorForm::TkvxPageEditorForm(TkvxReportPage *page, TkvxDesignerUnits units, QWidget *parent)
    : QDialog(parent), m_page(page), m_units(units)
{
    setWindowTitle(res(2700));
    m_tabs = new QTabWidget;
    m_tabs->addTab(buildPaperTab(), res(2701));
    m_tabs->addTab(buildOtherTab(), res(2716));
    auto *buttons = new QDialogButtonBox;
    m_okB = buttons->addButton(res(1), QDialogButtonBox::AcceptRole);
    m_cancelB = buttons->addButton(res(2), QDialogButtonBox::RejectRole);
    m_okB->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &TkvxPageEditorForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TkvxPageEditorForm::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);

    // The controls are filled before the signals are connected, so setting their start values runs
    // no handler.
    showPage();

    connect(m_sizeCB, &QComboBox::currentIndexChanged, this, &TkvxPageEditorForm::sizeChanged);
    connect(m_widthE, &QLineEdit::textEdited, this, &TkvxPageEditorForm::sizeTyped);
    connect(m_heightE, &QLineEdit::textEdited, this, &TkvxPageEditorForm::sizeTyped);
    // Only the portrait button is connected; it toggles on every switch between the two, so the
    // handler runs once per change.
    connect(m_portraitRB, &QRadioButton::toggled, this, &TkvxPageEditorForm::orientationChanged);
    connect(m_upDown1, &QSpinBox::valueChanged, this, &TkvxPageEditorForm::columnsChanged);
}

// Records the edit's axis, which showLength and readLength pass on for unit conversion.
QLineEdit *TkvxPageEditorForm::lengthEdit(bool horizontal)
{
    auto *edit = new QLineEdit;
    m_horizontal.insert(edit, horizontal);
    return edit;
}

QWidget *TkvxPageEditorForm::buildPaperTab()
{
    const QString unit = unitsName(m_units);
    // The captured unit string lives until this function returns, which covers every use of the
    // lambda.
    auto withUnit = [&](QLineEdit *edit) {
        auto *row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(new QLabel(unit));
        return row;
    };

    auto *size = new QGroupBox(res(2704));
    auto *sizeForm = new QFormLayout(size);
    m_sizeCB = new QComboBox;
    m_widthE = lengthEdit(true);
    m_heightE = lengthEdit(false);
    sizeForm->addRow(m_sizeCB);
    sizeForm->addRow(res(2702), withUnit(m_widthE));
    sizeForm->addRow(res(2703), withUnit(m_heightE));

    auto *orientationBox = new QGroupBox(res(2705));
    auto *orientationLayout = new QHBoxLayout(orientationBox);
    auto *radios = new QVBoxLayout;
    m_portraitRB = new QRadioButton(res(2714));
    m_landscapeRB = new QRadioButton(res(2715));
    radios->addWidget(m_portraitRB);
    radios->addWidget(m_landscapeRB);
    m_picture = new QLabel;
    orientationLayout->addLayout(radios);
    orientationLayout->addWidget(m_picture);

    auto *margins = new QGroupBox(res(2710));
    auto *marginsForm = new QFormLayout(margins);
    m_marginLeftE = lengthEdit(true);
    m_marginTopE = lengthEdit(false);
    m_marginRightE = lengthEdit(true);
    m_marginBottomE = lengthEdit(false);
    marginsForm->addRow(res(2706), withUnit(m_marginLeftE));
    marginsForm->addRow(res(2707), withUnit(m_marginTopE));
    marginsForm->addRow(res(2708), withUnit(m_marginRightE));
    marginsForm->addRow(res(2709), withUnit(m_marginBottomE));

    auto *trays = new QGroupBox(res(2711));
    auto *traysForm = new QFormLayout(trays);
    m_tray1CB = new QComboBox;
    m_tray2CB = new QComboBox;
    traysForm->addRow(res(2712), m_tray1CB);
    traysForm->addRow(res(2713), m_tray2CB);

    auto *tab = new QWidget;
    auto *grid = new QGridLayout(tab);
    grid->addWidget(size, 0, 0);
    grid->addWidget(orientationBox, 0, 1);
    grid->addWidget(margins, 1, 0);
    grid->addWidget(trays, 1, 1);
    return tab;
}

QWidget *TkvxPageEditorForm::buildOtherTab()
{
    auto *columns = new QGroupBox(res(2717));
    auto *columnsForm = new QFormLayout(columns);
    m_upDown1 = new QSpinBox;
    // From 0 to 32 columns.
    m_upDown1->setRange(0, 32);
    m_columnWidthE = lengthEdit(true);
    m_columnPositionsM = new QPlainTextEdit;
    auto *widthRow = new QHBoxLayout;
    widthRow->addWidget(m_columnWidthE);
    widthRow->addWidget(new QLabel(unitsName(m_units)));
    columnsForm->addRow(res(2718), m_upDown1);
    columnsForm->addRow(res(2719), widthRow);
    columnsForm->addRow(res(2720), m_columnPositionsM);

    auto *other = new QGroupBox(res(2721));
    auto *otherLayout = new QVBoxLayout(other);
    auto *duplexRow = new QHBoxLayout;
    m_duplexCB = new QComboBox;
    // The item order is read as TkvxDuplexMode indices in showPage and collect.
    m_duplexCB->addItems({res("dupDefault"), res("dupVert"), res("dupHorz"), res("dupSimpl")});
    duplexRow->addWidget(new QLabel(res(2722)));
    duplexRow->addWidget(m_duplexCB);
    otherLayout->addLayout(duplexRow);
    m_printOnPrevCB = check(2723, otherLayout);
    m_mirrorMarginsCB = check(2724, otherLayout);
    m_largeHeightCB = check(2725, otherLayout);
    m_endlessWidthCB = check(2726, otherLayout);
    m_endlessHeightCB = check(2727, otherLayout);

    auto *tab = new QWidget;
    auto *layout = new QHBoxLayout(tab);
    layout->addWidget(columns);
    layout->addWidget(other);
    return tab;
}

void TkvxPageEditorForm::showLength(QLineEdit *edit, double mm)
{
    // The shown value is remembered per edit and handed back to kvxReadLength when the field is
    // read.
    const TkvxShownLength shown = kvxShowLength(mm, m_units, m_horizontal.value(edit));
    m_shown.insert(edit, shown);
    edit->setText(shown.Text);
}

bool TkvxPageEditorForm::readLength(QLineEdit *edit, double *mm) const
{
    // An edit that was never shown reads with a default TkvxShownLength, and one without a
    // recorded axis counts as vertical.
    return kvxReadLength(edit->text(), m_shown.value(edit), m_units, m_horizontal.value(edit), mm);
}

TkvxPrinterOrientation TkvxPageEditorForm::orientation() const
{
    return m_landscapeRB->isChecked() ? poLandscape : poPortrait;
}

void TkvxPageEditorForm::showPage()
{
    m_updating = true;
    // The report's printer is selected before paper entries and bin names are read from the
    // printer layer.
    if (TkvxReport *report = m_page->Report())
        report->SelectPrinter();
    TkvxPrinterLayer &printers = kvxPrinters();

    m_entries = kvxPaperEntries(printers);
    for (const TkvxPaperEntry &entry : m_entries)
        m_sizeCB->addItem(entry.Name);
    // The entry is matched from the stored paper size, width and margins.
    m_sizeCB->setCurrentIndex(kvxPaperEntryOfPage(m_entries, m_page->PaperSize(), m_page->PaperWidth(),
                                                  m_page->LeftMargin(), m_page->RightMargin()));

    showLength(m_widthE, m_page->PaperWidth());
    showLength(m_heightE, m_page->PaperHeight());
    showLength(m_marginLeftE, m_page->LeftMargin());
    showLength(m_marginRightE, m_page->RightMargin());
    showLength(m_marginTopE, m_page->TopMargin());
    showLength(m_marginBottomE, m_page->BottomMargin());

    m_shownOrientation = m_page->Orientation();
    (m_shownOrientation == poLandscape ? m_landscapeRB : m_portraitRB)->setChecked(true);

    const QStringList bins = printers.BinNames();
    for (QComboBox *tray : {m_tray1CB, m_tray2CB})
        tray->addItems(bins);
    // A bin the printer does not list falls back to the automatic bin's index.
    auto binIndex = [&](int bin) {
        const int index = printers.BinIndex(bin);
        return index >= 0 ? index : printers.BinIndex(kvxAutoBin);
    };
    m_tray1CB->setCurrentIndex(binIndex(m_page->Bin()));
    m_tray2CB->setCurrentIndex(binIndex(m_page->BinOtherPages()));

    m_upDown1->setValue(m_page->Columns());
    showLength(m_columnWidthE, m_page->ColumnWidth());
    // The stored lines stay in millimetres. Lines that parse as numbers are shown converted to the
    // designer unit, and any other line is shown unchanged.
    m_positionsLines = m_page->ColumnPositions()->Lines();
    QStringList shown;
    for (const QString &line : m_positionsLines) {
        double mm = 0;
        shown.append(kvxPageNumberValue(line, &mm) ? kvxPageNumberText(kvxMmToUnits(m_units, mm, true)) : line);
    }
    // The shown text is kept so that collect can tell whether the user edited it.
    m_positionsText = shown.join(QLatin1Char('\n'));
    m_columnPositionsM->setPlainText(m_positionsText);

    m_printOnPrevCB->setChecked(m_page->PrintOnPreviousPage());
    m_mirrorMarginsCB->setChecked(m_page->MirrorMargins());
    m_largeHeightCB->setChecked(m_page->LargeDesignHeight());
    m_endlessWidthCB->setChecked(m_page->EndlessWidth());
    m_endlessHeightCB->setChecked(m_page->EndlessHeight());
    m_duplexCB->setCurrentIndex(int(m_page->Duplex()));

    // With m_updating still set, this only draws the orientation picture.
    orientationChanged();
    m_updating = false;
}

void TkvxPageEditorForm::orientationChanged()
{
    const TkvxPrinterOrientation now = orientation();
    // The picture follows the buttons even while the controls are being filled.
    m_picture->setPixmap(orientationPixmap(now));
    if (m_updating)
        return;
    // A roll lying on its side is no roll any more but a paper of its own.
    if (m_entries.value(m_sizeCB->currentIndex()).IsRoll()) {
        // The guard stops the index change from running sizeChanged here; it runs once at the end
        // instead.
        m_updating = true;
        m_sizeCB->setCurrentIndex(0);
        m_updating = false;
    }
    // A typed paper turns with the page: its width becomes the height.
    if (now != m_shownOrientation && m_entries.value(m_sizeCB->currentIndex()).Number == kvxCustomPaper) {
        double width = 0;
        double height = 0;
        if (readLength(m_widthE, &width) && readLength(m_heightE, &height)) {
            showLength(m_widthE, height);
            showLength(m_heightE, width);
        }
    }
    // Remembering the orientation lets the next toggle tell whether it really turned the page.
    m_shownOrientation = now;
    // Recomputes the paper dimensions for the new orientation.
    sizeChanged();
}

void TkvxPageEditorForm::sizeChanged()
{
    if (m_updating)
        return;
    // value() gives a default entry when the combo box has no current item (index -1).
    const TkvxPaperEntry entry = m_entries.value(m_sizeCB->currentIndex());
    double width = 0;
    double height = 0;
    // Short-circuiting leaves the height at 0 when the width does not parse; typed is true only if
    // both fields parse.
    const bool typed = readLength(m_widthE, &width) && readLength(m_heightE, &height);
    if (entry.IsRoll()) {
        m_updating = true;
        // A roll is always portrait. In landscape, the typed width was the sheet's height, so the
        // two are swapped: a typed 297 × 210 keeps 297 as the height.
        if (orientation() == poLandscape) {
            m_portraitRB->setChecked(true);
            m_picture->setPixmap(orientationPixmap(poPortrait));
            m_shownOrientation = poPortrait;
            if (typed)
                std::swap(width, height);
        }
        // A roll fixes the width and both side margins, and its height is endless.
        showLength(m_widthE, entry.RollWidth);
        if (typed)
            showLength(m_heightE, height);
        showLength(m_marginLeftE, entry.RollMargin);
        showLength(m_marginRightE, entry.RollMargin);
        m_endlessHeightCB->setChecked(true);
        m_updating = false;
        return;
    }
    // A custom paper has no size of its own until both lengths are typed.
    if (entry.Number == kvxCustomPaper && !typed)
        return;
    const TkvxPaperInfo paper = kvxPrinters().PaperDimensions(entry.Number, orientation(), width, height);
    showLength(m_widthE, paper.Width);
    showLength(m_heightE, paper.Height);
}

// Typing a length moves the combo box to entry 0 with m_updating set; otherwise sizeChanged would
// run and overwrite the length being typed.
void TkvxPageEditorForm::sizeTyped()
{
    if (m_updating)
        return;
    m_updating = true;
    m_sizeCB->setCurrentIndex(0);
    m_updating = false;
}

void TkvxPageEditorForm::columnsChanged()
{
    if (m_updating)
        return;
    // Column layout needs the paper width and the left and right margins; if any of them does not
    // parse, nothing changes.
    double width = 0;
    double left = 0;
    double right = 0;
    if (!readLength(m_widthE, &width) || !readLength(m_marginLeftE, &left) || !readLength(m_marginRightE, &right))
        return;
    const TkvxColumnLayout layout = kvxColumnLayout(width, left, right, m_upDown1->value());
    showLength(m_columnWidthE, layout.Width);
    QStringList shown;
    m_positionsLines.clear();
    // Each position is shown in designer units but stored as millimetre text, so the two lists
    // stay in step line by line.
    for (double position : layout.Positions) {
        shown.append(kvxPageNumberText(kvxMmToUnits(m_units, position, true)));
        m_positionsLines.append(kvxPageNumberText(position));
    }
    m_positionsText = shown.join(QLatin1Char('\n'));
    m_columnPositionsM->setPlainText(m_positionsText);
}

bool TkvxPageEditorForm::collect(TkvxPageSettings *s, QWidget **badField, QString *message) const
{
    // On the first unreadable length, read records the field and the message for accept and stops
    // the chain that follows.
    const auto read = [&](QLineEdit *edit, double *mm) {
        if (readLength(edit, mm))
            return true;
        *badField = edit;
        *message = kvxFormatText(res("clNotANumber"), {edit->text()});
        return false;
    };
    s->Orientation = orientation();
    s->PaperSize = m_entries.value(m_sizeCB->currentIndex()).Number;
    if (!read(m_widthE, &s->PaperWidth) || !read(m_heightE, &s->PaperHeight) ||
        !read(m_marginLeftE, &s->LeftMargin) || !read(m_marginRightE, &s->RightMargin) ||
        !read(m_marginTopE, &s->TopMargin) || !read(m_marginBottomE, &s->BottomMargin) ||
        !read(m_columnWidthE, &s->ColumnWidth))
        return false;
    // Lengths that parse but are zero or negative are rejected; the width is reported before the
    // height.
    if (s->PaperWidth <= 0 || s->PaperHeight <= 0) {
        *badField = s->PaperWidth <= 0 ? m_widthE : m_heightE;
        *message = res("pgBadPaper");
        return false;
    }
    const TkvxPrinterLayer &printers = kvxPrinters();
    // Trays are matched by their shown name, and an unknown name falls back to the automatic bin.
    const auto bin = [&](QComboBox *tray) {
        const int number = printers.BinNumber(tray->currentText());
        return number >= 0 ? number : kvxAutoBin;
    };
    s->Bin = bin(m_tray1CB);
    s->BinOtherPages = bin(m_tray2CB);
    s->Columns = m_upDown1->value();
    const QString positions = m_columnPositionsM->toPlainText();
    // Untouched text keeps the stored millimetre lines exactly, with no round trip through unit
    // conversion.
    if (positions == m_positionsText) {
        s->ColumnPositions = m_positionsLines;
    } else {
        s->ColumnPositions.clear();
        for (const QString &line : positions.split(QLatin1Char('\n'))) {
            // Blank lines are skipped rather than rejected.
            if (line.trimmed().isEmpty())
                continue;
            double value = 0;
            if (!kvxPageNumberValue(line, &value)) {
                *badField = m_columnPositionsM;
                *message = kvxFormatText(res("clNotANumber"), {line});
                return false;
            }
            // Typed positions are in designer units and are stored as millimetre text.
            s->ColumnPositions.append(kvxPageNumberText(kvxUnitsToMm(m_units, value, true)));
        }
    }
    s->PrintOnPreviousPage = m_printOnPrevCB->isChecked();
    s->MirrorMargins = m_mirrorMarginsCB->isChecked();
    s->EndlessWidth = m_endlessWidthCB->isChecked();
    s->EndlessHeight = m_endlessHeightCB->isChecked();
    s->LargeDesignHeight = m_largeHeightCB->isChecked();
    // The index is clamped into the duplex range, so an empty selection (-1) becomes 0.
    s->Duplex = TkvxDuplexMode(qBound(0, m_duplexCB->currentIndex(), int(dmSimplex)));
    return true;
}

void TkvxPageEditorForm::accept()
{
    TkvxPageSettings settings;
    QWidget *bad = nullptr;
    QString message;
    if (!collect(&settings, &bad, &message)) {
        kvxShowErrorMsg(message);
        // The column fields sit on the second tab and every other field on the first, so the tab
        // holding the bad field is shown before it takes focus.
        m_tabs->setCurrentIndex(bad == m_columnWidthE || bad == m_columnPositionsM ? 1 : 0);
        bad->setFocus();
        return;
    }
    // Whether anything changed is kept for the caller, as reported by applying the settings to the
    // page and its subreports.
    m_changed = kvxApplyPageSettingsWithSubreports(m_page, settings);
    QDialog::accept();
}

// A null page or a subreport page cannot be edited here. The result is true only if the dialog was
// accepted and the settings changed something.
bool kvxEditPageSettings(TkvxReportPage *page, TkvxDesignerUnits units, QWidget *owner)
{
    if (!page || page->IsSubReport())
        return false;
    TkvxPageEditorForm form(page, units, owner);
    return form.exec() == QDialog::Accepted && form.Changed();
}

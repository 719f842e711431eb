/*
 * Builds the page editor's widgets. A paper tab holds size, orientation, margins and trays, a
 * second tab holds columns, duplex and switches, and OK and Cancel buttons sit below. Length
 * fields come from lengthEdit, which records for each one whether it measures across or down. The
 * constructor fills the fields with showPage before it connects the change handlers, so filling
 * them fires none of them. OK goes to the overridden accept, which validates before closing.
 */
#include "designer/widgets/dialogs/kvxPageEditorForm.h"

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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

QString res(int number)
{
    return kvxResources().Get(number);
}

QString res(const char *key)
{
    return kvxResources().Get(QString::fromLatin1(key));
}

// Returns an empty text for a unit not listed here, and the label after a length field is then
// blank.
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

// The box is created without a parent; adding it to the layout hands it to the widget that owns
// the layout.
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
    // Captions come from the resource table by number.
    m_okB = buttons->addButton(res(1), QDialogButtonBox::AcceptRole);
    m_cancelB = buttons->addButton(res(2), QDialogButtonBox::RejectRole);
    m_okB->setDefault(true);
    // accepted goes to this class's accept, which may keep the dialog open; rejected closes it and
    // writes nothing.
    connect(buttons, &QDialogButtonBox::accepted, this, &TkvxPageEditorForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TkvxPageEditorForm::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);

    // Runs after every widget exists and before the connections below, so the values it sets
    // trigger no handler.
    showPage();

    connect(m_sizeCB, &QComboBox::currentIndexChanged, this, &TkvxPageEditorForm::sizeChanged);
    connect(m_widthE, &QLineEdit::textEdited, this, &TkvxPageEditorForm::sizeTyped);
    connect(m_heightE, &QLineEdit::textEdited, this, &TkvxPageEditorForm::sizeTyped);
    // toggled on the portrait radio fires whichever radio is chosen, since checking one unchecks
    // the other.
    connect(m_portraitRB, &QRadioButton::toggled, this, &TkvxPageEditorForm::orientationChanged);
    connect(m_upDown1, &QSpinBox::valueChanged, this, &TkvxPageEditorForm::columnsChanged);
    // F1 opens the help at this dialog's topic.
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { kvxResources().Help(this); });
}

// The flag stored here is what showLength and readLength look up for this field.
QLineEdit *TkvxPageEditorForm::lengthEdit(bool horizontal)
{
    auto *edit = new QLineEdit;
    m_horizontal.insert(edit, horizontal);
    return edit;
}

QWidget *TkvxPageEditorForm::buildPaperTab()
{
    const QString unit = unitsName(m_units);
    // Puts the edit and a label with the unit's name in one row.
    auto withUnit = [&](QLineEdit *edit) {
        auto *row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(new QLabel(unit));
        return row;
    };

    auto *size = new QGroupBox(res(2704));
    auto *sizeForm = new QFormLayout(size);
    m_sizeCB = new QComboBox;
    // Width and the left and right margins measure across; height and the top and bottom margins
    // measure down.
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

    // A two-by-two grid: size and orientation on top, margins and trays below.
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
    // Each change reaches columnsChanged once the constructor has connected it.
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
    // The item order is the duplex value order: showPage selects by int(Duplex()), and collect
    // casts the index back.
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
    // Columns group on the left, other settings on the right. This is the second tab, which accept
    // brings forward for column errors.
    auto *layout = new QHBoxLayout(tab);
    layout->addWidget(columns);
    layout->addWidget(other);
    return tab;
}

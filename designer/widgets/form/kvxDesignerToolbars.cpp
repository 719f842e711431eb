/*
 * Builds the designer's four toolbars on a main window. Every control is registered by object name
 * in m_controls, with its hint number in m_hints, and carries a "tag" property naming its tool.
 * User actions flow through buttonClicked, boxCommitted or menu entries into emitTool, which emits
 * ToolClicked and records the acting tag. ApplyStates pushes command states back into the controls
 * with m_updating set, so the handlers ignore these programmatic changes. Colour and line-style
 * menus are built only when first opened.
 */
#include "designer/widgets/form/kvxDesignerToolbars.h"
#include "designer/widgets/form/kvxFontNameBox.h"

#include "designer/core/commands/kvxCommandStates.h"
#include "designer/core/commands/kvxToolTags.h"
#include "designer/widgets/form/kvxColorButton.h"
#include "designer/widgets/form/kvxColorPalette.h"
#include "designer/widgets/form/kvxDesignerCommands.h"
#include "model/look/kvxFrame.h"
#include "resources/kvxImageIndex.h"
#include "resources/kvxRes.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolBar>
#include <QPainter>
#include <QToolButton>
#include <QWidgetAction>

namespace {

// Font sizes offered in the size box. The drop-down is sized to show all of them without
// scrolling.
const char *const fontSizes[] = {"5", "6", "7", "8", "9", "10", "11", "12", "14", "16",
                                 "18", "20", "22", "24", "26", "28", "36", "48", "72"};
// Rotation angles, paired by index with the resource texts numbered from 2456 in the rotation
// menu.
const int rotationAngles[] = {0, 45, 90, 180, 270};

// Creates a named toolbar with 16-pixel icons and docks it at the top of form.
QToolBar *newBar(QMainWindow *form, const char *name)
{
    auto *bar = new QToolBar(form);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setIconSize(QSize(16, 16));
    // Toolbars dock at the top or bottom; the sides belong to tool windows.
    bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    form->addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

// A control without a "tag" property gives 0 here, since toInt of an invalid variant is 0.
int tagOf(const QObject *control)
{
    return control->property("tag").toInt();
}

} // namespace

TkvxDesignerToolbars::TkvxDesignerToolbars(QMainWindow *form)
    : QObject(form)
{
    m_align = newBar(form, "AlignTB");
    m_extra = newBar(form, "ExtraToolsTB");
    // The text and frame bars take a second row: one row cannot hold all.
    form->addToolBarBreak(Qt::TopToolBarArea);
    m_text = newBar(form, "TextTB");
    m_frame = newBar(form, "FrameTB");

    addBox(m_text, "StyleCB", 2321, ttStyle, 100);
    // The font name box is built by hand rather than with addBox, but it is registered, hinted and
    // connected the same way.
    auto *fontName = new TkvxFontNameBox(m_text);
    fontName->setObjectName(QStringLiteral("FontNameCB"));
    fontName->setProperty("tag", int(ttFontName));
    fontName->setFixedWidth(150);
    m_hints.insert(fontName->objectName(), 2322);
    m_controls.insert(fontName->objectName(), fontName);
    m_text->addWidget(fontName);
    connect(fontName, &QComboBox::activated, this, [this, fontName] { boxCommitted(fontName); });
    // commitTypedText uses the box's line edit, so this is why the size and width boxes are made
    // editable before it is called.
    commitTypedText(fontName);
    QComboBox *size = addBox(m_text, "FontSizeCB", 2323, ttFontSize, 50);
    size->setEditable(true);
    commitTypedText(size);
    size->setMaxVisibleItems(int(std::size(fontSizes)));
    for (const char *s : fontSizes)
        size->addItem(QString::fromLatin1(s));
    m_text->addSeparator();
    addButton(m_text, "BoldB", kviBold, 2324, ttBold, true);
    addButton(m_text, "ItalicB", kviItalic, 2325, ttItalic, true);
    addButton(m_text, "UnderlineB", kviUnderline, 2326, ttUnderline, true);
    addButton(m_text, "FontB", kviFont, 2461, ttFontDialog, false);
    addButton(m_text, "FontColorB", kviFontColor, 2327, ttFontColor, false);
    addButton(m_text, "HighlightB", kviHighlight, 2328, ttHighlight, false);
    QToolButton *rotate = addButton(m_text, "RotateB", kviRotate, 2329, ttRotation, false);
    m_rotation = new QMenu(rotate);
    rotate->setMenu(m_rotation);
    rotate->setPopupMode(QToolButton::InstantPopup);
    m_text->addSeparator();
    // Group 1 holds the horizontal alignments and group 2 the vertical ones; releaseGroupOthers
    // keeps one button down in each group.
    const struct {
        const char *Name;
        int Image, Hint, Tag, Group;
    } alignments[] = {{"TextAlignLeftB", kviTextAlignLeft, 2330, ttAlignLeft, 1},
                      {"TextAlignCenterB", kviTextAlignCenter, 2331, ttAlignCenter, 1},
                      {"TextAlignRightB", kviTextAlignRight, 2332, ttAlignRight, 1},
                      {"TextAlignBlockB", kviTextAlignBlock, 2333, ttAlignBlock, 1},
                      {"TextAlignTopB", kviTextAlignTop, 2334, ttAlignTop, 2},
                      {"TextAlignMiddleB", kviTextAlignMiddle, 2335, ttAlignMiddle, 2},
                      {"TextAlignBottomB", kviTextAlignBottom, 2336, ttAlignBottom, 2}};
    for (const auto &a : alignments) {
        // A separator goes in before the first vertical alignment button.
        if (a.Tag == ttAlignTop)
            m_text->addSeparator();
        addButton(m_text, a.Name, a.Image, a.Hint, a.Tag, true)->setProperty("group", a.Group);
    }

    addButton(m_frame, "FrameTopB", kviFrameTop, 2338, ttFrameTop, true);
    addButton(m_frame, "FrameBottomB", kviFrameBottom, 2339, ttFrameBottom, true);
    addButton(m_frame, "FrameLeftB", kviFrameLeft, 2340, ttFrameLeft, true);
    addButton(m_frame, "FrameRightB", kviFrameRight, 2341, ttFrameRight, true);
    m_frame->addSeparator();
    addButton(m_frame, "FrameAllB", kviFrameAll, 2342, ttFrameAll, false);
    addButton(m_frame, "FrameNoB", kviFrameNone, 2343, ttFrameNo, false);
    addButton(m_frame, "FrameEditB", kviFrameEdit, 2344, ttFrameEdit, false);
    m_frame->addSeparator();
    addButton(m_frame, "FillColorB", kviFillColor, 2345, ttFillColor, false);
    addButton(m_frame, "FillEditB", kviFillEdit, 2479, ttFillEdit, false);
    addButton(m_frame, "FrameColorB", kviFrameColor, 2346, ttFrameColor, false);
    addButton(m_frame, "FrameStyleB", kviFrameStyle, 2347, ttFrameStyle, false);
    QComboBox *width = addBox(m_frame, "FrameWidthCB", 2348, ttFrameWidth, 50);
    width->setEditable(true);
    commitTypedText(width);

    // A null Name marks a separator. Tag -1 marks a palette button, which buttonClicked reports
    // through AlignClicked rather than ToolClicked.
    const struct {
        const char *Name;
        int Image, Hint, Tag;
        bool Toggle;
    } palette[] = {{"ShowGridB", kviShowGrid, 2367, -1, true},
                   {"AlignToGridB", kviAlignToGrid, 2368, -1, true},
                   {"SetToGridB", kviSetToGrid, 2369, ttSetToGrid, false},
                   {nullptr, 0, 0, 0, false},
                   {"AlignLeftsB", kviAlignLefts, 2308, -1, false},
                   {"AlignHorzCentersB", kviAlignHorzCenters, 2309, -1, false},
                   {"AlignRightsB", kviAlignRights, 2310, -1, false},
                   {nullptr, 0, 0, 0, false},
                   {"AlignTopsB", kviAlignTops, 2311, -1, false},
                   {"AlignVertCentersB", kviAlignVertCenters, 2312, -1, false},
                   {"AlignBottomsB", kviAlignBottoms, 2313, -1, false},
                   {nullptr, 0, 0, 0, false},
                   {"SpaceHorzB", kviSpaceHorz, 2314, -1, false},
                   {"SpaceVertB", kviSpaceVert, 2315, -1, false},
                   {nullptr, 0, 0, 0, false},
                   {"CenterHorzB", kviCenterHorz, 2316, -1, false},
                   {"CenterVertB", kviCenterVert, 2317, -1, false},
                   {nullptr, 0, 0, 0, false},
                   {"SameWidthB", kviSameWidth, 2318, -1, false},
                   {"SameHeightB", kviSameHeight, 2319, -1, false}};
    for (const auto &p : palette) {
        if (!p.Name) {
            m_align->addSeparator();
            continue;
        }
        addButton(m_align, p.Name, p.Image, p.Hint, p.Tag, p.Toggle);
    }

    // Each colour button starts with colour 0 stored and painted, and gets its palette drop-down.
    for (int tag : {int(ttFontColor), int(ttFillColor), int(ttFrameColor)}) {
        SetButtonColor(tag, 0);
        addColorDropDown(tag);
    }
    addLineStyleDropDown();
    // Runs last because it sets tooltips and menus through m_controls, which now holds every
    // control.
    ApplyLocalizedTexts();
}

// Makes a 23×23 auto-raise button, registers it under name and routes its clicks to buttonClicked.
// Pressing a checkable button has already toggled it by the time clicked arrives.
QToolButton *TkvxDesignerToolbars::addButton(QToolBar *bar, const char *name, int image, int hint, int tag,
                                             bool toggle)
{
    auto *button = new QToolButton(bar);
    const QString objectName = QString::fromLatin1(name);
    button->setObjectName(objectName);
    button->setProperty("tag", tag);
    button->setIcon(kvxDesignerIcon(image));
    button->setCheckable(toggle);
    button->setAutoRaise(true);
    button->setFixedSize(23, 23);
    m_hints.insert(objectName, hint);
    m_controls.insert(objectName, button);
    bar->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, button] { buttonClicked(button); });
    return button;
}

QComboBox *TkvxDesignerToolbars::addBox(QToolBar *bar, const char *name, int hint, int tag, int width)
{
    auto *box = new QComboBox(bar);
    const QString objectName = QString::fromLatin1(name);
    box->setObjectName(objectName);
    box->setProperty("tag", tag);
    // NoInsert keeps typed text from being added to the list as a new item.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumWidth(width);
    m_hints.insert(objectName, hint);
    m_controls.insert(objectName, box);
    bar->addWidget(box);
    // activated fires only on a user choice, not on setCurrentIndex, so ApplyStates does not
    // trigger it.
    connect(box, &QComboBox::activated, this, [this, box] { boxCommitted(box); });
    return box;
}

void TkvxDesignerToolbars::commitTypedText(QComboBox *box)
{
    // Enter or leaving the box applies typed text. A typed text that names an
    // entry has already been applied as a choice of that entry, which also
    // took away the edit mark.
    connect(box->lineEdit(), &QLineEdit::editingFinished, this, [this, box] {
        // The modified mark is set by typing and cleared by boxCommitted, so leaving the box
        // without typing sends nothing.
        if (box->lineEdit()->isModified())
            boxCommitted(box);
    });
}

QToolButton *TkvxDesignerToolbars::Button(const QString &name) const
{
    // Returns null when the name is not registered or names a control of another type.
    return qobject_cast<QToolButton *>(m_controls.value(name));
}

QComboBox *TkvxDesignerToolbars::Box(const QString &name) const
{
    return qobject_cast<QComboBox *>(m_controls.value(name));
}

// Button presses are ignored while ApplyStates is setting the controls.
void TkvxDesignerToolbars::buttonClicked(QToolButton *button)
{
    if (m_updating)
        return;
    const int tag = tagOf(button);
    // Palette buttons (tag -1) are reported by object name through AlignClicked.
    if (tag < 0 || button->property("tag").isNull()) {
        Q_EMIT AlignClicked(button->objectName());
        return;
    }
    // This applies to rotate, frame style, and the font button while it shows the dot-matrix menu.
    if (button->menu() && button->popupMode() == QToolButton::InstantPopup)
        return; // the drop-down entries carry the command
    releaseGroupOthers(button);
    // All three colour tags are in m_colors from construction, because SetButtonColor inserts
    // them.
    if (m_colors.contains(tag)) {
        // The button applies the colour last chosen in its drop-down.
        emitTool(tag, QVariant::fromValue(m_colors.value(tag)));
        return;
    }
    // A checkable button sends its new checked state; a plain button sends an invalid QVariant.
    emitTool(tag, button->isCheckable() ? QVariant(button->isChecked()) : QVariant());
}

void TkvxDesignerToolbars::releaseGroupOthers(QToolButton *pressed)
{
    // Buttons without a "group" property give 0 and are left alone.
    const int group = pressed->property("group").toInt();
    if (!group)
        return;
    // A group keeps one button down: pressing the pressed one again keeps it.
    pressed->setChecked(true);
    for (QWidget *control : std::as_const(m_controls)) {
        auto *other = qobject_cast<QToolButton *>(control);
        if (other && other != pressed && other->property("group").toInt() == group)
            other->setChecked(false);
    }
}

void TkvxDesignerToolbars::boxCommitted(QComboBox *box)
{
    if (m_updating)
        return;
    // Clearing the edit mark keeps the editingFinished that follows a choice from committing the
    // same text a second time.
    if (box->lineEdit())
        box->lineEdit()->setModified(false);
    const int tag = tagOf(box);
    // The style box sends its index, where 0 is the no-style entry that SetStyles puts first.
    // Every other box sends its text.
    emitTool(tag, tag == ttStyle ? QVariant(box->currentIndex()) : QVariant(box->currentText()));
}

QToolButton *TkvxDesignerToolbars::colorButton(int tag) const
{
    // Any tag that is neither font colour nor fill colour maps to the frame colour button.
    return Button(QString::fromLatin1(tag == ttFontColor   ? "FontColorB"
                                      : tag == ttFillColor ? "FillColorB"
                                                           : "FrameColorB"));
}

// The menu starts empty. The "dropDown" property stores the tag that fillDropDown uses to decide
// what to build.
QMenu *TkvxDesignerToolbars::addLazyDropDown(QToolButton *button, int tag)
{
    auto *menu = new QMenu(button);
    button->setMenu(menu);
    button->setProperty("dropDown", tag);
    button->installEventFilter(this);
    connect(menu, &QMenu::aboutToShow, this, [this, button] { fillDropDown(button); });
    return menu;
}

void TkvxDesignerToolbars::addColorDropDown(int tag)
{
    QToolButton *button = colorButton(tag);
    addLazyDropDown(button, tag);
    // MenuButtonPopup splits the button: the main part applies the stored colour, and the arrow
    // opens the palette. The extra width makes room for the arrow.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setFixedSize(35, 23);
}

void TkvxDesignerToolbars::addLineStyleDropDown()
{
    QToolButton *button = Button(QStringLiteral("FrameStyleB"));
    addLazyDropDown(button, ttFrameStyle)->setObjectName(QStringLiteral("FrameStyleMenu"));
    button->setPopupMode(QToolButton::InstantPopup);
}

bool TkvxDesignerToolbars::eventFilter(QObject *watched, QEvent *event)
{
    // Filled on the press, before the button sizes and places its menu.
    if (event->type() == QEvent::MouseButtonPress)
        if (auto *button = qobject_cast<QToolButton *>(watched))
            fillDropDown(button);
    return QObject::eventFilter(watched, event);
}

void TkvxDesignerToolbars::fillDropDown(QToolButton *button)
{
    QMenu *menu = button->menu();
    const QVariant tag = button->property("dropDown");
    if (!menu || !tag.isValid())
        return;
    // The menu is built only once; later calls only refresh the palette.
    if (menu->isEmpty()) {
        if (tag.toInt() == ttFrameStyle)
            fillLineStyleDropDown(menu);
        else
            fillColorDropDown(menu, tag.toInt());
    }
    // The palette is set to the button's colour each time. The line-style menu has no palette, so
    // findChild returns null there.
    if (auto *palette = menu->findChild<TkvxColorPalette *>())
        palette->SetCurrent(ButtonColor(tag.toInt()));
}

void TkvxDesignerToolbars::fillColorDropDown(QMenu *menu, int tag)
{
    auto *palette = new TkvxColorPalette(menu);
    palette->setObjectName(colorButton(tag)->objectName() + QStringLiteral("Palette"));
    auto *holder = new QWidgetAction(menu);
    holder->setDefaultWidget(palette);
    menu->addAction(holder);
    // A chosen colour closes the menu and repaints and stores the button colour. It is emitted
    // only when not in ApplyStates.
    connect(palette, &TkvxColorPalette::ColorChosen, this, [this, menu, tag](TColor color) {
        menu->close();
        SetButtonColor(tag, color);
        if (!m_updating)
            emitTool(tag, QVariant::fromValue(color));
    });
}

void TkvxDesignerToolbars::fillLineStyleDropDown(QMenu *menu)
{
    // Styles and pens are paired by index. fsDouble uses a solid pen and is drawn as two lines, at
    // y 4 and y 8.
    const TkvxFrameStyle styles[] = {fsSolid, fsDash, fsDot, fsDashDot, fsDashDotDot, fsDouble};
    const Qt::PenStyle pens[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine,
                                 Qt::SolidLine};
    for (int i = 0; i < int(std::size(styles)); ++i) {
        // Each row shows its style as the frame would draw it.
        QPixmap sample(72, 12);
        sample.fill(Qt::transparent);
        QPainter painter(&sample);
        painter.setPen(QPen(Qt::black, 1, pens[i]));
        if (styles[i] == fsDouble) {
            painter.drawLine(2, 4, 70, 4);
            painter.drawLine(2, 8, 70, 8);
        } else {
            painter.drawLine(2, 6, 70, 6);
        }
        painter.end();
        QAction *entry = menu->addAction(QIcon(sample), QString());
        entry->setProperty("tag", int(ttFrameStyle));
        const TkvxFrameStyle style = styles[i];
        connect(entry, &QAction::triggered, this, [this, style] {
            if (!m_updating)
                emitTool(ttFrameStyle, int(style));
        });
    }
    // Without this icon size the 72-pixel samples would be shrunk to the default icon size.
    menu->setStyleSheet(QStringLiteral("QMenu { icon-size: 72px; }"));
}

void TkvxDesignerToolbars::fillRotationMenu()
{
    // ApplyLocalizedTexts may run again, so the old entries are cleared and rebuilt with the
    // current texts. QMenu::clear deletes the actions the menu owns.
    m_rotation->clear();
    for (int i = 0; i < int(std::size(rotationAngles)); ++i) {
        QAction *entry = m_rotation->addAction(kvxResources().Get(2456 + i));
        const int angle = rotationAngles[i];
        entry->setProperty("tag", int(ttRotation));
        connect(entry, &QAction::triggered, this, [this, angle] {
            if (!m_updating)
                emitTool(ttRotation, angle);
        });
    }
}

void TkvxDesignerToolbars::fillDotMatrixMenu()
{
    // Created once, as a child of the font button. ApplyStates attaches it to that button only on
    // dot-matrix reports.
    if (!m_dotMatrix)
        m_dotMatrix = new QMenu(Button(QStringLiteral("FontB")));
    m_dotMatrix->clear();
    for (int tag = ttDotMatrixFirst; tag <= ttDotMatrixLast; ++tag) {
        // Texts run from resource 2462 upward, one per tag from ttDotMatrixFirst to
        // ttDotMatrixLast.
        QAction *entry = m_dotMatrix->addAction(kvxResources().Get(2462 + tag - ttDotMatrixFirst));
        entry->setCheckable(true);
        entry->setProperty("tag", tag);
        // checked is the state after the toggle, so !checked is the state before it. For example,
        // clicking a ticked entry arrives with checked false and sends true.
        connect(entry, &QAction::triggered, this, [this, entry, tag](bool checked) {
            // The entry's tick before the click decides: set or clear the bit.
            if (!m_updating)
                emitTool(tag, !checked);
        });
    }
}

void TkvxDesignerToolbars::ApplyLocalizedTexts()
{
    m_text->setWindowTitle(kvxResources().Get(2320));
    m_frame->setWindowTitle(kvxResources().Get(2337));
    m_align->setWindowTitle(kvxResources().Get(2307));
    m_extra->setWindowTitle(kvxResources().Get(2371));
    // Each registered control gets its tooltip from its hint number.
    for (auto it = m_hints.cbegin(); it != m_hints.cend(); ++it)
        m_controls.value(it.key())->setToolTip(kvxHintText(it.value()));
    fillRotationMenu();
    fillDotMatrixMenu();
    // An empty list leaves only the no-style entry in the style box.
    SetStyles({});
}

void TkvxDesignerToolbars::SetStyles(const QStringList &names)
{
    QComboBox *box = Box(QStringLiteral("StyleCB"));
    // Blocks the box's signals while it is emptied and refilled, so no index change is reported.
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItem(kvxResources().Get(QStringLiteral("dsNoStyle")));
    box->addItems(names);
}

void TkvxDesignerToolbars::ShowNoStyle()
{
    // Index 0 is the no-style entry that SetStyles always adds first.
    const QSignalBlocker blocker(Box(QStringLiteral("StyleCB")));
    Box(QStringLiteral("StyleCB"))->setCurrentIndex(0);
}

// Stores the colour under its tag, which buttonClicked sends later, and repaints the button's icon
// with that colour.
void TkvxDesignerToolbars::SetButtonColor(int tag, TColor color)
{
    m_colors.insert(tag, color);
    const int image = tag == ttFontColor ? kviFontColor : tag == ttFillColor ? kviFillColor : kviFrameColor;
    if (QToolButton *button = colorButton(tag))
        button->setIcon(QIcon(kvxPaintColorButton(image, color)));
}

// Saves the outer tag and restores it afterwards, so nested emits unwind correctly. An ApplyStates
// called from a ToolClicked handler sees the tag being emitted.
void TkvxDesignerToolbars::emitTool(int tag, const QVariant &value)
{
    const int outer = m_actingTag;
    m_actingTag = tag;
    Q_EMIT ToolClicked(tag, value);
    m_actingTag = outer;
}

void TkvxDesignerToolbars::ApplyStates(const TkvxCommandStates &states, bool dotMatrixReport)
{
    // The controls show what the user just did with one of them; only the
    // frame's all and none buttons and the dot-matrix ones change more than
    // the control that was used.
    if (m_actingTag >= 0 && m_actingTag != ttFrameAll && m_actingTag != ttFrameNo && m_actingTag < ttDotMatrixFirst)
        return;
    // The flag makes the click, commit and menu handlers ignore the changes made below.
    m_updating = true;
    const TkvxCommandEnabling &on = states.Enabled;
    const TkvxToolbarValues &v = states.Values;
    auto toggle = [this](const char *name, bool enabled, bool pressed) {
        QToolButton *button = Button(QString::fromLatin1(name));
        button->setEnabled(enabled);
        // A control that becomes disabled is released.
        button->setChecked(enabled && pressed);
    };
    auto enable = [this](const char *name, bool enabled) {
        m_controls.value(QString::fromLatin1(name))->setEnabled(enabled);
    };
    auto text = [this](const char *name, bool enabled, const QString &value) {
        QComboBox *box = Box(QString::fromLatin1(name));
        box->setEnabled(enabled);
        if (box->isEditable()) {
            // Editable boxes show the value as typed text with the edit mark cleared, so a later
            // editingFinished sends nothing.
            box->setEditText(value);
            box->lineEdit()->setModified(false);
        } else {
            // A value that is not in the list gives -1 from findText, so index 0 is shown instead.
            box->setCurrentIndex(qMax(0, box->findText(value)));
        }
    };

    QComboBox *widths = Box(QStringLiteral("FrameWidthCB"));
    // The width list is replaced only when the count differs. An empty list from the states leaves
    // the box's entries as they are.
    if (!v.FrameWidths.isEmpty() && widths->count() != v.FrameWidths.size()) {
        widths->clear();
        widths->addItems(v.FrameWidths);
    }
    text("FontNameCB", on.FontName, v.FontName);
    text("FontSizeCB", on.FontSize, v.FontSize);
    text("StyleCB", on.Style, v.Style);
    text("FrameWidthCB", on.FrameWidth, v.FrameWidth);
    toggle("BoldB", on.Bold, v.Bold);
    toggle("ItalicB", on.Italic, v.Italic);
    toggle("UnderlineB", on.Underline, v.Underline);
    toggle("TextAlignLeftB", on.AlignLeft, v.AlignLeft);
    toggle("TextAlignCenterB", on.AlignCenter, v.AlignCenter);
    toggle("TextAlignRightB", on.AlignRight, v.AlignRight);
    toggle("TextAlignBlockB", on.AlignBlock, v.AlignBlock);
    toggle("TextAlignTopB", on.AlignTop, v.AlignTop);
    toggle("TextAlignMiddleB", on.AlignMiddle, v.AlignMiddle);
    toggle("TextAlignBottomB", on.AlignBottom, v.AlignBottom);
    toggle("FrameTopB", on.FrameTop, v.FrameTop);
    toggle("FrameBottomB", on.FrameBottom, v.FrameBottom);
    toggle("FrameLeftB", on.FrameLeft, v.FrameLeft);
    toggle("FrameRightB", on.FrameRight, v.FrameRight);
    enable("FontColorB", on.FontColor);
    enable("FontB", on.FontDialog);
    enable("RotateB", on.Rotation);
    enable("FrameAllB", on.FrameAll);
    enable("FrameNoB", on.FrameNo);
    enable("FrameColorB", on.FrameColor);
    enable("FrameStyleB", on.FrameStyle);
    enable("FillColorB", on.FillColor);
    enable("SetToGridB", on.FitToGrid);
    // The palette works on a selection of objects, as Delete does.
    for (const char *name : {"AlignLeftsB", "AlignHorzCentersB", "AlignRightsB", "AlignTopsB", "AlignVertCentersB",
                             "AlignBottomsB", "SpaceHorzB", "SpaceVertB", "CenterHorzB", "CenterVertB",
                             "SameWidthB", "SameHeightB"})
        enable(name, on.Delete);
    // The frame, fill and highlight editors come with their dialogs.
    for (const char *name : {"FrameEditB", "FillEditB", "HighlightB"})
        enable(name, false);

    // On dot-matrix reports the font button offers the printer's styles.
    QToolButton *font = Button(QStringLiteral("FontB"));
    const bool dotMatrix = dotMatrixReport && v.FontButtonShowsDotMatrixStyles;
    // Without dot-matrix styles the menu is removed and the mode set back to DelayedPopup, so a
    // press goes to the font dialog command again.
    font->setMenu(dotMatrix ? m_dotMatrix : nullptr);
    font->setPopupMode(dotMatrix ? QToolButton::InstantPopup : QToolButton::DelayedPopup);
    m_updating = false;
}

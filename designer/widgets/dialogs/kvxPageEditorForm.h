#pragma once

#include "designer/core/document/kvxDesignerUnits.h"
#include "designer/core/commands/kvxPageNumbers.h"
#include "designer/core/commands/kvxPageSettings.h"
#include "designer/core/commands/kvxPaperChoice.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TkvxReportPage;

// Edits paper, orientation, margins, trays, columns and the page switches of
// a report page in the designer's units. OK writes them to the page and to
// every page a subreport on it shows; Cancel leaves all pages alone. A field
// that is not a number, or a paper without width or height, keeps the dialog
// open with a message.
class TkvxPageEditorForm : public QDialog
{
    Q_OBJECT
public:
    TkvxPageEditorForm(TkvxReportPage *page, TkvxDesignerUnits units, QWidget *parent = nullptr);

    // After OK: whether any page changed.
    bool Changed() const { return m_changed; }
    void accept() override;

    QTabWidget *Tabs() const { return m_tabs; }
    QComboBox *SizeCB() const { return m_sizeCB; }
    QLineEdit *WidthE() const { return m_widthE; }
    QLineEdit *HeightE() const { return m_heightE; }
    QRadioButton *PortraitRB() const { return m_portraitRB; }
    QRadioButton *LandscapeRB() const { return m_landscapeRB; }
    QLineEdit *MarginLeftE() const { return m_marginLeftE; }
    QLineEdit *MarginTopE() const { return m_marginTopE; }
    QLineEdit *MarginRightE() const { return m_marginRightE; }
    QLineEdit *MarginBottomE() const { return m_marginBottomE; }
    QComboBox *Tray1CB() const { return m_tray1CB; }
    QComboBox *Tray2CB() const { return m_tray2CB; }
    QSpinBox *UpDown1() const { return m_upDown1; }
    QLineEdit *ColumnWidthE() const { return m_columnWidthE; }
    QPlainTextEdit *ColumnPositionsM() const { return m_columnPositionsM; }
    QComboBox *DuplexCB() const { return m_duplexCB; }
    QCheckBox *PrintOnPrevCB() const { return m_printOnPrevCB; }
    QCheckBox *MirrorMarginsCB() const { return m_mirrorMarginsCB; }
    QCheckBox *LargeHeightCB() const { return m_largeHeightCB; }
    QCheckBox *EndlessWidthCB() const { return m_endlessWidthCB; }
    QCheckBox *EndlessHeightCB() const { return m_endlessHeightCB; }
    QLabel *OrientationPicture() const { return m_picture; }
    QPushButton *OkB() const { return m_okB; }
    QPushButton *CancelB() const { return m_cancelB; }

private:
    QWidget *buildPaperTab();
    QWidget *buildOtherTab();
    QLineEdit *lengthEdit(bool horizontal);
    void showLength(QLineEdit *edit, double mm);
    bool readLength(QLineEdit *edit, double *mm) const;
    TkvxPrinterOrientation orientation() const;

    void showPage();
    void orientationChanged();
    void sizeChanged();
    void sizeTyped();
    void columnsChanged();
    // The hide step's values, or false with the field that holds no number.
    bool collect(TkvxPageSettings *settings, QWidget **badField, QString *message) const;

    TkvxReportPage *m_page;
    TkvxDesignerUnits m_units;
    bool m_updating = false;    // FUpdating: the dialog is filling its fields
    bool m_changed = false;
    TkvxPrinterOrientation m_shownOrientation = poPortrait;
    QList<TkvxPaperEntry> m_entries;
    QHash<const QLineEdit *, bool> m_horizontal;
    QHash<const QLineEdit *, TkvxShownLength> m_shown;
    QString m_positionsText;         // what the positions list was filled with
    QStringList m_positionsLines;    // and the page lines it stands for

    QTabWidget *m_tabs = nullptr;
    QComboBox *m_sizeCB = nullptr;
    QLineEdit *m_widthE = nullptr;
    QLineEdit *m_heightE = nullptr;
    QRadioButton *m_portraitRB = nullptr;
    QRadioButton *m_landscapeRB = nullptr;
    QLabel *m_picture = nullptr;
    QLineEdit *m_marginLeftE = nullptr;
    QLineEdit *m_marginTopE = nullptr;
    QLineEdit *m_marginRightE = nullptr;
    QLineEdit *m_marginBottomE = nullptr;
    QComboBox *m_tray1CB = nullptr;
    QComboBox *m_tray2CB = nullptr;
    QSpinBox *m_upDown1 = nullptr;
    QLineEdit *m_columnWidthE = nullptr;
    QPlainTextEdit *m_columnPositionsM = nullptr;
    QComboBox *m_duplexCB = nullptr;
    QCheckBox *m_printOnPrevCB = nullptr;
    QCheckBox *m_mirrorMarginsCB = nullptr;
    QCheckBox *m_largeHeightCB = nullptr;
    QCheckBox *m_endlessWidthCB = nullptr;
    QCheckBox *m_endlessHeightCB = nullptr;
    QPushButton *m_okB = nullptr;
    QPushButton *m_cancelB = nullptr;
};

// The Page Settings command's and the page editor's way in: refuses a page
// shown by a subreport; true when OK changed a page.
bool kvxEditPageSettings(TkvxReportPage *page, TkvxDesignerUnits units, QWidget *owner);

/*
 * Drives the page settings dialog through real key presses and clicks, against a printer layer
 * with two papers and three trays, then reads the page back. Each test starts from a fresh page
 * with defaults, opens the form with open() in a chosen unit, edits it with choose() and retype(),
 * and ends with OK or Cancel. Snapshots from kvxReadPageSettings prove that a refused or cancelled
 * dialog leaves the page as it was. Message boxes go into the messages list instead of being
 * shown, so refusals are checked by their text.
 */
#include "designer/core/commands/kvxPageSettings.h"
#include "designer/widgets/dialogs/kvxMessages.h"
#include "designer/widgets/dialogs/kvxPageEditorForm.h"
#include "model/objects/kvxBands.h"
#include "model/tree/kvxClassRegistry.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/values/kvxStrings.h"
#include "model/objects/kvxSubreport.h"
#include "resources/kvxRes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Each paper is an id, a name and a width and height in millimetres; each tray is an id and a
// name. Tray 5, used below, is not among them.
class TwoPaperPrinter : public TkvxPrinterLayer
{
public:
    QList<TkvxPaperInfo> Papers() const override { return {{9, "A4", 210, 297}, {11, "A5", 148, 210}}; }
    QList<TkvxBinInfo> Bins() const override { return {{7, "Auto"}, {1, "Upper"}, {2, "Lower"}}; }
};

class PageEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static const bool loaded = [] {
            kvxLoadBuiltinStrings();
            return true;
        }();
        (void)loaded;
        // The report, page, title band and subreport classes are registered on every SetUp, not
        // only once.
        for (const TkvxClassInfo *cls : {TkvxReport::StaticClassInfo(), TkvxReportPage::StaticClassInfo(),
                                         TkvxReportTitle::StaticClassInfo(), TkvxSubreport::StaticClassInfo()})
            kvxRegisterClass(cls);
        kvxSetPrinterLayer(std::make_unique<TwoPaperPrinter>());
        // Every message is recorded instead of shown and answered with Ok, so a refusal neither
        // blocks the test nor closes the dialog.
        kvxSetMessageRunner([this](QMessageBox::Icon, const QString &, const QString &text, QMessageBox::StandardButtons) {
            messages << text;
            return QMessageBox::Ok;
        });
        page = new TkvxReportPage(&report);
        page->CreateUniqueName();
        page->SetDefaults();
    }
    void TearDown() override
    {
        // The form is destroyed before the message and printer hooks are cleared, so it is not
        // left using them.
        form.reset();
        kvxSetMessageRunner({});
        kvxSetPrinterLayer(nullptr);
    }

    TkvxPageEditorForm *open(TkvxDesignerUnits units = duCM)
    {
        // Replacing the pointer destroys any form opened earlier, which lets a test open the
        // dialog again in a loop.
        form = std::make_unique<TkvxPageEditorForm>(page, units);
        form->show();
        form->activateWindow();
        // Keys sent by QTest only reach the focused widget of an active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form.get();
    }

    // As the user does it: typing the start of an entry on the focused list.
    static void choose(QComboBox *combo, const QString &prefix)
    {
        combo->setFocus();
        // Typing on a focused combo box selects the first entry that starts with the typed text;
        // the assert shows which entry was hit when the prefix matched the wrong one.
        QTest::keyClicks(combo, prefix);
        ASSERT_TRUE(combo->currentText().startsWith(prefix)) << combo->currentText().toStdString();
    }

    static void retype(QWidget *edit, const QString &text)
    {
        edit->setFocus();
        // Select-all plus Backspace empties the field first, so the typed text replaces the old
        // value instead of adding to it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        const QStringList lines = text.split(QLatin1Char('\n'));
        // Each newline becomes a Return press between lines, so multi-line text arrives in the
        // column positions memo as separate lines.
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClicks(edit, lines.at(i));
        }
    }

    TkvxReport report;
    TkvxReportPage *page = nullptr;
    std::unique_ptr<TkvxPageEditorForm> form;
    QStringList messages;
};

TEST_F(PageEditor, ShowsThePageInTheDesignersUnits)
{
    page->SetLeftMargin(6.35);
    page->SetBin(2);
    page->SetBinOtherPages(5);    // a tray this printer lacks
    page->SetDuplex(dmVertical);
    page->SetEndlessWidth(true);
    auto *f = open(duInches);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("页面设置"));
    EXPECT_EQ(f->SizeCB()->currentText(), QStringLiteral("A4"));
    // 210 mm / 25.4 = 8.267, shown as 8.27; 297 mm gives 11.69 and the 6.35 mm margin gives
    // exactly 0.25 inches.
    EXPECT_EQ(f->WidthE()->text(), QStringLiteral("8.27"));
    EXPECT_EQ(f->HeightE()->text(), QStringLiteral("11.69"));
    EXPECT_EQ(f->MarginLeftE()->text(), QStringLiteral("0.25"));
    EXPECT_TRUE(f->PortraitRB()->isChecked());
    // Tray 2 shows as Lower, and the missing tray 5 falls back to the first tray, Auto.
    EXPECT_EQ(f->Tray1CB()->currentText(), QStringLiteral("Lower"));
    EXPECT_EQ(f->Tray2CB()->currentText(), QStringLiteral("Auto"));
    EXPECT_EQ(f->DuplexCB()->currentText(), QStringLiteral("垂直"));
    EXPECT_TRUE(f->EndlessWidthCB()->isChecked());
    EXPECT_FALSE(f->EndlessHeightCB()->isChecked());
}

TEST_F(PageEditor, OkWithoutEditsLeavesEveryValueExactlyAsItWas)
{
    // Values that do not survive two decimals in inches.
    page->SetSizeAndDimensions(256, 101.3, 77.7);
    page->SetLeftMargin(6.1);
    page->SetTopMargin(3.33);
    page->SetColumns(3);
    const TkvxPageSettings before = kvxReadPageSettings(*page);
    auto *f = open(duInches);
    EXPECT_EQ(f->SizeCB()->currentIndex(), 0);
    QTest::mouseClick(f->OkB(), Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_FALSE(f->Changed());
    EXPECT_EQ(kvxReadPageSettings(*page), before);
}

TEST_F(PageEditor, ChoosingAPaperRefillsTheSizeAndOkStoresIt)
{
    auto *f = open();
    choose(f->SizeCB(), QStringLiteral("A5"));
    // In centimetres A5 shows 148 mm as 14.80 and 210 mm as 21; landscape then swaps the two
    // fields.
    EXPECT_EQ(f->WidthE()->text(), QStringLiteral("14.80"));
    EXPECT_EQ(f->HeightE()->text(), QStringLiteral("21"));
    QTest::mouseClick(f->LandscapeRB(), Qt::LeftButton);
    EXPECT_EQ(f->WidthE()->text(), QStringLiteral("21"));
    EXPECT_EQ(f->HeightE()->text(), QStringLiteral("14.80"));
    const QImage picture = f->OrientationPicture()->pixmap().toImage();
    // The landscape sheet reaches the left edge area where the upright one does not.
    EXPECT_EQ(picture.pixelColor(6, 24), QColor(Qt::white));
    QTest::mouseClick(f->OkB(), Qt::LeftButton);
    EXPECT_TRUE(f->Changed());
    // The stored paper id is the printer's A5 id, and the stored width and height are already
    // swapped to 210 × 148.
    EXPECT_EQ(page->PaperSize(), 11);
    EXPECT_EQ(page->Orientation(), poLandscape);
    EXPECT_EQ(page->PaperWidth(), 210);
    EXPECT_EQ(page->PaperHeight(), 148);
}

TEST_F(PageEditor, TypingAWidthSelectsTheUserDefinedPaper)
{
    auto *f = open();
    // Typing into a size field switches to the user-defined paper at index 0; the comma text is
    // left as typed.
    retype(f->WidthE(), QStringLiteral("12,5"));
    EXPECT_EQ(f->SizeCB()->currentIndex(), 0);
    EXPECT_EQ(f->WidthE()->text(), QStringLiteral("12,5"));
    // Choosing a paper again refills both fields.
    choose(f->SizeCB(), QStringLiteral("A4"));
    EXPECT_EQ(f->WidthE()->text(), QStringLiteral("21"));
    // Surrounding spaces are accepted: 10 cm is stored as 100 mm, after A4 has refilled the width
    // with 21 cm (210 mm).
    retype(f->HeightE(), QStringLiteral(" 10 "));
    EXPECT_EQ(f->SizeCB()->currentIndex(), 0);
    QTest::mouseClick(f->OkB(), Qt::LeftButton);
    EXPECT_EQ(page->PaperSize(), 256);
    EXPECT_EQ(page->PaperWidth(), 210);
    EXPECT_EQ(page->PaperHeight(), 100);
    // Height follows the 100 mm paper height, at 3.78 per millimetre.
    EXPECT_EQ(page->Height(), 378);
}

TEST_F(PageEditor, ReceiptRollsSetTheUserDefinedPaperTheirMarginsAndEndlessHeight)
{
    const struct {
        int entry;
        double width, margin;
    } rows[] = {{3, 58, 5}, {4, 80, 4}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.width);
        // Defaults are restored and endless height is cleared each round, so the roll itself has
        // to switch endless height on.
        page->SetDefaults();
        page->SetEndlessHeight(false);
        auto *f = open();
        ASSERT_EQ(f->SizeCB()->itemText(r.entry), QStringLiteral("%1 mm 小票卷纸").arg(r.width));
        choose(f->SizeCB(), QString::number(r.width));
        EXPECT_TRUE(f->EndlessHeightCB()->isChecked());
        QTest::mouseClick(f->OkB(), Qt::LeftButton);
        EXPECT_EQ(page->PaperSize(), 256);
        EXPECT_EQ(page->PaperWidth(), r.width);
        // A roll keeps a 297 mm paper height and a 10 mm top margin, but only its width and side
        // margins differ between the two rows.
        EXPECT_EQ(page->PaperHeight(), 297);
        EXPECT_EQ(page->LeftMargin(), r.margin);
        EXPECT_EQ(page->RightMargin(), r.margin);
        EXPECT_EQ(page->TopMargin(), 10);
        EXPECT_TRUE(page->EndlessHeight());
        EXPECT_EQ(page->Orientation(), poPortrait);
        // Opened again, the page shows as the roll it is.
        EXPECT_EQ(open()->SizeCB()->currentIndex(), r.entry);
    }
}

TEST_F(PageEditor, ColumnsShareThePrintableWidth)
{
    auto *f = open();
    f->UpDown1()->setFocus();
    // Three Up presses take the column count to 3.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(f->UpDown1(), Qt::Key_Up);
    // 190 mm of printable width shared by three columns is 63.33 mm each, shown in centimetres as
    // 6.33; positions step by that width, and 126.67 is rounded from 126.666.
    EXPECT_EQ(f->ColumnWidthE()->text(), QStringLiteral("6.33"));
    EXPECT_EQ(f->ColumnPositionsM()->toPlainText(), QStringLiteral("0\n6.33\n12.67"));
    QTest::mouseClick(f->OkB(), Qt::LeftButton);
    EXPECT_EQ(page->Columns(), 3);
    EXPECT_NEAR(page->ColumnWidth(), 63.3333333333, 1e-8);
    // The stored width keeps full precision, while the stored positions are text rounded to two
    // decimals.
    EXPECT_EQ(page->ColumnPositions()->Lines(), (QStringList{"0", "63.33", "126.67"}));
}

// Changes paper, orientation, top margin and mirrored margins, then Cancel must leave every
// setting as it was.
TEST_F(PageEditor, CancelChangesNothing)
{
    const TkvxPageSettings before = kvxReadPageSettings(*page);
    auto *f = open();
    choose(f->SizeCB(), QStringLiteral("80"));
    QTest::mouseClick(f->LandscapeRB(), Qt::LeftButton);
    retype(f->MarginTopE(), QStringLiteral("3"));
    QTest::mouseClick(f->MirrorMarginsCB(), Qt::LeftButton);
    QTest::mouseClick(f->CancelB(), Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_EQ(kvxReadPageSettings(*page), before);
}

TEST_F(PageEditor, OkRefusesWhatIsNoNumberAndAPaperWithoutSize)
{
    const struct {
        const char *what;
        QLineEdit *(TkvxPageEditorForm::*field)() const;
        const char *text;
        // The message each bad field must produce: text that is no number is quoted back, and zero
        // or negative paper sizes get the paper-size message.
        QString message;
    } rows[] = {
        {"letters", &TkvxPageEditorForm::MarginLeftE, "abc", QStringLiteral("'abc' 不是有效的数值")},
        {"empty", &TkvxPageEditorForm::HeightE, "", QStringLiteral("'' 不是有效的数值")},
        {"zero width", &TkvxPageEditorForm::WidthE, "0", QStringLiteral("纸张的宽度和高度必须大于零")},
        {"negative height", &TkvxPageEditorForm::HeightE, "-3", QStringLiteral("纸张的宽度和高度必须大于零")},
    };
    const TkvxPageSettings before = kvxReadPageSettings(*page);
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        messages.clear();
        auto *f = open();
        // The field is reached through a member function pointer, so one loop body serves all four
        // rows.
        QLineEdit *field = (f->*r.field)();
        retype(field, QString::fromUtf8(r.text));
        QTest::mouseClick(f->OkB(), Qt::LeftButton);
        EXPECT_EQ(messages, QStringList{r.message});
        // After a refusal the dialog stays open, the offending field has focus and the page is
        // unchanged; reject() then closes it before the next row.
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(field->hasFocus());
        EXPECT_EQ(kvxReadPageSettings(*page), before);
        f->reject();
    }

    messages.clear();
    auto *f = open();
    // The column positions memo is on the second tab; a bad line there is refused by quoting that
    // line alone.
    f->Tabs()->setCurrentIndex(1);
    retype(f->ColumnPositionsM(), QStringLiteral("0\nzwei"));
    QTest::mouseClick(f->OkB(), Qt::LeftButton);
    EXPECT_EQ(messages, QStringList{QStringLiteral("'zwei' 不是有效的数值")});
    EXPECT_EQ(kvxReadPageSettings(*page), before);
}

TEST_F(PageEditor, OkReachesThePageASubreportShowsAndTheEntryRefusesSuchAPage)
{
    auto *inner = new TkvxReportPage(&report);
    inner->CreateUniqueName();
    inner->SetDefaults();
    auto *band = new TkvxReportTitle(page);
    band->CreateUniqueName();
    auto *subreport = new TkvxSubreport(band);
    subreport->CreateUniqueName();
    // The subreport shows inner, so the edit on the outer page has to reach inner as well.
    subreport->SetPage(inner);

    auto *f = open();
    choose(f->SizeCB(), QStringLiteral("58"));
    QTest::mouseClick(f->OkB(), Qt::LeftButton);
    // Choosing the 58 mm roll on the outer page sets inner's width and endless height too.
    EXPECT_EQ(inner->PaperWidth(), 58);
    EXPECT_TRUE(inner->EndlessHeight());

    // Editing the page a subreport shows is refused, and a null page is refused as well; both
    // return false.
    EXPECT_FALSE(kvxEditPageSettings(inner, duCM, nullptr));
    EXPECT_FALSE(kvxEditPageSettings(nullptr, duCM, nullptr));
}

} // namespace

namespace {

TEST_F(PageEditor, F1OpensTheHelpAtThePageSettingsTopic)
{
    QStringList topics;
    // The viewer only records the requested topic, so pressing F1 opens nothing.
    kvxResources().SetHelpViewer([&](const QString &, const QString &topic) { topics << topic; });
    open();
    QTest::keyClick(form->WidthE(), Qt::Key_F1);
    kvxResources().SetHelpViewer({});
    // F1 from any field asks for the page settings topic exactly once.
    EXPECT_EQ(topics, QStringList{QStringLiteral("Page_options.htm")});
    EXPECT_TRUE(form->isVisible()) << "help leaves the dialog open";
}

} // namespace

/*
 * Fills the global editor registry at start. One function binds editor classes to property types,
 * to properties of given classes, or to property names; the other registers hidden properties.
 * Lookup scans from the newest entry back and returns the first named match. So the order of these
 * calls decides which entry wins when several fit, and hidden entries override editors for the
 * same names when their function runs second. Both functions are guarded by a static flag, so
 * repeated calls do nothing.
 */
#include "designer/core/properties/kvxPropRegistrations.h"

#include "designer/core/properties/kvxPropFloat.h"
#include "designer/core/properties/kvxPropIdents.h"
#include "designer/core/properties/kvxPropObjects.h"
#include "designer/core/properties/kvxPropOrdinal.h"
#include "designer/core/properties/kvxPropRegistry.h"
#include "designer/core/properties/kvxPropText.h"
#include "model/objects/kvxBand.h"
#include "model/objects/kvxBands.h"
#include "model/tree/kvxComponent.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDataPage.h"
#include "model/report/kvxDataSet.h"
#include "model/look/kvxFill.h"
#include "model/values/kvxFont.h"
#include "model/look/kvxFrame.h"
#include "model/look/kvxHighlight.h"
#include "model/objects/kvxMemoView.h"
#include "model/objects/kvxPicture.h"
#include "model/objects/kvxPictureView.h"
#include "model/tree/kvxPropBuilder.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportOptions.h"
#include "model/report/kvxReportPage.h"
#include "model/values/kvxStrings.h"
#include "model/objects/kvxSubreport.h"
#include "model/objects/kvxView.h"

namespace {
// Gives a class's type info, so a property whose value is an object of that class can be matched
// by type.
template <class C>
const TkvxTypeInfo *classType()
{
    return C::StaticClassInfo()->AsType();
}
}

void kvxRegisterPropertyEditors()
{
    // A second call returns at once, so the entries are not added twice.
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    TkvxPropertyEditorCollection &r = kvxPropertyEditors();
    const TkvxTypeInfo *extended = kvxTypeExtended();
    const TkvxTypeInfo *string = kvxTypeString();
    const TkvxTypeInfo *integer = kvxTypeInteger();
    const TkvxClassInfo *component = TkvxComponent::StaticClassInfo();
    const TkvxClassInfo *page = TkvxReportPage::StaticClassInfo();
    const TkvxClassInfo *font = TkvxFont::StaticClassInfo();
    // One editor class serves several names, e.g. locX for Left, Width, ColumnWidth, ColumnGap,
    // NextCrossGap and AddWidth.
    const auto locX = kvxEditorClass<TkvxLocSizeXProperty>();
    const auto locY = kvxEditorClass<TkvxLocSizeYProperty>();
    const auto paperX = kvxEditorClass<TkvxPaperXProperty>();
    const auto paperY = kvxEditorClass<TkvxPaperYProperty>();
    const auto str = [](const char *s) { return QString::fromLatin1(s); };

    // A name with no class matches only properties of that type with that name, on any object.
    r.Register(kvxTypeComponentName(), nullptr, str("Name"), kvxEditorClass<TkvxNameProperty>());
    r.Register(kvxTypeColor(), nullptr, {}, kvxEditorClass<TkvxColorProperty>());
    r.Register(classType<TkvxFont>(), nullptr, {}, kvxEditorClass<TkvxFontProperty>());
    // Class entries match by name on TkvxFont and its descendants; the lookup does not compare the
    // property type for them.
    r.Register(string, font, str("Name"), kvxEditorClass<TkvxFontNameProperty>());
    r.Register(integer, font, str("Charset"), kvxEditorClass<TkvxFontCharsetProperty>());
    // Named types are built from a name alone; since the registry compares types by name, they
    // match any property type of that name.
    r.Register(kvxTypeNamed(str("TModalResult"), TkvxTypeKind::Integer), nullptr, {},
               kvxEditorClass<TkvxModalResultProperty>());
    r.Register(kvxTypeNamed(str("TShortCut"), TkvxTypeKind::Integer), nullptr, {},
               kvxEditorClass<TkvxShortCutProperty>());
    r.Register(kvxTypeCursor(), nullptr, {}, kvxEditorClass<TkvxCursorProperty>());
    r.Register(kvxTypeDateTime(), nullptr, {}, kvxEditorClass<TkvxDateTimeProperty>());
    r.Register(kvxTypeDate(), nullptr, {}, kvxEditorClass<TkvxDateProperty>());
    r.Register(kvxTypeTime(), nullptr, {}, kvxEditorClass<TkvxTimeProperty>());
    // Left, Top, Width and Height of components get the horizontal or vertical location editor.
    r.Register(extended, component, str("Left"), locX);
    r.Register(extended, component, str("Top"), locY);
    r.Register(extended, component, str("Width"), locX);
    r.Register(extended, component, str("Height"), locY);
    // Paper sizes and margins of report pages use the paper editors instead.
    r.Register(extended, page, str("PaperWidth"), paperX);
    r.Register(extended, page, str("PaperHeight"), paperY);
    r.Register(extended, page, str("LeftMargin"), paperX);
    r.Register(extended, page, str("RightMargin"), paperX);
    r.Register(extended, page, str("TopMargin"), paperY);
    r.Register(extended, page, str("BottomMargin"), paperY);
    r.Register(integer, page, str("PaperSize"), kvxEditorClass<TkvxPaperProperty>());
    // Added as an entry without type or name and remembered as the event editor, which serves
    // every Tkvx...Event type before any other entry is looked at.
    r.RegisterEventEditor(kvxEditorClass<TkvxEventProperty>());
    r.Register(kvxTypeBoolean(), nullptr, {}, kvxEditorClass<TkvxBooleanProperty>());
    r.Register(classType<TkvxFrame>(), nullptr, {}, kvxEditorClass<TkvxFrameProperty>());
    r.Register(classType<TkvxCustomFill>(), nullptr, {}, kvxEditorClass<TkvxFillProperty>());
    r.Register(classType<TkvxPicture>(), nullptr, {}, kvxEditorClass<TkvxPictureProperty>());
    r.Register(kvxTypeNamed(str("TBitmap"), TkvxTypeKind::Class), nullptr, {}, kvxEditorClass<TkvxBitmapProperty>());
    r.Register(classType<TkvxDataSet>(), nullptr, {}, kvxEditorClass<TkvxDataSetProperty>());
    // A view's DataField takes the editor that also rebuilds bound text.
    r.Register(string, TkvxView::StaticClassInfo(), str("DataField"), kvxEditorClass<TkvxDataFieldProperty>());
    r.Register(classType<TkvxStrings>(), nullptr, {}, kvxEditorClass<TkvxStringsProperty>());
    // The named Memo entry returns as soon as it matches, so it wins over any type-only entry such
    // as the TkvxStrings one above.
    r.Register(classType<TkvxWideStrings>(), TkvxCustomMemoView::StaticClassInfo(), str("Memo"),
               kvxEditorClass<TkvxMemoProperty>());
    r.Register(TkvxEnumTraits<TBrushStyle>::Type(), nullptr, {}, kvxEditorClass<TkvxBrushProperty>());
    r.Register(TkvxEnumTraits<TkvxFrameStyle>::Type(), nullptr, {}, kvxEditorClass<TkvxFrameStyleProperty>());
    r.Register(string, TkvxMemoView::StaticClassInfo(), str("DisplayFormat"),
               kvxEditorClass<TkvxDisplayFormatProperty>());
    r.Register(string, TkvxMemoView::StaticClassInfo(), str("Style"), kvxEditorClass<TkvxStyleProperty>());
    // Data band column sizes reuse the horizontal location editor.
    r.Register(extended, TkvxDataBand::StaticClassInfo(), str("ColumnWidth"), locX);
    r.Register(extended, TkvxDataBand::StaticClassInfo(), str("ColumnGap"), locX);
    r.Register(string, TkvxPrintOptions::StaticClassInfo(), str("Printer"), kvxEditorClass<TkvxPrinterProperty>());
    r.Register(integer, TkvxPrintOptions::StaticClassInfo(), str("PrintOnSheet"),
               kvxEditorClass<TkvxPaperProperty>());
    // Without a class these names match only when the property type is the extended type, on any
    // object.
    r.Register(extended, nullptr, str("NextCrossGap"), locX);
    r.Register(extended, nullptr, str("AddWidth"), locX);
    r.Register(extended, nullptr, str("AddHeight"), locY);
}

// Registers entries without an editor class; run after kvxRegisterPropertyEditors, they sit later
// in the list and are reached first by the lookup.
void kvxRegisterHiddenProperties()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    TkvxPropertyEditorCollection &r = kvxPropertyEditors();
    const auto hide = [&r](const TkvxClassInfo *cls, const char *names) {
        r.HideProperties(cls, QString::fromLatin1(names));
    };
    hide(TkvxReport::StaticClassInfo(),
         "DefaultLanguage;IniFile;Name;Preview;ScriptLanguage;ScriptText;Tag;Variables;DataSetName;"
         "DotMatrixReport;OldStyleProgress;ShowProgress;StoreInDFM;ParentReport");
    hide(TkvxEngineOptions::StaticClassInfo(), "NewSilentMode;MaxMemSize;PrintIfEmpty;SilentMode;TempDir;UseFileCache");
    hide(TkvxPreviewOptions::StaticClassInfo(),
         "AllowEdit;AllowPreviewEdit;Buttons;DoubleBuffered;Maximized;MDIChild;Modal;ShowCaptions;Zoom;ZoomMode");
    hide(TkvxReportOptions::StaticClassInfo(), "CreateDate;LastChange;Compressed;Password");
    hide(TkvxReportPage::StaticClassInfo(), "Bin;BinOtherPages;ColumnWidth;ColumnPositions;DataSetName;HGuides;VGuides");
    hide(TkvxReportComponent::StaticClassInfo(), "GroupIndex");
    hide(TkvxView::StaticClassInfo(), "DataSetName;BrushStyle;URL;IndexTag");
    hide(TkvxBand::StaticClassInfo(), "Vertical");
    hide(TkvxDataBand::StaticClassInfo(), "DataSetName");
    hide(TkvxGroupHeader::StaticClassInfo(), "DrillName");
    hide(TkvxFont::StaticClassInfo(), "Height;Pitch");
    hide(TkvxHighlight::StaticClassInfo(), "Active");
    hide(TkvxPictureView::StaticClassInfo(), "ImageIndex");
    hide(TkvxSubreport::StaticClassInfo(), "Page");
    // The entries for data pages' Left and Top come after the component ones, so the lookup meets
    // these hidden entries first.
    hide(TkvxDataPage::StaticClassInfo(), "Left;Tag;Top;Visible");
    hide(TkvxCustomMemoView::StaticClassInfo(), "FirstParaBreak;LastParaBreak");
}

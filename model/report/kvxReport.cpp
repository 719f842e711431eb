/*
 * Implements the report root. It registers its stored properties, builds and resets the parts it
 * owns, finds data sets, sets up a data page, opens settings stores and picks printers. It also
 * reads and writes its nested lists, opens a designer and makes its text engine. The constructor
 * creates every owned list and option group before calling Clear, which refills them with
 * defaults, and Notification drops a departing component from the data-set lists and link. Nested
 * lists go through withSerializer, which reuses the serializer of a load under way or makes its
 * own and copies that serializer's errors into Errors. Designers come from one process-wide
 * factory set by kvxRegisterDesignerClass.
 */
#include "model/report/kvxReport.h"

#include "resources/kvxRes.h"
#include "format/kvxXML.h"
#include "model/files/kvxXMLSerializer.h"
#include "model/tree/kvxClassRegistry.h"
#include "model/report/kvxCustomDesigner.h"
#include "model/report/kvxDataPage.h"
#include "model/report/kvxDataSet.h"
#include "model/report/kvxPrinters.h"
#include "model/tree/kvxRendering.h"
#include "model/report/kvxReportOptions.h"
#include "model/values/kvxStrings.h"
#include "model/look/kvxStyles.h"
#include "model/tree/kvxTreeLookup.h"
#include "model/report/kvxVariables.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

const TkvxClassInfo *TkvxReport::StaticClassInfo()
{
    using T = TkvxReport;
    using P = TkvxProps<T>;
    // Built once, on the first call. It hides the inherited Name and Tag. The trailing defaults
    // given here match what the constructor sets: false for OldStyleProgress, true for
    // ShowProgress and StoreInDFM. Changing ParentReport is flagged to reload the report.
    static const TkvxClassInfo info(QStringLiteral("TkvxReport"), TkvxComponent::StaticClassInfo(), {
        kvxAmendProp("Name", pfHidden),
        kvxAmendProp("Tag", pfHidden),
        P::Prop("Version", &T::Version, &T::SetVersion),
        P::Prop("ParentReport", &T::ParentReport, &T::SetParentReport).Hidden().ReloadsReport(),
        P::Ref("DataSet", &T::DataSet, &T::SetDataSet),
        P::Prop("DataSetName", &T::DataSetName, &T::SetDataSetName).Hidden(),
        P::Prop("DotMatrixReport", &T::DotMatrixReport, &T::SetDotMatrixReport).Hidden(),
        P::Sub("EngineOptions", &T::EngineOptions),
        P::Prop("IniFile", &T::IniFile, &T::SetIniFile).Hidden(),
        P::Prop("OldStyleProgress", &T::OldStyleProgress, &T::SetOldStyleProgress, false).Hidden(),
        P::Sub("PreviewOptions", &T::PreviewOptions),
        P::Sub("PrintOptions", &T::PrintOptions),
        P::Sub("ReportOptions", &T::ReportOptions),
        P::Prop("ScriptLanguage", &T::ScriptLanguage, &T::SetScriptLanguage).Hidden(),
        P::Sub("ScriptText", &T::ScriptText).Hidden(),
        P::Prop("ShowProgress", &T::ShowProgress, &T::SetShowProgress, true).Hidden(),
        P::Prop("StoreInDFM", &T::StoreInDFM, &T::SetStoreInDFM, true).Hidden(),
        P::Prop("OnRunDialogs", &T::OnRunDialogs, &T::SetOnRunDialogs).OfType(kvxTypeNotifyEvent()),
        P::Prop("OnStartReport", &T::OnStartReport, &T::SetOnStartReport).OfType(kvxTypeNotifyEvent()),
        P::Prop("OnStopReport", &T::OnStopReport, &T::SetOnStopReport).OfType(kvxTypeNotifyEvent()),
        P::Prop("OnReportPrint", &T::OnReportPrint, &T::SetOnReportPrint).OfType(kvxTypeNotifyEvent()),
    }, 0, kvxCreator<TkvxReport>());
    return &info;
}

TkvxReport::TkvxReport(TkvxComponent *owner)
    : TkvxComponent(owner),
      m_scriptText(std::make_unique<TkvxStrings>()),
      m_engineOptions(std::make_unique<TkvxEngineOptions>()),
      m_previewOptions(std::make_unique<TkvxPreviewOptions>()),
      m_printOptions(std::make_unique<TkvxPrintOptions>()),
      m_reportOptions(std::make_unique<TkvxReportOptions>(this)),
      m_dataSets(std::make_unique<TkvxReportDataSets>()),
      m_enabledDataSets(std::make_unique<TkvxReportDataSets>()),
      m_variables(std::make_unique<TkvxVariables>()),
      m_styles(std::make_unique<TkvxStyles>(this)),
      m_sysVariables(std::make_unique<TkvxStrings>())
{
    // Clear does not touch these three fields, so the constructor is the only place they get their
    // starting values.
    m_iniFile = QStringLiteral("\\Software\\Kavrel Soft");
    m_showProgress = true;
    m_storeInDFM = true;
    m_componentStyle.Include(csHandlesNestedProperties);
    // Must come last: Clear dereferences every owned list and option group made in the initializer
    // list above.
    Clear();
}

TkvxReport::~TkvxReport()
{
    EndObservedTree();
    // Children go first, while the parts they may ask about still exist.
    TkvxComponent::Clear();
}

void TkvxReport::Clear()
{
    // Each owned list and option group is reset in place rather than replaced, so pointers handed
    // out by DataSets, Styles, EngineOptions and the like still point at the same objects
    // afterwards.
    TkvxComponent::Clear();
    m_dataSets->Clear();
    m_variables->Clear();
    m_styles->Clear();
    m_engineOptions->Clear();
    m_previewOptions->Clear();
    m_printOptions->Clear();
    m_reportOptions->Clear();
    m_dataSetLink.SetDataSet(nullptr);
    m_dotMatrixReport = false;
    SetParentReport(QString());
    m_scriptLanguage = QStringLiteral("PascalScript");
    m_scriptText->SetLines({QStringLiteral("begin"), QString(), QStringLiteral("end.")});
    // Refilled on every Clear, so the built-in variable names come back even if the list was
    // edited.
    m_sysVariables->SetLines({QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Page"),
                              QStringLiteral("Page#"), QStringLiteral("TotalPages"), QStringLiteral("TotalPages#"),
                              QStringLiteral("Line"), QStringLiteral("Line#"), QStringLiteral("CopyName#"),
                              QStringLiteral("TableRow"), QStringLiteral("TableColumn")});
    m_onRunDialogs.clear();
    m_onStartReport.clear();
    m_onStopReport.clear();
}

TkvxPage *TkvxReport::Pages(int index) const
{
    // index must lie in 0..PagesCount()-1, because both go by the full list of child objects.
    return kvxCast<TkvxPage>(Objects().at(index));
}

void TkvxReport::SetScriptText(const QStringList &lines)
{
    m_scriptText->SetLines(lines);
}


TkvxDataSet *TkvxReport::GetDataSet(TkvxDataSet *dataSet, const QString &name) const
{
    if (dataSet)
        return dataSet;
    if (name.isEmpty())
        return nullptr;
    // A list entry found by name but holding no data set falls through to the lookup below instead
    // of giving null.
    if (TkvxDataSetItem *item = m_dataSets->Find(name))
        if (item->DataSet())
            return item->DataSet();
    // Lookup is not const, so constness is cast away for this one call.
    return const_cast<TkvxReport *>(this)->Lookup().DataSet(name);
}

void TkvxReport::Notification(TkvxComponent *component)
{
    // Each place that may hold the component lets go of it, so neither list nor the report's own
    // data-set link keeps pointing at it.
    m_dataSets->Remove(component);
    m_enabledDataSets->Remove(component);
    m_dataSetLink.Forget(component);
}

void TkvxReport::CheckDataPage()
{
    // Any data page already present, wherever it sits, ends the call without changes.
    for (TkvxComponent *c : Objects())
        if (kvxCast<TkvxDataPage>(c))
            return;
    auto *page = new TkvxDataPage(this);
    // When some object already has the name Data, the new page gets a generated unique name
    // instead.
    if (FindObject(QStringLiteral("Data")))
        page->CreateUniqueName();
    else
        page->SetName(QStringLiteral("Data"));
    MoveObject(int(Objects().indexOf(page)), 0);
    // Data components found elsewhere in the report move onto it, side by side.
    double left = 60;
    // Runs over a copy because SetParent changes the tree being walked. Each data set not yet on
    // the page goes in a row at top 20, starting at left 60 and stepping by 64, so three moved
    // data sets sit at 60, 124 and 188.
    for (TkvxComponent *c : QList<TkvxComponent *>(AllObjects())) {
        if (kvxCast<TkvxDataSet>(c) && c->Parent() != page) {
            c->SetParent(page);
            c->SetLeft(left);
            c->SetTop(20);
            left += 64;
        }
    }
}

std::unique_ptr<QSettings> TkvxReport::GetIniFile() const
{
    static const QString prefix = QStringLiteral("\\Software\\");
    // The prefix test ignores case. For example, \SOFTWARE\A\B loses the prefix, becomes A/B and
    // opens the native per-user store under that organization name. Any other text, such as a file
    // path, is opened as an INI file.
    if (m_iniFile.startsWith(prefix, Qt::CaseInsensitive)) {
        QString key = m_iniFile.mid(prefix.size());
        key.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, key);
    }
    return std::make_unique<QSettings>(m_iniFile, QSettings::IniFormat);
}

QString TkvxReport::GetApplicationFolder()
{
    // Always ends in a native separator, so a file name can be appended directly.
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();
}

void TkvxReport::SelectPrinter()
{
    // After Clear, PrintOptions.Printer holds the resource text prDefault. A name not among the
    // installed printers leaves the current printer as it is.
    const QString name = m_printOptions->Printer;
    if (kvxPrinters().Printers().contains(name))
        kvxPrinters().SetCurrentPrinter(name);
}

QString TkvxReport::GetDescription() const
{
    return kvxResources().Get(QStringLiteral("obReport"));
}

namespace {
// Nested lists share the serializer of a load under way, or get their own.
template <typename F>
void withSerializer(TkvxReport *report, F &&f)
{
    // During a load the report holds that load's serializer, so nested lists read or write through
    // it and their errors join the load's other errors.
    if (TkvxXMLSerializer *s = report->XMLSerializer()) {
        f(*s);
        return;
    }
    // Outside a load, a temporary serializer owned by the report serves this one call.
    TkvxXMLSerializer own;
    own.Owner = report;
    f(own);
    // The temporary serializer's errors would vanish with it, so they are added to the report's
    // Errors first.
    report->Errors().AddStrings(own.Errors);
}
}

void TkvxReport::WriteNestedProperties(TkvxXMLItem *item, TkvxComponent *ancestor)
{
    // A null ancestor, or one that is not a report, gives null, and each list is then written with
    // nothing to compare against.
    auto *anc = kvxCast<TkvxReport>(ancestor);
    withSerializer(this, [&](TkvxXMLSerializer &s) {
        // Only lists with at least one item get an element, so an empty list writes nothing.
        if (m_dataSets->Count() > 0)
            s.WriteCollection(item->Add(QStringLiteral("Datasets")), m_dataSets.get(), anc ? anc->m_dataSets.get() : nullptr);
        if (m_variables->Count() > 0)
            s.WriteCollection(item->Add(QStringLiteral("Variables")), m_variables.get(), anc ? anc->m_variables.get() : nullptr);
        if (m_styles->Count() > 0)
            s.WriteCollection(item->Add(QStringLiteral("Styles")), m_styles.get(), anc ? anc->m_styles.get() : nullptr);
    });
}

bool TkvxReport::ReadNestedProperty(TkvxXMLItem *item)
{
    TkvxCollection *target = nullptr;
    // Element names match without regard to case. Any other name returns false so the caller can
    // handle the item.
    if (item->Name.compare(QLatin1String("Datasets"), Qt::CaseInsensitive) == 0)
        target = m_dataSets.get();
    else if (item->Name.compare(QLatin1String("Variables"), Qt::CaseInsensitive) == 0)
        target = m_variables.get();
    else if (item->Name.compare(QLatin1String("Styles"), Qt::CaseInsensitive) == 0)
        target = m_styles.get();
    if (!target)
        return false;
    // Emptied first, so items already in the list do not survive the read.
    target->Clear();
    withSerializer(this, [&](TkvxXMLSerializer &s) { s.ReadCollection(item, target); });
    return true;
}

namespace {
TkvxDesignerFactory &designerFactory()
{
    // A function-local static created on first use, so registration works whatever order other
    // files' statics start in.
    static TkvxDesignerFactory factory;
    return factory;
}
}

TkvxCustomDesigner *TkvxReport::createDesigner()
{
    // Refuses while a designer is open, or when the registered factory is an empty function.
    if (m_designer || !kvxDesignerClass())
        return nullptr;
    SetModified(false);
    // The pointer is kept, so further calls are refused until SetDesigner sets it back to null.
    m_designer = kvxDesignerClass()(this);
    return m_designer;
}

void TkvxReport::DesignReportInPanel(QObject *panel)
{
    if (TkvxCustomDesigner *designer = createDesigner())
        designer->ShowInPanel(panel);
}

void TkvxReport::DesignReport(bool modal)
{
    if (TkvxCustomDesigner *designer = createDesigner())
        designer->ShowAsWindow(modal);
}

void kvxRegisterDesignerClass(TkvxDesignerFactory factory)
{
    // Replaces any factory registered before. Registering an empty function turns designing off,
    // since createDesigner then refuses.
    designerFactory() = std::move(factory);
}

const TkvxDesignerFactory &kvxDesignerClass()
{
    return designerFactory();
}

TkvxTextEngine *TkvxReport::TextEngine() const
{
    // Made lazily inside a const call through the mutable member. With no drawing layer nothing is
    // stored: null is returned and a later call tries again.
    if (!m_textEngine)
        if (TkvxRendering *r = kvxRendering())
            m_textEngine = r->CreateTextEngine();
    return m_textEngine.get();
}

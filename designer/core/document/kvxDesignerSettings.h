/*
 * Holds the designer settings component and the free functions that find it. Constructing a
 * TkvxDesigner makes it the process-wide current settings that kvxDesignerComp() returns;
 * destroying it clears that reference only if it is still the current one. kvxDesignerAllows
 * answers true when no settings exist or the restriction is not in the current set, so the
 * designer is unrestricted by default. The hooks are std::function members that stay empty until a
 * caller assigns them, so the designer must test them before calling.
 */
#pragma once

#include "model/values/kvxFont.h"
#include "model/report/kvxPrinters.h"
#include "model/tree/kvxTypes.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class TkvxComponent;
class TkvxReport;

// Designer operations the settings can refuse; the order is the numbering of the set.
enum TkvxDesignerRestriction {
    // The first enumerator is number 0 in the set, and each one after it is one higher.
    drDontInsertObject,
    drDontDeletePage,
    drDontCreatePage,
    drDontChangePageOptions,
    drDontCreateReport,
    drDontLoadReport,
    drDontSaveReport,
    drDontPreviewReport,
    drDontEditVariables,
    drDontChangeReportOptions,
    drDontEditReportData,
    drDontShowRecentFiles,
    drDontEditReportScript,
    drDontEditInternalDatasets,
};
using TkvxDesignerRestrictions = TkvxSet<TkvxDesignerRestriction>;

// The designer settings: a non-visual component whose values configure every
// designer opened while it exists. The designer reads them through
// kvxDesignerComp() at each use, so the newest settings object wins.
class TkvxDesigner : public QObject
{
    Q_OBJECT
public:
    // Registers the new object as the current settings, replacing any earlier one without telling
    // it.
    explicit TkvxDesigner(QObject *parent = nullptr);
    // Clears the current reference only when this object still holds it.
    ~TkvxDesigner() override;

    bool CloseQuery() const { return m_closeQuery; }
    void SetCloseQuery(bool value) { m_closeQuery = value; }
    QString DefaultScriptLanguage() const { return m_defaultScriptLanguage; }
    void SetDefaultScriptLanguage(const QString &value) { m_defaultScriptLanguage = value; }
    const TkvxFont &DefaultFont() const { return m_defaultFont; }
    void SetDefaultFont(const TkvxFont &value) { m_defaultFont.Assign(value); }
    // Margins in millimetres of the first page of a report the designer makes.
    double DefaultLeftMargin() const { return m_defaultLeftMargin; }
    void SetDefaultLeftMargin(double value) { m_defaultLeftMargin = value; }
    double DefaultRightMargin() const { return m_defaultRightMargin; }
    void SetDefaultRightMargin(double value) { m_defaultRightMargin = value; }
    double DefaultTopMargin() const { return m_defaultTopMargin; }
    void SetDefaultTopMargin(double value) { m_defaultTopMargin = value; }
    double DefaultBottomMargin() const { return m_defaultBottomMargin; }
    void SetDefaultBottomMargin(double value) { m_defaultBottomMargin = value; }
    int DefaultPaperSize() const { return m_defaultPaperSize; }
    void SetDefaultPaperSize(int value) { m_defaultPaperSize = value; }
    TkvxPrinterOrientation DefaultOrientation() const { return m_defaultOrientation; }
    void SetDefaultOrientation(TkvxPrinterOrientation value) { m_defaultOrientation = value; }
    bool Gradient() const { return m_gradient; }
    void SetGradient(bool value) { m_gradient = value; }
    TColor GradientEnd() const { return m_gradientEnd; }
    void SetGradientEnd(TColor value) { m_gradientEnd = value; }
    TColor GradientStart() const { return m_gradientStart; }
    void SetGradientStart(TColor value) { m_gradientStart = value; }
    QString OpenDir() const { return m_openDir; }
    void SetOpenDir(const QString &value) { m_openDir = value; }
    QString SaveDir() const { return m_saveDir; }
    void SetSaveDir(const QString &value) { m_saveDir = value; }
    QString TemplatesExt() const { return m_templatesExt; }
    void SetTemplatesExt(const QString &value) { m_templatesExt = value; }
    QString TemplateDir() const { return m_templateDir; }
    void SetTemplateDir(const QString &value) { m_templateDir = value; }
    bool Standalone() const { return m_standalone; }
    void SetStandalone(bool value) { m_standalone = value; }
    // Returns a copy: changing the result does not change the settings until it is passed to
    // SetRestrictions.
    TkvxDesignerRestrictions Restrictions() const { return m_restrictions; }
    void SetRestrictions(TkvxDesignerRestrictions value) { m_restrictions = value; }
    bool RTLLanguage() const { return m_rtlLanguage; }
    void SetRTLLanguage(bool value) { m_rtlLanguage = value; }
    bool MemoParentFont() const { return m_memoParentFont; }
    void SetMemoParentFont(bool value) { m_memoParentFont = value; }

    // Hooks the designer raises. A loader or saver returns true when it has
    // done the work itself.
    std::function<bool(TkvxReport *report)> OnLoadReport;
    std::function<bool(TkvxReport *report, const QString &fileName)> OnLoadRecentReport;
    std::function<bool(TkvxReport *report, bool saveAs)> OnSaveReport;
    std::function<void()> OnShow;
    std::function<void(TkvxComponent *object)> OnInsertObject;
    std::function<void(QStringList &templates)> OnGetTemplateList;
    std::function<void()> OnShowStartupScreen;

private:
    // True by default; the designer reads it through CloseQuery().
    bool m_closeQuery = true;
    QString m_defaultScriptLanguage = QStringLiteral("PascalScript");
    TkvxFont m_defaultFont;
    double m_defaultLeftMargin = 10;
    double m_defaultRightMargin = 10;
    double m_defaultTopMargin = 10;
    double m_defaultBottomMargin = 10;
    // A paper size code, kept as given and handed on as the default for new reports.
    int m_defaultPaperSize = 9;
    TkvxPrinterOrientation m_defaultOrientation = poPortrait;
    bool m_gradient = false;
    TColor m_gradientEnd = 0xB6D6DA;
    TColor m_gradientStart = clWindow;
    QString m_openDir;
    QString m_saveDir;
    // Written without the dot; the recovery store names its files with the same ".kv3" extension.
    QString m_templatesExt = QStringLiteral("kv3");
    QString m_templateDir;
    bool m_standalone = false;
    // Empty by default, so kvxDesignerAllows permits every operation until SetRestrictions fills
    // it.
    TkvxDesignerRestrictions m_restrictions;
    bool m_rtlLanguage = false;
    bool m_memoParentFont = false;
};

// The current designer settings, or null when none exist.
TkvxDesigner *kvxDesignerComp();

// Whether the designer may perform the operation guarded by restriction r.
bool kvxDesignerAllows(TkvxDesignerRestriction r);

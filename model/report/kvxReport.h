#pragma once

#include "model/files/kvxTransports.h"
#include "model/files/kvxFileResult.h"
#include "model/tree/kvxComponent.h"
#include "model/report/kvxDataSetLink.h"
#include "model/values/kvxSortedStrings.h"

#include <functional>
#include <memory>

class QIODevice;
class QObject;
class QSettings;
class TkvxCustomDesigner;
class TkvxCustomIOTransport;
class TkvxDataSet;
class TkvxTextEngine;
class TkvxEngineOptions;
class TkvxPage;
class TkvxPreviewOptions;
class TkvxPrintOptions;
class TkvxReportDataSets;
class TkvxReportOptions;
class TkvxStrings;
class TkvxStyles;
class TkvxVariables;
class TkvxXMLSerializer;

// The root of every template: its pages, option groups, data-set list,
// variables, styles, script and the errors of the last load.
class TkvxReport : public TkvxComponent
{
    KVX_CLASS
public:
    explicit TkvxReport(TkvxComponent *owner = nullptr);
    ~TkvxReport() override;

    void Clear() override;
    int PagesCount() const { return int(Objects().size()); }
    TkvxPage *Pages(int index) const;
    // A data page named "Data" in the first position when there is none.
    void CheckDataPage();

    QString Version() const { return m_version; }
    void SetVersion(const QString &) { m_version = QStringLiteral("6.2.11"); }
    QString ParentReport() const { return m_parentReport; }
    void SetParentReport(const QString &value);
    TkvxReport *ParentReportObject() const { return m_parentReportObject.get(); }
    TkvxDataSet *DataSet() const { return m_dataSetLink.DataSet(); }
    void SetDataSet(TkvxDataSet *value) { m_dataSetLink.SetDataSet(value); }
    QString DataSetName() const { return m_dataSetLink.DataSetName(); }
    void SetDataSetName(const QString &value) { m_dataSetLink.SetDataSetName(value); }
    bool DotMatrixReport() const { return m_dotMatrixReport; }
    void SetDotMatrixReport(bool value) { m_dotMatrixReport = value; }
    QString IniFile() const { return m_iniFile; }
    void SetIniFile(const QString &value) { m_iniFile = value; }
    bool OldStyleProgress() const { return m_oldStyleProgress; }
    void SetOldStyleProgress(bool value) { m_oldStyleProgress = value; }
    QString ScriptLanguage() const { return m_scriptLanguage; }
    void SetScriptLanguage(const QString &value) { m_scriptLanguage = value; }
    TkvxStrings *ScriptText() const { return m_scriptText.get(); }
    void SetScriptText(const QStringList &lines);
    bool ShowProgress() const { return m_showProgress; }
    void SetShowProgress(bool value) { m_showProgress = value; }
    bool StoreInDFM() const { return m_storeInDFM; }
    void SetStoreInDFM(bool value) { m_storeInDFM = value; }
    QString OnRunDialogs() const { return m_onRunDialogs; }
    void SetOnRunDialogs(const QString &v) { m_onRunDialogs = v; }
    QString OnStartReport() const { return m_onStartReport; }
    void SetOnStartReport(const QString &v) { m_onStartReport = v; }
    QString OnStopReport() const { return m_onStopReport; }
    void SetOnStopReport(const QString &v) { m_onStopReport = v; }
    QString OnReportPrint() const { return m_onReportPrint; }
    void SetOnReportPrint(const QString &v) { m_onReportPrint = v; }

    TkvxEngineOptions *EngineOptions() const { return m_engineOptions.get(); }
    TkvxPreviewOptions *PreviewOptions() const { return m_previewOptions.get(); }
    TkvxPrintOptions *PrintOptions() const { return m_printOptions.get(); }
    TkvxReportOptions *ReportOptions() const { return m_reportOptions.get(); }
    TkvxReportDataSets *DataSets() const { return m_dataSets.get(); }
    TkvxReportDataSets *EnabledDataSets() const { return m_enabledDataSets.get(); }
    TkvxVariables *Variables() const { return m_variables.get(); }
    TkvxStyles *Styles() const { return m_styles.get(); }
    TkvxStrings *SysVariables() const { return m_sysVariables.get(); }
    // The report's own text engine, used by all its objects; made by the
    // drawing layer on first use, none without it.
    TkvxTextEngine *TextEngine() const;
    TkvxSortedStrings &Errors() { return m_errors; }
    const TkvxSortedStrings &Errors() const { return m_errors; }

    QString FileName() const { return m_fileName; }
    void SetFileName(const QString &value) { m_fileName = value; }
    bool Modified() const { return m_modified; }
    void SetModified(bool value) { m_modified = value; }
    bool Reloading() const { return m_reloading; }
    void SetReloading(bool value) { m_reloading = value; }

    // The open designer, while one is open.
    TkvxCustomDesigner *Designer() const { return m_designer; }
    void SetDesigner(TkvxCustomDesigner *designer) { m_designer = designer; }
    // Opens a designer of the registered class on this report, inside the
    // window `panel` or as a window of its own. Nothing happens while a
    // designer is open or when no designer class is registered.
    void DesignReportInPanel(QObject *panel);
    void DesignReport(bool modal = true);
    // The serializer of a load under way, so nested lists share its errors.
    TkvxXMLSerializer *XMLSerializer() const { return m_xmlSerializer; }
    void SetXMLSerializer(TkvxXMLSerializer *serializer) { m_xmlSerializer = serializer; }

    // A data set by object or by user name, through the report's list and its objects.
    TkvxDataSet *GetDataSet(TkvxDataSet *dataSet, const QString &name) const;
    // The designer's settings store: the per-user store for "\Software\..."
    // keys, otherwise an INI file of that name.
    std::unique_ptr<QSettings> GetIniFile() const;
    static QString GetApplicationFolder();
    // Makes PrintOptions.Printer the current printer when it is installed.
    void SelectPrinter();

    // Template files: errors of a load are collected in Errors and shown as
    // EngineOptions.NewSilentMode says; the result is whether the last load
    // worked, for saving too. LastFileResult tells how each call went.
    void LoadFromStream(QIODevice *stream) override;
    void SaveToStream(QIODevice *stream, bool saveChildren = true, bool saveDefaultValues = false,
                      bool streaming = false) override;
    bool LoadFromFile(const QString &fileName, bool exceptionIfNotFound = false);
    bool SaveToFile(const QString &fileName);
    bool LoadFromFilter(TkvxCustomIOTransport *transport, const QString &fileName = QString());
    bool SaveToFilter(TkvxCustomIOTransport *transport, const QString &fileName = QString());
    bool ProcessIOTransport(TkvxCustomIOTransport *transport, const QString &fileName, TkvxFilterAccess access);
    bool StreamLoaded() const { return m_streamLoaded; }
    // How the last load or save went, also one that raised: whether the file
    // was read or written, and the message for the user.
    const TkvxFileResult &LastFileResult() const { return m_lastFileResult; }
    // Runs one of the load or save calls above and gives its result without
    // letting an error escape (simReThrow, a file that cannot be opened or
    // written): what a designer's Open or Save needs to show one message.
    TkvxFileResult RunFileOperation(const std::function<void()> &operation);
    // Shows "clErrors" and the collected messages as NewSilentMode says, and
    // keeps that text as the message of LastFileResult.
    void ShowErrors();
    // Makes the report inherit from another template; mode 0 asks how to
    // treat names the template already uses, 1 deletes, 2 renames.
    void InheritFromTemplate(const QString &templateName, int mode = 0);
    // The object of the parent template an inherited object comes from.
    TkvxComponent *FindAncestor(const QString &name) const;
    // Loads a parent template by name in place of the file system, when set.
    std::function<bool(TkvxReport *report, const QString &templateName)> OnLoadTemplate;
    std::function<void(TkvxXMLItem *)> OnGetCustomData;
    std::function<void(TkvxXMLItem *)> OnSaveCustomData;

    void WriteNestedProperties(TkvxXMLItem *item, TkvxComponent *ancestor = nullptr) override;
    bool ReadNestedProperty(TkvxXMLItem *item) override;
    QString GetDescription() const override;

protected:
    void Notification(TkvxComponent *component) override;

private:
    TkvxCustomDesigner *createDesigner();
    bool CheckPassword();
    void LoadParentReport(const QString &templateName);
    // A plain copy of the tree and values, without loading parent templates.
    void CopyTreeInto(TkvxReport *target);
    QString ResolveTemplateName(const QString &templateName) const;

    bool m_streamLoaded = false;
    TkvxFileResult m_lastFileResult;
    int m_parentLoadDepth = 0;
    QString m_version = QStringLiteral("6.2.11");
    QString m_parentReport;
    std::unique_ptr<TkvxReport> m_parentReportObject;
    TkvxDataSetLink m_dataSetLink{this};
    bool m_dotMatrixReport = false;
    QString m_iniFile;
    bool m_oldStyleProgress = false;
    QString m_scriptLanguage;
    std::unique_ptr<TkvxStrings> m_scriptText;
    bool m_showProgress = true;
    bool m_storeInDFM = true;
    QString m_onRunDialogs;
    QString m_onStartReport;
    QString m_onStopReport;
    QString m_onReportPrint;
    std::unique_ptr<TkvxEngineOptions> m_engineOptions;
    std::unique_ptr<TkvxPreviewOptions> m_previewOptions;
    std::unique_ptr<TkvxPrintOptions> m_printOptions;
    std::unique_ptr<TkvxReportOptions> m_reportOptions;
    std::unique_ptr<TkvxReportDataSets> m_dataSets;
    std::unique_ptr<TkvxReportDataSets> m_enabledDataSets;
    std::unique_ptr<TkvxVariables> m_variables;
    std::unique_ptr<TkvxStyles> m_styles;
    std::unique_ptr<TkvxStrings> m_sysVariables;
    TkvxSortedStrings m_errors;
    mutable std::unique_ptr<TkvxTextEngine> m_textEngine;
    QString m_fileName;
    bool m_modified = false;
    bool m_reloading = false;
    TkvxCustomDesigner *m_designer = nullptr;
    TkvxXMLSerializer *m_xmlSerializer = nullptr;
};

// The class of designer a report opens; the designer registers itself at start.
// Registered once at start-up; used from the user-interface thread only.
using TkvxDesignerFactory = std::function<TkvxCustomDesigner *(TkvxReport *report)>;
void kvxRegisterDesignerClass(TkvxDesignerFactory factory);
const TkvxDesignerFactory &kvxDesignerClass();

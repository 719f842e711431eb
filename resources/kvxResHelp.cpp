/*
 * Opens help at a page chosen from the calling window's class. HelpTopic maps window class names
 * to pages. Help resolves HelpFile against the program's folder and passes file and topic to the
 * viewer given to SetHelpViewer, and does nothing while no viewer is set.
 */
#include "resources/kvxRes.h"
#include "resources/kvxResPrivate.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QObject>

QString TkvxResources::HelpTopic(const QString &windowClass)
{
    static const QHash<QString, QString> topics = {
        {QStringLiteral("TkvxDesignerForm"), QStringLiteral("Designer.htm")},
        {QStringLiteral("TkvxOptionsEditor"), QStringLiteral("Designer_options.htm")},
        {QStringLiteral("TkvxReportEditorForm"), QStringLiteral("Report_options.htm")},
        {QStringLiteral("TkvxPageEditorForm"), QStringLiteral("Page_options.htm")},
        {QStringLiteral("TkvxCrossEditorForm"), QStringLiteral("Cross_tab_reports.htm")},
        {QStringLiteral("TkvxChartEditorForm"), QStringLiteral("Diagrams.htm")},
        {QStringLiteral("TkvxSyntaxMemo"), QStringLiteral("Script.htm")},
        {QStringLiteral("TkvxDialogPage"), QStringLiteral("Dialogue_forms.htm")},
        {QStringLiteral("TkvxDialogComponent"), QStringLiteral("Data_access_components.htm")},
        {QStringLiteral("TkvxVarEditorForm"), QStringLiteral("Variables.htm")},
        {QStringLiteral("TkvxHighlightEditorForm"), QStringLiteral("Conditional_highlighting.htm")},
        {QStringLiteral("TkvxSysMemoEditorForm"), QStringLiteral("Inserting_aggregate_function.htm")},
        {QStringLiteral("TkvxFormatEditorForm"), QStringLiteral("Values_formatting.htm")},
        {QStringLiteral("TkvxGroupEditorForm"), QStringLiteral("Report_with_groups.htm")},
        {QStringLiteral("TkvxPictureEditorForm"), QStringLiteral("Picture_object.htm")},
        {QStringLiteral("TkvxMemoEditorForm"), QStringLiteral("Text_object.htm")},
        {QStringLiteral("TkvxSQLEditorForm"), QStringLiteral("TkvxADOQuery.htm")},
    };
    // The lookup is case-sensitive. An unknown class gives an empty topic, which opens the file
    // without a page.
    return topics.value(windowClass);
}

void TkvxResources::SetHelpViewer(HelpViewer viewer)
{
    d->helpViewer = std::move(viewer);
}

void TkvxResources::Help(const QObject *sender)
{
    if (!d->helpViewer)
        return;
    // The class name comes from the sender's meta-object, which is that of its most derived class
    // declaring Q_OBJECT. A null sender gives an empty topic.
    const QString topic = sender ? HelpTopic(QLatin1String(sender->metaObject()->className()))
                                 : QString();
    // QDir::filePath returns an absolute HelpFile unchanged, so only a relative one is taken from
    // the program's folder.
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath(HelpFile);
    d->helpViewer(file, topic);
}

/*
 * Checks how TkvxResources picks a help topic for a window and passes it to a replaceable viewer.
 * HelpTopic maps an exact class name to a page name. Help looks up the sender's class name,
 * resolves HelpFile against the program's directory, and calls the function given to SetHelpViewer
 * with that path and the topic.
 */
#include "resources/kvxRes.h"

#include <QCoreApplication>
#include <QDir>
#include <QObject>
#include <gtest/gtest.h>

// Stand-ins named like the program's windows; Help looks only at the class name.
class TkvxDesignerForm : public QObject
{
    Q_OBJECT
};

class TkvxPageEditorForm : public QObject
{
    Q_OBJECT
};

class TkvxSQLEditorForm : public QObject
{
    Q_OBJECT
};

class TkvxUnlistedForm : public QObject
{
    Q_OBJECT
};

// A subclass has a class name of its own and so no topic.
class TkvxDerivedDesignerForm : public TkvxDesignerForm
{
    Q_OBJECT
};

// Matching is exact and case-sensitive. The lower-case designer name, a window with no page and
// the empty name all give an empty topic.
TEST(ResHelp, TopicsByWindowClass)
{
    struct Row { const char *windowClass; const char *topic; };
    const Row rows[] = {
        {"TkvxDesignerForm", "Designer.htm"},
        {"TkvxOptionsEditor", "Designer_options.htm"},
        {"TkvxReportEditorForm", "Report_options.htm"},
        {"TkvxPageEditorForm", "Page_options.htm"},
        {"TkvxCrossEditorForm", "Cross_tab_reports.htm"},
        {"TkvxChartEditorForm", "Diagrams.htm"},
        {"TkvxSyntaxMemo", "Script.htm"},
        {"TkvxDialogPage", "Dialogue_forms.htm"},
        {"TkvxDialogComponent", "Data_access_components.htm"},
        {"TkvxVarEditorForm", "Variables.htm"},
        {"TkvxHighlightEditorForm", "Conditional_highlighting.htm"},
        {"TkvxSysMemoEditorForm", "Inserting_aggregate_function.htm"},
        {"TkvxFormatEditorForm", "Values_formatting.htm"},
        {"TkvxGroupEditorForm", "Report_with_groups.htm"},
        {"TkvxPictureEditorForm", "Picture_object.htm"},
        {"TkvxMemoEditorForm", "Text_object.htm"},
        {"TkvxSQLEditorForm", "TkvxADOQuery.htm"},
        {"tkvxdesignerform", ""},
        {"TkvxObjectInspector", ""},
        {"", ""},
    };
    for (const Row &row : rows)
        EXPECT_EQ(TkvxResources::HelpTopic(QLatin1String(row.windowClass)), QLatin1String(row.topic))
            << row.windowClass;
}

TEST(ResHelp, ViewerGetsHelpFileBesideProgramAndTopic)
{
    struct Call { QString file; QString topic; };
    QList<Call> calls;
    TkvxResources res;
    // The viewer records every call, so each row can check that Help called it exactly once.
    res.SetHelpViewer([&calls](const QString &file, const QString &topic) { calls.append({file, topic}); });

    TkvxDesignerForm designer;
    TkvxPageEditorForm page;
    TkvxSQLEditorForm sql;
    TkvxUnlistedForm unlisted;
    TkvxDerivedDesignerForm derived;
    struct Row { const QObject *sender; const char *topic; };
    // The viewer is still called when there is no topic. An unlisted class, a subclass and a null
    // sender each give one call with an empty topic.
    const Row rows[] = {
        {&designer, "Designer.htm"}, {&page, "Page_options.htm"}, {&sql, "TkvxADOQuery.htm"},
        {&unlisted, ""}, {&derived, ""}, {nullptr, ""},
    };
    // By default the help file is KVUser.chm in the directory of the running program.
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("KVUser.chm"));
    for (const Row &row : rows) {
        calls.clear();
        res.Help(row.sender);
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0].file, file);
        EXPECT_EQ(calls[0].topic, QLatin1String(row.topic));
    }

    // HelpFile is read on each call and is still resolved against the program directory.
    res.HelpFile = QStringLiteral("Other.chm");
    calls.clear();
    res.Help(&designer);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].file, QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Other.chm")));
}

TEST(ResHelp, RemovedViewerIsNotCalled)
{
    int calls = 0;
    TkvxResources res;
    res.SetHelpViewer([&calls](const QString &, const QString &) { ++calls; });
    // Passing an empty function removes the viewer, after which Help calls nothing.
    res.SetHelpViewer({});
    TkvxDesignerForm designer;
    res.Help(&designer);
    EXPECT_EQ(calls, 0);
}

#include "test_res_help.moc"

/*
 * Checks the built-in string tables held in the shared kvxResources() store. SetUpTestSuite clears
 * the store and loads the built-in strings once for the whole suite. Each test then reads texts
 * through Get, which turns a UTF-8 key into a QString. The tests cover exact shipped texts,
 * case-insensitive lookup, absent keys that echo back, class-qualified property keys, the XML
 * layout of the table files, the script interpreter's copy of the texts and loading the tables one
 * by one. ReadTable parses a table file straight from the Qt resources so its keys can be compared
 * with what the store holds.
 */
#include "resources/kvxRes.h"
#include "format/kvxXML.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

namespace {

class ResTables : public ::testing::Test
{
protected:
    // Runs once before the first test, so every test shares one filled store; Clear comes first so
    // earlier contents cannot mix with the built-in strings.
    static void SetUpTestSuite()
    {
        kvxResources().Clear();
        kvxLoadBuiltinStrings();
    }
    // Lookups of keys that are missing return the key itself, so a failed expectation usually
    // shows the key rather than an empty string.
    static QString Get(const char *key) { return kvxResources().Get(QString::fromUtf8(key)); }
};

// Raw view of one table file, kept apart from the store so the tests can compare file contents
// with what was loaded.
struct TkvxTableFile
{
    QString name;
    QStringList keys;   // in file order, repeats included
    // Text of the root element's CodePage attribute, compared as a string.
    QString codePage;
    QString root;
};

// Returns the table with only its name filled when the resource cannot be opened, so the caller's
// checks on root, code page and keys fail instead of reading a missing document.
TkvxTableFile ReadTable(const QString &name)
{
    TkvxTableFile table{name, {}, {}, {}};
    QFile file(QStringLiteral(":/kvx/strings/%1.xml").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    TkvxXMLDocument document;
    document.LoadFromStream(&file);
    // Root name and code page are taken before the children so both are known even when the file
    // holds no StrRes items.
    table.root = document.Root()->Name;
    table.codePage = document.Root()->Prop(QStringLiteral("CodePage"));
    // Only children named StrRes give keys, and other elements are skipped; the key is the Name
    // attribute exactly as written, case unchanged.
    for (int i = 0; i < document.Root()->Count(); ++i) {
        const TkvxXMLItem *item = document.Root()->Items(i);
        if (item->Name == QLatin1String("StrRes"))
            table.keys.append(item->Prop(QStringLiteral("Name")));
    }
    return table;
}

}

// Every key the program's windows and messages name, with the text it must show.
TEST_F(ResTables, ShippedTexts)
{
    struct Row { const char *key; const char *text; };
    const Row rows[] = {
        {"1", "确定"}, {"2", "取消"}, {"mbError", "错误"}, {"mbConfirm", "确认"}, {"mbInfo", "资讯"},
        {"clErrors", "发生下列的错误:"}, {"clDecompressError", "数据流解压缩发生错误"},
        {"clCantRen", "不能重命名 %s, 它已经在父报表中引用"},
        {"clCirRefNotAllow", "不允许循环引用子区域"}, {"clDupName", "重复的名称"},
        {"xrCantFindClass", "不明的类别"}, {"prDefault", "预设"}, {"prDupl", "重复的名称"},
        {"xrDupName", "重复的对象名称 %s: 后一个元素读入了前一个同名对象"},
        {"xrFileCutOff", "文件提前结束, 元素 %s 没有结束标记"}, {"clFilePosition", "(第 %d 行, 第 %d 列)"},
        {"clNotANumber", "'%s' 不是有效的数值"},
        {"prInvProp", "无效属性值"}, {"prPict", "(图片)"}, {"prNotAssigned", "(未设置)"},
        {"163", "文件"}, {"160", "复制内容"},
        {"dsSaveChangesTo", "保存修改至 "}, {"dsCode", "代码"}, {"dsData", "数据"}, {"dsPage", "页"},
        {"dsRepFilter", "报表 (*.kv3)|*.kv3"}, {"2471", "报表 (*.kv3)|*.kv3"},
        {"dsCantLoad", "无法载入文件"}, {"dsCantFindProc", "找不到主过程"},
        {"dsReplace", "替换文本 '%s'?"}, {"dsTextNotFound", "文本 '%s' 找不到"}, {"dsColorOth", "其他..."},
        {"zmPageWidth", "页宽"}, {"zmWholePage", "整页"}, {"oiProp", "属性"}, {"oiEvent", "事件"},
        {"obReport", "报表对象"}, {"obText", "文本对象"}, {"obPicture", "图片对象"}, {"obLine", "线型对象"},
        {"obShape", "形状对象"}, {"obCatDraw", "绘制"}, {"obCatOther", "其它对象"}, {"obDiagLine", "斜线"},
        {"obRect", "方框"}, {"obRoundRect", "圆框"}, {"obEllipse", "椭圆"}, {"obTrian", "三角"},
        {"obDiamond", "菱形"}, {"obRepPage", "报表页面"}, {"obDlgPage", "对话框表单"}, {"obBand", "区域对象"},
        {"obDataBand", "数据对象"}, {"obSysText", "系统文本"}, {"obSubRep", "子报表对象"},
        {"2000", "对象查看器"}, {"5000", "密码"}, {"5001", "输入密码:"}, {"2475", "语言"}, {"2200", "报表树"},
        {"SLangNotFound", "找不到 '%s' 语言"},
        {"2422", "打开..."}, {"2423", "保存"}, {"2424", "另存为..."}, {"2426", "页面设置..."},
        {"2405", "撤消"}, {"2406", "重复"}, {"2407", "剪切"}, {"2408", "复制"}, {"2409", "粘贴"},
        {"2412", "删除"}, {"2413", "删除页"}, {"2414", "全选"}, {"2410", "群组"}, {"2411", "取消群组"},
        {"2415", "编辑..."}, {"2380", "查找..."}, {"2382", "替换..."}, {"2381", "找下一个"},
        {"2388", "工具栏"}, {"2389", "标准"}, {"2390", "文本"}, {"2391", "矩形"}, {"2392", "对齐"},
        {"2393", "其它"}, {"2394", "对象查看器"}, {"2395", "数据树"}, {"2396", "报表树"}, {"2397", "标尺"},
        {"2398", "参考线"}, {"2399", "删除参考线"}, {"2400", "选项..."}, {"2402", "帮助..."},
        {"2403", "关于 Kavrel..."}, {"2416", "置于顶层"}, {"2417", "置于底层"}, {"2418", "新建..."},
        {"2419", "新报表"}, {"2420", "新页面"}, {"2421", "新对话框"}, {"2425", "变量..."}, {"2427", "预览"},
        {"2428", "退出"}, {"2384", "数据..."}, {"2385", "选项..."}, {"2386", "样式..."},
        {"2700", "页面设置"}, {"3000", "设计选项"}, {"3001", "网格"}, {"3018", "毫米:"}, {"3013", "cm"},
        {"3028", "自由摆设区域的位置"}, {"3031", "还原默认设置"}, {"3032", "显示区域的标题"},
        {"6593", "代码补全与语法提示"}, {"6599", "以参考线为锚点"},
        {"3100", "选取数据库"}, {"3101", "记录数量:"}, {"3102", "数据库"}, {"3103", "过滤"},
        {"3300", "系统备忘"}, {"3308", "计算不可见的区域"}, {"3310", "执行总数"}, {"3900", "备忘"},
        {"4000", "图像"}, {"4001", "载入"}, {"4004", "清除"}, {"4401", "运算式:"}, {"4500", "显示格式"},
        {"4504", "小数点分隔字元:"}, {"4600", "突显"}, {"4601", "颜色..."}, {"4606", "粗体"}, {"4609", "透明"},
        {"5200", "外框编辑器"}, {"5216", "选择线条样式，然后选择线条应用到样式。"}, {"6100", "填充编辑器"},
        {"6101", "画刷"}, {"6113", "显示网纹"},
        {"ReportTitle", "报表标题"}, {"PageFooter", "页脚"}, {"MasterData", "主数据"}, {"Data4", "第 4 层数据"},
        {"Overlay", "覆盖"}, {"Child", "子区域"}, {"GroupHeader", "群组头"},
        {"mvFormat", "显示格式..."}, {"mvHyperlink", "超链接..."}, {"mvHideZ", "隐藏零值"},
        {"mvHTML", "允许 HTML 标记"}, {"mvStretchToMax", "伸缩到最大高度"}, {"lvDiagonal", "斜纹的"},
        {"pvAspect", "保持纵横比率"}, {"bvKeepChild", "与子区域保持在一起"},
        {"bvPrintChild", "不可见时仍打印子区域"}, {"bvPrintIfEmpty", "明细为空时也打印"},
        {"bvKeepDetail", "明细保持在一起"}, {"bvOnLast", "在最后一页上打印"}, {"srParent", "打印在父对象上"},
        {"bsDiagCross", "斜十字线"}, {"gsHorizCenter", "水平居中"},
        {"foHorizontalMirror", "水平镜像"}, {"fkText", "文本 (未格式化)"}, {"fkBoolean", "布林"},
        {"fkNumber3", "1,234.50;%2.2n"}, {"fkDateTime7", "2002年11月28日 上午 02:14;yyyy年mm月dd日 ampm hh:mm"},
        {"fkBoolean3", "x,_;x,_"}, {"uChar", "字符"}, {"vt5", "第 [PAGE#] 页，共 [TOTALPAGES#] 页"},
        {"agAggregate", "插入合计"}, {"dbNotAssigned", "[未指定]"}, {"piEmpty", "清空"}, {"ftPictures", "图片"},
        {"ftAllFiles", "所有文件"}, {"erInvalidImg", "无法识别的图像格式"},
        {"propActive", "是否启用"}, {"Invalid password", "密码错误"}, {"clDecryptError", "解密发生错误"},
        {"mbYes", "是"}, {"mbNo", "否"},
        {"4729", "模板路径:"}, {"obDataBases", "数据库"}, {"crFillMx", "填入交叉报表中..."},
        {"mvStretch", "伸缩"}, {"bvReprint", "在新的页面上重打印"}, {"bvOnFirst", "在第一页上打印"},
    };
    // Passing the key to the failure message shows which row broke, since many rows share the same
    // text.
    for (const Row &row : rows)
        EXPECT_EQ(Get(row.key), QString::fromUtf8(row.text)) << row.key;
}

TEST_F(ResTables, KeysFoundWithoutRegardToCase)
{
    // Upper- and lower-case spellings of keys stored in mixed case must find the same entry.
    EXPECT_EQ(Get("MBERROR"), QStringLiteral("错误"));
    EXPECT_EQ(Get("obdatabases"), QStringLiteral("数据库"));
    // Case folding applies to class-qualified keys too, including the part after the dot.
    EXPECT_EQ(Get("PROPACTIVE.TKVXHIGHLIGHT"), Get("propActive.TkvxHighlight"));
}

// The captions of the abstract band kinds rely on these keys being absent:
// they show themselves.
TEST_F(ResTables, AbsentKeysShowThemselves)
{
    // These keys have no entry, so Get hands back the key text unchanged.
    for (const char *key : {"Null", "Data", "NoSuchKey"})
        EXPECT_EQ(Get(key), QString::fromUtf8(key));
}

// Each key must have a non-empty text that differs from the key, which is how a stored entry is
// told apart from the echo of a missing one.
TEST_F(ResTables, NamedButUnquotedKeysHaveTexts)
{
    const char *keys[] = {"2300", "2305", "2306", "2307", "2308", "2319", "2320", "2321", "2336",
                          "2337", "2338", "2348", "2349", "2350", "2357", "2359", "2366", "2367",
                          "2370", "2371", "2372", "2377", "2378", "2379", "2383", "2387", "2401",
                          "2404", "2429", "2446", "2447", "2448", "2455", "2456", "2460", "2461",
                          "2462", "2470", "2472", "2473", "2476", "2477", "2478", "2479", "2701",
                          "2727", "300", "301", "305", "3901", "3902", "3904", "3905", "3907",
                          "6300", "6303", "6600", "dsNoStyle", "dsSavePreviewChanges", "dsCm", "dsInch",
                          "dsPix", "dsChars", "obDataPage", "dupDefault", "dupSimpl", "uCm", "vt1",
                          "hlpNotFound", "hlpBadFile", "hlpNoTopic", "hlpCaption"};
    for (const char *key : keys) {
        const QString text = Get(key);
        EXPECT_FALSE(text.isEmpty()) << key;
        EXPECT_NE(text, QString::fromUtf8(key)) << key;
    }
}

TEST_F(ResTables, DescriptionsForInspectorRows)
{
    const char *properties[] = {"Name", "Left", "Top", "Width", "Height", "Font", "Frame", "Fill",
                                "HAlign", "VAlign", "WordWrap", "Memo", "DisplayFormat", "Highlight",
                                "Stretched", "KeepAspectRatio", "Shape", "Curve", "ArrowEnd", "Diagonal",
                                "PaperSize", "Orientation", "LeftMargin", "PrintOnFirstPage", "DataSet",
                                "RowCount", "Condition", "Visible", "Restrictions", "OnBeforePrint"};
    for (const char *property : properties) {
        // Inspector descriptions are stored as "prop" plus the property name, for example
        // "propLeft" for Left; a missing one would come back equal to this key.
        const QString key = QStringLiteral("prop") + QLatin1String(property);
        EXPECT_NE(kvxResources().Get(key), key) << property;
    }
    // A key with a class suffix must hold its own text, not fall back to the plain "prop" key.
    EXPECT_NE(Get("propAutoSize.TkvxPictureView"), Get("propAutoSize"));
    EXPECT_NE(Get("propActive.TkvxHighlight"), Get("propActive"));
}

TEST_F(ResTables, TableFilesHaveTheDocumentedForm)
{
    // Counts how often each key occurs across the three files, with keys case-folded to match the
    // store's case-insensitive lookup.
    QHash<QString, int> seen;
    int repeats = 0;
    for (const char *name : {"kvxGeneral", "kvxProperties", "kvxDesigner"}) {
        const TkvxTableFile table = ReadTable(QLatin1String(name));
        EXPECT_EQ(table.root, QStringLiteral("Resources")) << name;
        EXPECT_EQ(table.codePage, QStringLiteral("936")) << name;
        EXPECT_FALSE(table.keys.isEmpty()) << name;
        for (const QString &key : table.keys) {
            // The first time a folded key is seen, the count goes from 0 to 1 and is not a repeat;
            // a key found in two files adds one to repeats.
            if (seen[key.toCaseFolded()]++ > 0)
                ++repeats;
        }
    }
    // Across the three files, exactly eight key occurrences repeat a key already seen.
    EXPECT_EQ(repeats, 8);
    // The store must hold one entry per distinct folded key, so repeated keys collapse into a
    // single entry rather than adding new ones.
    EXPECT_EQ(kvxResources().Count(), seen.size());
    // The store's CP field must hold the value 936 as a number, matching the CodePage attribute
    // read from the files.
    EXPECT_EQ(kvxResources().CP, 936);
    // Every key in the properties file must start with "prop", the same prefix
    // DescriptionsForInspectorRows builds its keys with.
    const TkvxTableFile properties = ReadTable(QStringLiteral("kvxProperties"));
    for (const QString &key : properties.keys)
        EXPECT_TRUE(key.startsWith(QLatin1String("prop"))) << key.toStdString();
}

TEST_F(ResTables, ScriptInterpreterGetsTheLocalizedTexts)
{
    // The texts are pushed to the script side first, so kvxScriptErrorText has the localized texts
    // when it is queried.
    kvxResources().UpdateFSResources();
    // Each script error name must give the same text as the store and must not fall back to the
    // name itself.
    for (const QString &name : kvxScriptErrorNames()) {
        EXPECT_EQ(kvxScriptErrorText(name), kvxResources().Get(name)) << name.toStdString();
        EXPECT_NE(kvxScriptErrorText(name), name) << name.toStdString();
    }
    EXPECT_EQ(kvxScriptErrorText(QStringLiteral("SLangNotFound")), QStringLiteral("找不到 '%s' 语言"));
}

TEST_F(ResTables, TablesAddInStartupOrderAndLaterTableWins)
{
    TkvxResources &res = kvxResources();
    // Clears the shared store so each table's own contribution can be seen on its own.
    res.Clear();
    kvxAddBuiltinStringTable(1);
    // Table 1 alone already gives this key its text.
    EXPECT_EQ(res.Get(QStringLiteral("mbError")), QStringLiteral("错误"));
    // The integer overload of Get also echoes the number as text when no table added it yet.
    EXPECT_EQ(res.Get(2422), QStringLiteral("2422"));
    kvxAddBuiltinStringTable(2);
    EXPECT_EQ(res.Get(2422), QStringLiteral("2422"));
    kvxAddBuiltinStringTable(3);
    // The key 2422 gets its text only once table 3 has been added.
    EXPECT_EQ(res.Get(2422), QStringLiteral("打开..."));
    const int count = res.Count();
    // Indexes 0 and 4 add no entries: the count stays as it was after tables 1 to 3.
    kvxAddBuiltinStringTable(0);
    kvxAddBuiltinStringTable(4);
    EXPECT_EQ(res.Count(), count);
}

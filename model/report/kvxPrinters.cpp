/*
 * Holds the one printer layer of the process and implements what all layers share. The default
 * layer takes its papers from the built-in table and offers the automatic tray alone. The paper
 * helpers build one list for the page editor and map names, numbers and positions through it. That
 * list holds the user-defined paper first, then each printer paper with a fresh positive code and
 * a fresh non-empty name. Each lookup rebuilds the list and so calls Papers again.
 */
#include "model/report/kvxPrinters.h"

#include "resources/kvxRes.h"

#include <QPageSize>
#include <QSet>

namespace {
// The layer lives in a function-local static, created with the default layer on first use;
// returning the owning pointer by reference lets kvxSetPrinterLayer replace it in place.
std::unique_ptr<TkvxPrinterLayer> &layer()
{
    static std::unique_ptr<TkvxPrinterLayer> l = std::make_unique<TkvxPrinterLayer>();
    return l;
}
}

TkvxPrinterLayer &kvxPrinters()
{
    // The reference stays valid only until the next kvxSetPrinterLayer, which destroys the layer
    // it replaces.
    return *layer();
}

void kvxSetPrinterLayer(std::unique_ptr<TkvxPrinterLayer> l)
{
    // Null installs a new default layer, so kvxPrinters always has a layer to return.
    layer() = l ? std::move(l) : std::make_unique<TkvxPrinterLayer>();
}

QList<TkvxPaperInfo> TkvxPrinterLayer::Papers() const
{
    QList<TkvxPaperInfo> papers;
    for (const TkvxPaperTableEntry &e : kvxPaperTable())
        papers.append(TkvxPaperInfo{e.Code, QPageSize::name(QPageSize::id(e.Code)), e.Width / 10.0, e.Height / 10.0});
    return papers;
}

QList<TkvxBinInfo> TkvxPrinterLayer::Bins() const
{
    // The default layer knows the automatic tray only.
    return {TkvxBinInfo{kvxAutoBin, kvxBinName(kvxAutoBin)}};
}

QString kvxBinName(int number)
{
    const QString key = QStringLiteral("pgBin%1").arg(number);
    const QString name = kvxResources().Get(key);
    // A resource lookup that returns its own key counts as no entry. If "pgBin7" has no text, the
    // pgBinN pattern is used with "7" filled in.
    return name == key ? kvxFormatText(kvxResources().Get(QStringLiteral("pgBinN")), {QString::number(number)}) : name;
}

QList<TkvxPaperInfo> TkvxPrinterLayer::paperList() const
{
    // The user-defined paper comes first, with zero size. Its code and name seed the seen sets, so
    // a printer paper with code 256 or the same name is dropped.
    QList<TkvxPaperInfo> list{
        TkvxPaperInfo{kvxCustomPaper, kvxResources().Get(QStringLiteral("pgCustomPaper")), 0, 0}};
    QSet<int> seen{kvxCustomPaper};
    QSet<QString> names{list.first().Name};
    for (const TkvxPaperInfo &paper : Papers()) {
        // A name shown twice could not be told apart in the list.
        if (paper.Code <= 0 || seen.contains(paper.Code) || paper.Name.isEmpty() || names.contains(paper.Name))
            continue;
        seen.insert(paper.Code);
        names.insert(paper.Name);
        list.append(paper);
    }
    return list;
}

QStringList TkvxPrinterLayer::PaperNames() const
{
    QStringList names;
    for (const TkvxPaperInfo &paper : paperList())
        names.append(paper.Name);
    return names;
}

int TkvxPrinterLayer::PaperIndex(int number) const
{
    // Positions match PaperNames, since both come from paperList; the user-defined paper is always
    // at 0.
    const QList<TkvxPaperInfo> list = paperList();
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).Code == number)
            return i;
    return -1;
}

int TkvxPrinterLayer::PaperNumber(const QString &name) const
{
    // Names must match exactly, case included.
    for (const TkvxPaperInfo &paper : paperList())
        if (paper.Name == name)
            return paper.Code;
    return -1;
}

QStringList TkvxPrinterLayer::BinNames() const
{
    QStringList names;
    for (const TkvxBinInfo &bin : Bins())
        names.append(bin.Name);
    return names;
}

int TkvxPrinterLayer::BinIndex(int number) const
{
    // Bin lookups follow the paper ones but read Bins directly, with no user-defined entry and no
    // removal of duplicates.
    const QList<TkvxBinInfo> bins = Bins();
    for (int i = 0; i < bins.size(); ++i)
        if (bins.at(i).Number == number)
            return i;
    return -1;
}

int TkvxPrinterLayer::BinNumber(const QString &name) const
{
    for (const TkvxBinInfo &bin : Bins())
        if (bin.Name == name)
            return bin.Number;
    return -1;
}

TkvxPaperInfo TkvxPrinterLayer::PaperDimensions(int number, TkvxPrinterOrientation orientation, double typedWidth,
                                                double typedHeight) const
{
    // The user-defined paper skips the search. A found paper in landscape has its width and height
    // swapped: 210 by 297 becomes 297 by 210.
    if (number != kvxCustomPaper)
        for (const TkvxPaperInfo &paper : paperList())
            if (paper.Code == number) {
                TkvxPaperInfo turned = paper;
                if (orientation == poLandscape)
                    std::swap(turned.Width, turned.Height);
                return turned;
            }
    // Reached for the user-defined paper and for a code not in the list; the typed size comes back
    // unturned, under the user-defined code and name.
    return TkvxPaperInfo{kvxCustomPaper, kvxResources().Get(QStringLiteral("pgCustomPaper")), typedWidth, typedHeight};
}

const QList<TkvxPaperTableEntry> &kvxPaperTable()
{
    // Built once on first call. Codes rise but with gaps, so lookups search instead of indexing.
    static const QList<TkvxPaperTableEntry> table = {
        {1, 2159, 2794}, {2, 2159, 2794}, {3, 2794, 4318}, {4, 4318, 2794}, {5, 2159, 3556},
        {6, 1397, 2159}, {7, 1842, 2667}, {8, 2970, 4200}, {9, 2100, 2970}, {10, 2100, 2970},
        {11, 1480, 2100}, {12, 2500, 3540}, {13, 1820, 2570}, {14, 2159, 3302}, {15, 2150, 2750},
        {16, 2540, 3556}, {17, 2794, 4318}, {18, 2159, 2794}, {19, 984, 2254}, {20, 1048, 2413},
        {21, 1143, 2635}, {22, 1207, 2794}, {23, 1270, 2921}, {24, 4318, 5588}, {25, 5588, 8636},
        {26, 8636, 11176}, {27, 1100, 2200}, {28, 1620, 2290}, {29, 3240, 4580}, {30, 2290, 3240},
        {31, 1140, 1620}, {32, 1140, 2290}, {33, 2500, 3530}, {34, 1760, 2500}, {35, 1760, 1250},
        {36, 1100, 2300}, {37, 984, 1905}, {38, 920, 1651}, {39, 3778, 2794}, {40, 2159, 3048},
        {41, 2159, 3302}, {42, 2500, 3530}, {43, 1000, 1480}, {44, 2286, 2794}, {45, 2540, 2794},
        {46, 3810, 2794}, {47, 2200, 2200}, {50, 2355, 3048}, {51, 2355, 3810}, {52, 2969, 4572},
        {53, 2354, 3223}, {54, 2101, 2794}, {55, 2100, 2970}, {56, 2355, 3048}, {57, 2270, 3560},
        {58, 3050, 4870}, {59, 2159, 3223}, {60, 2100, 3300}, {61, 1480, 2100}, {62, 1820, 2570},
        {63, 3220, 4450}, {64, 1740, 2350}, {65, 2010, 2760}, {66, 4200, 5940}, {67, 2970, 4200},
        {68, 3220, 4450},
    };
    return table;
}

const TkvxPaperTableEntry *kvxFindPaper(int code)
{
    // Linear search; null when the code is not in the table.
    for (const TkvxPaperTableEntry &e : kvxPaperTable())
        if (e.Code == code)
            return &e;
    return nullptr;
}

/*
 * Adapts the Qt printer information to TkvxPrinterLayer. The current printer is held by name, and
 * its default paper, orientation, paper list and trays come from QPrinterInfo. The base class
 * answers are used when there is no printer or it reports nothing. Two free functions convert
 * between QPageSize and paper codes, and kvxInstallQtPrinterLayer makes this layer the active one.
 */
#include "app/kvxQtPrinters.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
// The code given to any size that has no Windows paper id.
constexpr int customPaper = 256;
}

TkvxPaperInfo kvxPaperOfPageSize(const QPageSize &size)
{
    const int code = size.windowsId();
    const QSizeF mm = size.size(QPageSize::Millimeter);
    // A size with a Windows id keeps it as the code; any other size gets customPaper, with its
    // millimetre width and height.
    return TkvxPaperInfo{code > 0 ? code : customPaper, size.name(), mm.width(), mm.height()};
}

QPageSize kvxPageSizeOfPaper(int code)
{
    // Codes outside 1 to 255, and codes Qt does not know, give an invalid QPageSize.
    if (code <= 0 || code >= customPaper)
        return QPageSize();
    const QPageSize::PageSizeId id = QPageSize::id(code);
    return id == QPageSize::Custom ? QPageSize() : QPageSize(id);
}

// Starts with the system default printer, which is an empty name when there is none.
TkvxQtPrinterLayer::TkvxQtPrinterLayer() : m_current(QPrinterInfo::defaultPrinterName()) {}

QStringList TkvxQtPrinterLayer::Printers() const
{
    return QPrinterInfo::availablePrinterNames();
}

bool TkvxQtPrinterLayer::SetCurrentPrinter(const QString &name)
{
    // Only names currently listed are accepted; on failure the current printer is left unchanged.
    if (name.isEmpty() || !Printers().contains(name))
        return false;
    m_current = name;
    return true;
}

QPrinterInfo TkvxQtPrinterLayer::currentInfo() const
{
    return m_current.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(m_current);
}

TkvxPaperInfo TkvxQtPrinterLayer::DefaultPaper() const
{
    const QPrinterInfo info = currentInfo();
    const QPageSize size = info.isNull() ? QPageSize() : info.defaultPageSize();
    // With no printer, or no valid default size, the base class's default paper is used.
    return size.isValid() ? kvxPaperOfPageSize(size) : TkvxPrinterLayer::DefaultPaper();
}

TkvxPrinterOrientation TkvxQtPrinterLayer::DefaultOrientation() const
{
    const QPrinterInfo info = currentInfo();
    if (info.isNull())
        return TkvxPrinterLayer::DefaultOrientation();
    const QPrinter printer(info);
    return printer.pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
}

QList<TkvxPaperInfo> TkvxQtPrinterLayer::Papers() const
{
    QList<TkvxPaperInfo> papers;
    const QPrinterInfo info = currentInfo();
    if (!info.isNull())
        for (const QPageSize &size : info.supportedPageSizes())
            papers.append(kvxPaperOfPageSize(size));
    if (!papers.isEmpty())
        return papers;
    // The fallback list comes from the base class, with each name replaced by Qt's name for its
    // code.
    papers = TkvxPrinterLayer::Papers();
    for (TkvxPaperInfo &paper : papers)
        paper.Name = kvxPageSizeOfPaper(paper.Code).name();
    return papers;
}

void kvxInstallQtPrinterLayer()
{
    kvxSetPrinterLayer(std::make_unique<TkvxQtPrinterLayer>());
}

QList<TkvxBinInfo> TkvxQtPrinterLayer::Bins() const
{
    QList<TkvxBinInfo> bins = TkvxPrinterLayer::Bins();
#ifdef Q_OS_WIN
    // Only there does the toolkit list a printer's trays.
    const QPrinterInfo info = currentInfo();
    if (info.isNull())
        return bins;
    const QPrinter printer(info);
    // The tray numbering counts from 1 where the toolkit's sources count from 0.
    for (const QPrinter::PaperSource source : printer.supportedPaperSources()) {
        // Qt's source 0 becomes tray 1, and so on.
        const int number = int(source) + 1;
        bool known = false;
        for (const TkvxBinInfo &bin : bins)
            known = known || bin.Number == number;
        // Trays already in the base list, and sources from CustomSource up, are not added.
        if (!known && source < QPrinter::CustomSource)
            bins.append(TkvxBinInfo{number, kvxBinName(number)});
    }
#endif
    return bins;
}

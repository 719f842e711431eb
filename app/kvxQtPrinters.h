#pragma once

#include "model/report/kvxPrinters.h"

#include <QPageSize>

class QPrinterInfo;

// The printer layer on the platform's print support: the installed printers,
// the current one (at first the system's default printer) and its papers.
class TkvxQtPrinterLayer : public TkvxPrinterLayer
{
public:
    TkvxQtPrinterLayer();

    QStringList Printers() const override;
    QString CurrentPrinter() const override { return m_current; }
    bool SetCurrentPrinter(const QString &name) override;
    TkvxPaperInfo DefaultPaper() const override;
    TkvxPrinterOrientation DefaultOrientation() const override;
    // The current printer's papers; the built-in table, named, without a printer.
    QList<TkvxPaperInfo> Papers() const override;
    // The trays the current printer reports where the platform lists them,
    // always with the automatic one.
    QList<TkvxBinInfo> Bins() const override;

private:
    QPrinterInfo currentInfo() const;

    QString m_current;
};

// Code, name and size in millimetres of a page size; a size the paper
// numbering does not know is custom (256).
TkvxPaperInfo kvxPaperOfPageSize(const QPageSize &size);
// The page size a paper code stands for; invalid when it stands for none.
QPageSize kvxPageSizeOfPaper(int code);

// Makes the model ask the platform's printers.
void kvxInstallQtPrinterLayer();

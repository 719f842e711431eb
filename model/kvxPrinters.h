#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

enum TkvxPrinterOrientation { poPortrait, poLandscape };

struct TkvxPaperInfo {
    int Code = 9;
    QString Name;
    double Width = 210;    // mm, portrait
    double Height = 297;
};

// What the model asks of the printer layer. The program installs one built on
// the platform's print support; without it there is no printer and the
// default paper is A4 portrait.
class TkvxPrinterLayer
{
public:
    virtual ~TkvxPrinterLayer() = default;
    virtual QStringList Printers() const { return {}; }
    virtual QString CurrentPrinter() const { return QString(); }
    // False when no installed printer has that name.
    virtual bool SetCurrentPrinter(const QString &name) { return false; }
    virtual TkvxPaperInfo DefaultPaper() const { return TkvxPaperInfo{9, QString(), 210, 297}; }
    virtual TkvxPrinterOrientation DefaultOrientation() const { return poPortrait; }
    // Papers of the current printer; the built-in table without one.
    virtual QList<TkvxPaperInfo> Papers() const;
    virtual QStringList Bins() const { return {}; }
};

// Installed once at start-up; used from the user-interface thread only (the
// layer is not locked).
TkvxPrinterLayer &kvxPrinters();
void kvxSetPrinterLayer(std::unique_ptr<TkvxPrinterLayer> layer);

// The built-in paper table: code, width and height in tenths of a millimetre.
struct TkvxPaperTableEntry {
    int Code;
    int Width;
    int Height;
};
const QList<TkvxPaperTableEntry> &kvxPaperTable();
const TkvxPaperTableEntry *kvxFindPaper(int code);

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

// A paper tray: its number (7 is the automatic choice) and its name.
struct TkvxBinInfo {
    int Number = 7;
    QString Name;
};

// The paper whose dimensions the user types.
constexpr int kvxCustomPaper = 256;
constexpr int kvxAutoBin = 7;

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
    // Trays of the current printer; the automatic tray alone without one.
    virtual QList<TkvxBinInfo> Bins() const;

    // The paper list a page editor offers: the user-defined paper first, then
    // the printer's papers, each number once.
    QStringList PaperNames() const;
    // Position of a paper number in PaperNames; -1 when the printer lacks it.
    int PaperIndex(int number) const;
    // Number of a paper name; -1 for a name not in the list.
    int PaperNumber(const QString &name) const;
    QStringList BinNames() const;
    int BinIndex(int number) const;
    int BinNumber(const QString &name) const;
    // Width and height in millimetres of a paper turned to the orientation;
    // the user-defined paper, and a number the printer lacks, keep the typed
    // dimensions as they are.
    TkvxPaperInfo PaperDimensions(int number, TkvxPrinterOrientation orientation, double typedWidth,
                                  double typedHeight) const;

private:
    QList<TkvxPaperInfo> paperList() const;
};

// Name of a tray number in the user's language.
QString kvxBinName(int number);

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

#pragma once

// A small report for the undo and clipboard tests: one report page with a
// master data band holding two text objects, and a picture object on it.

#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxMemoView.h"
#include "model/objects/kvxPicture.h"
#include "model/objects/kvxPictureView.h"
#include "model/tree/kvxRegistration.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

#include "model/files/kvxStreamBytes.h"

#include <QBuffer>
#include <QImage>

inline QByteArray pngBytes(QRgb color, int size = 4)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QByteArray templateText(TkvxReport &report)
{
    return kvxSaveToBytes(&report);
}

struct UndoTestReport {
    UndoTestReport()
    {
        kvxRegisterReportClasses();
        // As the designer has it: a report read back gets a data page.
        report.CheckDataPage();
        page = new TkvxReportPage(&report);
        page->SetName(QStringLiteral("Page1"));
        band = new TkvxMasterData(page);
        band->SetName(QStringLiteral("MasterData1"));
        band->SetTop(40);
        band->SetHeight(100);
        band->SetWidth(700);
        memo = new TkvxMemoView(band);
        memo->SetName(QStringLiteral("Memo1"));
        memo->SetBounds(10, 5, 100, 20);
        memo->SetText(QStringLiteral("one"));
        second = new TkvxMemoView(band);
        second->SetName(QStringLiteral("Memo2"));
        second->SetBounds(200, 5, 100, 20);
        second->SetText(QStringLiteral("two"));
        picture = new TkvxPictureView(band);
        picture->SetName(QStringLiteral("Picture1"));
        picture->SetBounds(400, 5, 40, 40);
        picture->Picture()->SetGraphic(gkPNG, pngBytes(qRgb(255, 0, 0)));
    }
    TkvxReport report;
    TkvxReportPage *page = nullptr;
    TkvxMasterData *band = nullptr;
    TkvxMemoView *memo = nullptr;
    TkvxMemoView *second = nullptr;
    TkvxPictureView *picture = nullptr;
};

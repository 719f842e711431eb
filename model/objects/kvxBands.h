/*
 * Declares the band kinds other than the data bands as thin subclasses that take over TkvxBand's
 * constructor. Most add only flags or texts with accessors; the engine reads them and the
 * descriptions in kvxBands.cpp publish them. Each member's initial value matches the default its
 * description gives, where one is given. TkvxNullBand is the one kind here that overrides
 * IsNullBand, and it is not part of the numbered kind list.
 */
#pragma once

#include "model/objects/kvxBand.h"

#include <QList>
#include <QVariant>

// The band kinds other than the data bands (kvxDataBand.h). Each publishes
// the band properties that apply to it.

class TkvxReportTitle : public TkvxBand
{
    KVX_CLASS
public:
    using TkvxBand::TkvxBand;
};

class TkvxReportSummary : public TkvxBand
{
    KVX_CLASS
public:
    using TkvxBand::TkvxBand;
};

class TkvxPageHeader : public TkvxBand
{
    KVX_CLASS
public:
    using TkvxBand::TkvxBand;
    bool PrintOnFirstPage() const { return m_printOnFirstPage; }
    void SetPrintOnFirstPage(bool v) { m_printOnFirstPage = v; }

private:
    // Equal to the default given in this kind's description.
    bool m_printOnFirstPage = true;
};

class TkvxPageFooter : public TkvxBand
{
    KVX_CLASS
public:
    using TkvxBand::TkvxBand;
    bool PrintOnFirstPage() const { return m_printOnFirstPage; }
    void SetPrintOnFirstPage(bool v) { m_printOnFirstPage = v; }
    bool PrintOnLastPage() const { return m_printOnLastPage; }
    void SetPrintOnLastPage(bool v) { m_printOnLastPage = v; }

private:
    // Both page flags start true, as in the description.
    bool m_printOnFirstPage = true;
    bool m_printOnLastPage = true;
};

class TkvxHeader : public TkvxBand
{
    KVX_CLASS
public:
    using TkvxBand::TkvxBand;
    bool ReprintOnNewPage() const { return m_reprintOnNewPage; }
    void SetReprintOnNewPage(bool v) { m_reprintOnNewPage = v; }

private:
    bool m_reprintOnNewPage = false;
};

class TkvxFooter : public TkvxBand
{
    KVX_CLASS
public:
    using TkvxBand::TkvxBand;
};

// Starts a group whenever its condition changes value.
class TkvxGroupHeader : public TkvxBand
{
    KVX_CLASS
public:
    using TkvxBand::TkvxBand;
    // Stored as text; the group restarts when its value changes, and LastValue holds the value of
    // the group being printed.
    QString Condition() const { return m_condition; }
    void SetCondition(const QString &v) { m_condition = v; }
    // Published as a Hidden property.
    QString DrillName() const { return m_drillName; }
    void SetDrillName(const QString &v) { m_drillName = v; }
    bool DrillDown() const { return m_drillDown; }
    void SetDrillDown(bool v) { m_drillDown = v; }
    bool ExpandDrillDown() const { return m_expandDrillDown; }
    void SetExpandDrillDown(bool v) { m_expandDrillDown = v; }
    bool ShowFooterIfDrillDown() const { return m_showFooterIfDrillDown; }
    void SetShowFooterIfDrillDown(bool v) { m_showFooterIfDrillDown = v; }
    bool ShowChildIfDrillDown() const { return m_showChildIfDrillDown; }
    void SetShowChildIfDrillDown(bool v) { m_showChildIfDrillDown = v; }
    bool KeepTogether() const { return m_keepTogether; }
    void SetKeepTogether(bool v) { m_keepTogether = v; }
    bool ReprintOnNewPage() const { return m_reprintOnNewPage; }
    void SetReprintOnNewPage(bool v) { m_reprintOnNewPage = v; }
    bool ResetPageNumbers() const { return m_resetPageNumbers; }
    void SetResetPageNumbers(bool v) { m_resetPageNumbers = v; }

    // Engine state: the condition's value of the group being printed.
    QVariant LastValue;

private:
    QString m_condition;
    QString m_drillName;
    bool m_drillDown = false;
    bool m_expandDrillDown = false;
    bool m_showFooterIfDrillDown = false;
    bool m_showChildIfDrillDown = false;
    bool m_keepTogether = false;
    bool m_reprintOnNewPage = false;
    bool m_resetPageNumbers = false;
};

class TkvxGroupFooter : public TkvxBand
{
    KVX_CLASS
public:
    using TkvxBand::TkvxBand;
    bool HideIfSingleDataRecord() const { return m_hideIfSingleDataRecord; }
    void SetHideIfSingleDataRecord(bool v) { m_hideIfSingleDataRecord = v; }

private:
    bool m_hideIfSingleDataRecord = false;
};

// A band printed after the band whose Child it is.
class TkvxChild : public TkvxBand
{
    KVX_CLASS
public:
    using TkvxBand::TkvxBand;
    // Its description gives no default, so this 0 and rmCount below are only the starting values.
    int ToNRows() const { return m_toNRows; }
    void SetToNRows(int v) { m_toNRows = v; }
    TkvxToNRowsMode ToNRowsMode() const { return m_toNRowsMode; }
    void SetToNRowsMode(TkvxToNRowsMode v) { m_toNRowsMode = v; }

private:
    int m_toNRows = 0;
    // The meaning of the count depends on this mode: rmCount, rmAddToCount or rmTillPageEnds.
    TkvxToNRowsMode m_toNRowsMode = rmCount;
};

class TkvxColumnHeader : public TkvxBand
{
    KVX_CLASS
public:
    using TkvxBand::TkvxBand;
};

class TkvxColumnFooter : public TkvxBand
{
    KVX_CLASS
public:
    using TkvxBand::TkvxBand;
};

class TkvxOverlay : public TkvxBand
{
    KVX_CLASS
public:
    using TkvxBand::TkvxBand;
    bool PrintOnTop() const { return m_printOnTop; }
    void SetPrintOnTop(bool v) { m_printOnTop = v; }

private:
    bool m_printOnTop = false;
};

// The engine's temporary band around objects lying directly on a page.
class TkvxNullBand : public TkvxBand
{
    KVX_CLASS
public:
    using TkvxBand::TkvxBand;
    // The only kind in this header that answers true.
    bool IsNullBand() const override { return true; }
};

// The band kinds by their numbers (report title 0 ... overlay 17).
const QList<const TkvxClassInfo *> &kvxBandKinds();

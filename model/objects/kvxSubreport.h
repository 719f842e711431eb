#pragma once

#include "model/objects/kvxView.h"

class TkvxReportPage;

// Shows another report page inside a band.
class TkvxSubreport : public TkvxView
{
    KVX_CLASS
public:
    explicit TkvxSubreport(TkvxComponent *owner = nullptr);
    ~TkvxSubreport() override;

    TkvxReportPage *Page() const { return m_page; }
    // Also records this object as the page's subreport.
    void SetPage(TkvxReportPage *page);
    bool PrintOnParent() const { return m_printOnParent; }
    void SetPrintOnParent(bool v) { m_printOnParent = v; }

    QString GetDescription() const override;

protected:
    void Notification(TkvxComponent *component) override;

private:
    TkvxReportPage *m_page = nullptr;
    bool m_printOnParent = false;
};

/*
 * Links a subreport item to a report page in both directions. The page records this object as its
 * subreport, and this object asks to be told when the page is freed. SetPage keeps both sides in
 * step, Notification drops the pointer when the page goes away, and the destructor undoes the
 * link.
 */
#include "model/objects/kvxSubreport.h"

#include "resources/kvxRes.h"
#include "model/report/kvxReportPage.h"

const TkvxClassInfo *TkvxSubreport::StaticClassInfo()
{
    using T = TkvxSubreport;
    using P = TkvxProps<T>;
    static const TkvxClassInfo info(QStringLiteral("TkvxSubreport"), TkvxView::StaticClassInfo(), {
        P::Ref("Page", &T::Page, &T::SetPage).Hidden(),
        P::Prop("PrintOnParent", &T::PrintOnParent, &T::SetPrintOnParent, false),
    }, 0, kvxCreator<TkvxSubreport>());
    return &info;
}

TkvxSubreport::TkvxSubreport(TkvxComponent *owner) : TkvxView(owner)
{
    // A subreport gets a full frame, Tahoma at size 8 and a silver colour, and it is left out of
    // preview visibility.
    m_componentStyle.Exclude(csPreviewVisible);
    Frame()->SetTyp({ftLeft, ftRight, ftTop, ftBottom});
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetSize(8);
    SetColor(clSilver);
}

TkvxSubreport::~TkvxSubreport()
{
    // Undoes both sides of the link, so the page does not keep naming a destroyed subreport.
    SetPage(nullptr);
}

void TkvxSubreport::SetPage(TkvxReportPage *page)
{
    if (page != m_page) {
        // The page given up no longer names this object as its subreport.
        if (m_page) {
            // The old page is checked before it is cleared, so a page that has since taken another
            // subreport keeps it.
            m_page->RemoveFreeNotification(this);
            if (m_page->SubReport() == this)
                m_page->SetSubReport(nullptr);
        }
        m_page = page;
        if (page)
            page->FreeNotification(this);
    }
    // This runs even when the page is unchanged, so setting the same page again reasserts the
    // page's link to this object.
    if (page)
        page->SetSubReport(this);
}

void TkvxSubreport::Notification(TkvxComponent *component)
{
    TkvxView::Notification(component);
    // The page is being freed, so only the pointer is dropped and the page is not touched.
    if (component == m_page)
        m_page = nullptr;
}

QString TkvxSubreport::GetDescription() const
{
    return kvxResources().Get(QStringLiteral("obSubRep"));
}

#pragma once

class TkvxReportPage;

// What a page needs before it is shown as the designer shows it, and again
// after each change, never inside a paint: its objects marked as designing,
// its bands given their caption height and placed (horizontal bands at the
// page's left edge, vertical ones at its top; the page's alignment then gives
// their widths and heights and aligns their children), and straight lines
// turned by the direction rule.
void kvxPrepareDesignView(TkvxReportPage *page, double bandCaptionHeight);

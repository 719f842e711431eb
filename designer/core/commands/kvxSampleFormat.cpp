/*
 * Keeps one text object of its own as the format painter's sample and copies a look between it and
 * real text objects in either direction. Reset replaces the sample with a fresh object seeded from
 * the designer settings when they exist. SetAsSample and ApplySample both go through copyLook and
 * then carry the parent-font flag over. In both directions the font is copied only when the real
 * object is not on a dot-matrix page.
 */
#include "designer/core/commands/kvxSampleFormat.h"

#include "designer/core/document/kvxDesignerSettings.h"
#include "designer/core/commands/kvxDotMatrix.h"
#include "model/objects/kvxMemoView.h"

namespace {

// The font of a text on a dot-matrix page is the printer's and is neither
// taken nor given.
void copyLook(const TkvxCustomMemoView &from, TkvxCustomMemoView &to, bool withFont)
{
    to.SetFill(from.Fill());
    if (withFont)
        to.SetFont(from.Font());
    to.SetFrame(from.Frame());
    to.SetHAlign(from.HAlign());
    to.SetVAlign(from.VAlign());
    to.SetRTLReading(from.RTLReading());
}

} // namespace

TkvxSampleFormat::TkvxSampleFormat()
{
    // The sample exists from construction on, so Sample() and the copy methods can dereference
    // m_sample without a check.
    Reset();
}

TkvxSampleFormat::~TkvxSampleFormat() = default;

void TkvxSampleFormat::Reset()
{
    // Assigning the new object destroys the previous sample and whatever look it held.
    m_sample = std::make_unique<TkvxMemoView>();
    if (const TkvxDesigner *settings = kvxDesignerComp()) {
        m_sample->SetFont(&settings->DefaultFont());
        m_sample->SetRTLReading(settings->RTLLanguage());
        m_sample->SetParentFont(settings->MemoParentFont());
    }
}

void TkvxSampleFormat::SetAsSample(TkvxCustomMemoView *memo)
{
    if (!memo)
        return;
    copyLook(*memo, *m_sample, !kvxIsDotMatrixObject(memo));
    memo->SetParentFont(m_sample->ParentFont());
}

void TkvxSampleFormat::ApplySample(TkvxCustomMemoView *memo) const
{
    if (!memo)
        return;
    copyLook(*m_sample, *memo, !kvxIsDotMatrixObject(memo));
    // Set after copyLook, so the sample's parent-font choice has the last word over whatever
    // SetFont did to the object.
    memo->SetParentFont(m_sample->ParentFont());
}

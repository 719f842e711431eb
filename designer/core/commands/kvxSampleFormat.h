#pragma once

#include <memory>

class TkvxCustomMemoView;
class TkvxMemoView;

// The format painter's sample: the look of the text object formatted last,
// which every text object the designer inserts takes, so that a new text box
// looks like the last one formatted. The look is the fill with its kind, the
// font (left alone for text on a dot-matrix page, whose font is the
// printer's), the frame, both alignments, the reading order and whether the
// font follows the parent.
class TkvxSampleFormat
{
public:
    TkvxSampleFormat();
    ~TkvxSampleFormat();
    TkvxSampleFormat(const TkvxSampleFormat &) = delete;
    TkvxSampleFormat &operator=(const TkvxSampleFormat &) = delete;

    // Back to a plain text object with the designer settings' default font,
    // reading order and parent-font choice (the object's own defaults
    // without settings).
    void Reset();
    // The object's look becomes the sample; the object's font then follows
    // its parent as the sample's does (taking a font makes a sample stop
    // following, so a formatted object keeps the font it was given).
    void SetAsSample(TkvxCustomMemoView *memo);
    // Gives the object the sample's look.
    void ApplySample(TkvxCustomMemoView *memo) const;
    const TkvxMemoView &Sample() const { return *m_sample; }

private:
    std::unique_ptr<TkvxMemoView> m_sample;
};

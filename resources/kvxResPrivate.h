#pragma once

#include "resources/kvxRes.h"

#include <QColor>
#include <QHash>

// Olive, the colour the strips are drawn on and the buttons treat as transparent.
inline const QColor kvxOlive(0x80, 0x80, 0x00);

// A key that hashes and compares without regard to case and without making
// a folded copy, so that a lookup allocates nothing.
struct TkvxResKey
{
    QString text;
};

inline bool operator==(const TkvxResKey &a, const TkvxResKey &b)
{
    return a.text.compare(b.text, Qt::CaseInsensitive) == 0;
}

inline size_t qHash(const TkvxResKey &key, size_t seed = 0)
{
    size_t h = seed;
    const QChar *p = key.text.constData();
    const QChar *end = p + key.text.size();
    while (p < end) {
        char32_t c = p->unicode();
        if (p->isHighSurrogate() && p + 1 < end && p[1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(p[0], p[1]);
            ++p;
        }
        ++p;
        h = h * 31 + QChar::toCaseFolded(c);
    }
    return h;
}

struct TkvxResources::Private
{
    QHash<TkvxResKey, int> index;   // key -> position in values
    QStringList values;
    HelpViewer helpViewer;

    TkvxImageList main{16, 16};
    TkvxImageList disabled{16, 16};
    TkvxImageList preview{16, 16};
    TkvxImageList objects{16, 16};
    TkvxImageList wizard{32, 32};
    bool mainLoaded = false;
    bool previewLoaded = false;
    bool objectsLoaded = false;
    bool wizardLoaded = false;
};

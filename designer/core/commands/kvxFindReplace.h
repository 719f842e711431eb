#pragma once

#include <QList>
#include <QString>

#include <functional>

class TkvxComponent;

// What the designer remembers between Find, Replace and Find Next.
struct TkvxSearchState {
    QString Text;
    QString ReplaceText;
    bool CaseSensitive = false;
    bool Replace = false;   // the last dialog was Replace
    int Index = 0;          // where in the objects the next search starts
};

// The answer to "replace in this object?".
enum class TkvxReplaceAnswer { Yes, No, Cancel, YesToAll };

struct TkvxSearchRun {
    bool Found = false;      // at least one object held the text
    bool Modified = false;   // at least one text was changed
};

// The position of the first text object from `from` on whose text holds
// `text`, or -1. An empty text is found nowhere.
int kvxFindText(const QList<TkvxComponent *> &objects, int from, const QString &text, bool caseSensitive);

// Replaces every occurrence in the object's text; answers whether the text
// changed. Objects that may not be modified keep their text.
bool kvxReplaceText(TkvxComponent *object, const QString &text, const QString &replacement, bool caseSensitive);

// One search: from state.Index to the end, the next object holding the text
// is shown (`found`) and, for Replace, changed when `confirm` agrees. Once
// Yes to all is answered the search goes on through the following objects
// without asking. It does not wrap around. The caller records one change for
// the whole run when Modified is set.
TkvxSearchRun kvxSearchObjects(const QList<TkvxComponent *> &objects, TkvxSearchState &state,
                               const std::function<void(TkvxComponent *)> &found,
                               const std::function<TkvxReplaceAnswer(TkvxComponent *)> &confirm);

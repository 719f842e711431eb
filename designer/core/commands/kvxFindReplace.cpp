/*
 * Finds and replaces text in memo objects for Find, Replace and Find Next. kvxSearchObjects drives
 * the loop: kvxFindText locates the next memo from state.Index, the found callback shows it, and
 * for Replace the confirm callback decides whether kvxReplaceText changes it. state.Index moves
 * past each hit, so repeated calls walk forward through the list and stop at its end.
 */
#include "designer/core/commands/kvxFindReplace.h"

#include "model/objects/kvxMemoView.h"

namespace {

Qt::CaseSensitivity sensitivity(bool caseSensitive)
{
    return caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

} // namespace

int kvxFindText(const QList<TkvxComponent *> &objects, int from, const QString &text, bool caseSensitive)
{
    if (text.isEmpty())
        return -1;
    // A negative start is clamped to 0, and objects that are not memo views are skipped.
    for (int i = qMax(from, 0); i < objects.size(); ++i) {
        const auto *memo = kvxCast<TkvxCustomMemoView>(objects[i]);
        if (memo && memo->Text().contains(text, sensitivity(caseSensitive)))
            return i;
    }
    return -1;
}

bool kvxReplaceText(TkvxComponent *object, const QString &text, const QString &replacement, bool caseSensitive)
{
    auto *memo = kvxCast<TkvxCustomMemoView>(object);
    // An empty search text would match everywhere, so it replaces nothing.
    if (!memo || text.isEmpty() || memo->Restrictions().Contains(rfDontModify))
        return false;
    const QString before = memo->Text();
    QString after = before;
    after.replace(text, replacement, sensitivity(caseSensitive));
    // A replacement equal to what it replaces leaves the text as it was; nothing is then set or
    // reported.
    if (after == before)
        return false;
    memo->SetText(after);
    return true;
}

TkvxSearchRun kvxSearchObjects(const QList<TkvxComponent *> &objects, TkvxSearchState &state,
                               const std::function<void(TkvxComponent *)> &found,
                               const std::function<TkvxReplaceAnswer(TkvxComponent *)> &confirm)
{
    TkvxSearchRun run;
    bool yesToAll = false;
    for (;;) {
        const int at = kvxFindText(objects, state.Index, state.Text, state.CaseSensitive);
        if (at < 0)
            break;
        run.Found = true;
        // The index moves past the hit before anything else, so the next call starts after this
        // object even when the user cancels.
        state.Index = at + 1;
        TkvxComponent *object = objects[at];
        if (found)
            found(object);
        if (state.Replace) {
            bool confirmed = yesToAll;
            if (!confirmed) {
                // Without a confirm callback the answer is No. Cancel, like No, leaves the text
                // alone and ends the run below; only YesToAll keeps the loop going and skips later
                // questions.
                const TkvxReplaceAnswer answer = confirm ? confirm(object) : TkvxReplaceAnswer::No;
                yesToAll = answer == TkvxReplaceAnswer::YesToAll;
                confirmed = yesToAll || answer == TkvxReplaceAnswer::Yes;
            }
            if (confirmed && kvxReplaceText(object, state.Text, state.ReplaceText, state.CaseSensitive))
                run.Modified = true;
        }
        // Without Yes to all, each call handles one object. For example, after YesToAll at object
        // 2, objects 5 and 7 holding the text are replaced in the same run.
        if (!yesToAll)
            break;
    }
    return run;
}

/*
 * Hands out the program's own cursors by number or by resource name. Each PNG is loaded once from
 * the Qt resources, given the hot spot listed in kCursors, and kept in a process-wide cache. A
 * number or name not in kCursors, or a picture that fails to load, yields the standard arrow.
 */
#include "resources/kvxCursors.h"

#include <QCoreApplication>
#include <QHash>
#include <QPixmap>

namespace {

struct TkvxCursorResource
{
    int number;
    const char *name;
    int hotX;
    int hotY;
};

// Hot spots sit where each picture points: the finger tip, the lens centre,
// the arrow tip and the pencil tip.
constexpr TkvxCursorResource kCursors[] = {
    {crHand, "kvxHAND", 8, 1},
    {crZoom, "kvxZOOM", 6, 6},
    {crFormat, "kvxFORMAT", 0, 0},
    {crPencil, "kvxPENCIL", 0, 15},
};

QHash<int, QCursor> &Cache()
{
    static QHash<int, QCursor> cursors;
    return cursors;
}

void ClearCache()
{
    Cache().clear();
}

const TkvxCursorResource *FindByNumber(int number)
{
    for (const TkvxCursorResource &c : kCursors) {
        if (c.number == number)
            return &c;
    }
    return nullptr;
}

}

void kvxLoadCursors()
{
    for (const TkvxCursorResource &c : kCursors)
        kvxCursor(c.number);
}

QCursor kvxCursor(int number)
{
    const auto cached = Cache().constFind(number);
    if (cached != Cache().constEnd())
        return *cached;
    const TkvxCursorResource *resource = FindByNumber(number);
    // Unknown numbers and failed loads return the arrow without caching it, so a failed picture is
    // tried again on the next call.
    if (!resource)
        return QCursor(Qt::ArrowCursor);
    const QPixmap pixmap(QStringLiteral(":/kvx/cursors/%1.png").arg(QLatin1String(resource->name)));
    if (pixmap.isNull())
        return QCursor(Qt::ArrowCursor);
    const QCursor cursor(pixmap, resource->hotX, resource->hotY);
    // pixmaps must go before the application object does
    if (Cache().isEmpty())
        qAddPostRoutine(ClearCache);
    Cache().insert(number, cursor);
    return cursor;
}

QCursor kvxCursor(const QString &resourceName)
{
    for (const TkvxCursorResource &c : kCursors) {
        // Names match ignoring case and then go through the number overload, so both overloads
        // share one cache.
        if (resourceName.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return kvxCursor(c.number);
    }
    return QCursor(Qt::ArrowCursor);
}

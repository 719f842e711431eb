#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Builds a small compiled-HTML help file with every file stored uncompressed,
// which the help viewer reads like any other. Names start with "/".
QByteArray kvxTestChm(const QList<QPair<QString, QByteArray>> &files);
// The "#SYSTEM" file naming the default topic.
QByteArray kvxTestChmSystem(const QByteArray &defaultTopic);

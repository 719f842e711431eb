#pragma once

#include <QByteArray>

class QPainter;
class QRectF;

// Metafile pictures (enhanced metafiles and old placeable ones) are drawn
// through an SVG rendering of them, converted once and kept in a small cache.

// The SVG text of a metafile; empty when it cannot be converted.
QByteArray kvxMetafileToSvg(const QByteArray &bytes);
// Stretches the metafile into the device rectangle; false when it cannot be drawn.
bool kvxDrawMetafile(QPainter *canvas, const QByteArray &bytes, const QRectF &target);

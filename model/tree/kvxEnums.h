/*
 * Declares the enumerations and set types used by component properties. Those with
 * KVX_DECLARE_ENUM or KVX_DECLARE_SET lines get name lists registered elsewhere. The component
 * style kinds, mouse buttons and shift state have no such declaration here.
 */
#pragma once

#include "model/tree/kvxPropBuilder.h"
#include "model/tree/kvxTypes.h"

enum TkvxAlign { baNone, baLeft, baRight, baCenter, baWidth, baBottom, baClient, baHidden };
enum TkvxRestriction { rfDontModify, rfDontSize, rfDontMove, rfDontDelete, rfDontEdit, rfDontEditInPreview, rfDontCopy };
using TkvxRestrictions = TkvxSet<TkvxRestriction>;
enum TkvxAnchorsKind { kvaLeft, kvaTop, kvaRight, kvaBottom };
using TkvxAnchors = TkvxSet<TkvxAnchorsKind>;
// No name list is declared for these style kinds.
enum TkvxComponentStyleKind { csContainer, csPreviewVisible, csDefaultDiff, csHandlesNestedProperties,
                              csContained, csAcceptsKvxComponents, csObjectsContainer };
using TkvxComponentStyle = TkvxSet<TkvxComponentStyleKind>;
enum TkvxPrintOnType { ptFirstPage, ptLastPage, ptOddPages, ptEvenPages, ptRepeatedBand };
using TkvxPrintOnTypes = TkvxSet<TkvxPrintOnType>;

KVX_DECLARE_ENUM(TkvxAlign)
KVX_DECLARE_ENUM(TkvxRestriction)
KVX_DECLARE_SET(TkvxRestriction)
KVX_DECLARE_ENUM(TkvxAnchorsKind)
KVX_DECLARE_SET(TkvxAnchorsKind)
KVX_DECLARE_ENUM(TkvxPrintOnType)
KVX_DECLARE_SET(TkvxPrintOnType)

// Mouse data handed to the interactive hooks.
enum TkvxMouseButton { mbLeft, mbRight, mbMiddle };
// The shift state also carries which mouse buttons are down and whether the click is a double
// click.
enum TkvxShiftStateKind { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TkvxShiftState = TkvxSet<TkvxShiftStateKind>;

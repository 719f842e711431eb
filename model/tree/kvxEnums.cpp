/*
 * Registers the name lists for the alignment, restriction, anchor and print-on enumerations and
 * their set types; each list gives the names in the order of the enum's values.
 */
#include "model/tree/kvxEnums.h"

KVX_DEFINE_ENUM(TkvxAlign, "baNone,baLeft,baRight,baCenter,baWidth,baBottom,baClient,baHidden")
KVX_DEFINE_ENUM(TkvxRestriction, "rfDontModify,rfDontSize,rfDontMove,rfDontDelete,rfDontEdit,rfDontEditInPreview,rfDontCopy")
KVX_DEFINE_SET(TkvxRestrictions, TkvxRestriction)
KVX_DEFINE_ENUM(TkvxAnchorsKind, "kvaLeft,kvaTop,kvaRight,kvaBottom")
KVX_DEFINE_SET(TkvxAnchors, TkvxAnchorsKind)
KVX_DEFINE_ENUM(TkvxPrintOnType, "ptFirstPage,ptLastPage,ptOddPages,ptEvenPages,ptRepeatedBand")
KVX_DEFINE_SET(TkvxPrintOnTypes, TkvxPrintOnType)

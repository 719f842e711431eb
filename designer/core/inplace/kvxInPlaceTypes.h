#pragma once

#include "model/tree/kvxTypes.h"

#include <QString>

#include <functional>

class QObject;
class TkvxInPlaceEditor;

// The form in which content is copied or pasted.
enum TkvxCopyPasteType { cptDefault, cptText, cptImage, cptNative };

// Where an editor works. A set of them is stored as an integer: bit 0 the
// preview, bit 1 the designer, so 3 is both.
enum TkvxComponentEditorVisibilityState { evPreview, evDesigner };
using TkvxComponentEditorVisibility = TkvxSet<TkvxComponentEditorVisibilityState>;
inline constexpr TkvxComponentEditorVisibility kvxEditorVisibleEverywhere{evPreview, evDesigner};
// The largest integer a stored visibility may hold.
inline constexpr int kvxEditorVisibilityMax = 3;

// The phase of a drag over an object.
enum TkvxDragState { dsDragEnter, dsDragLeave, dsDragMove };

// An editor class: its name, under which its visibility is stored, and how
// to make an editor of it. Each class has one such object for the whole run;
// editors and the registry refer to it by address.
struct TkvxInPlaceEditorClass {
    QString Name;
    std::function<TkvxInPlaceEditor *(const TkvxInPlaceEditorClass *cls, QObject *owner)> Create;
};

// Gives an editor class its class object (in the class body) ...
#define KVX_INPLACE_EDITOR                                                     \
public:                                                                        \
    static const TkvxInPlaceEditorClass *StaticEditorClass();                  \
                                                                               \
private:

// ... and defines it (in the class's source file); the class needs a
// constructor taking (const TkvxInPlaceEditorClass *, QObject *owner).
#define KVX_DEFINE_INPLACE_EDITOR(T)                                           \
    const TkvxInPlaceEditorClass *T::StaticEditorClass()                       \
    {                                                                          \
        static const TkvxInPlaceEditorClass cls{                               \
            QStringLiteral(#T),                                                \
            [](const TkvxInPlaceEditorClass *c, QObject *owner) -> TkvxInPlaceEditor * { \
                return new T(c, owner);                                        \
            }};                                                                \
        return &cls;                                                           \
    }

#pragma once

// The one way in to a published property for the object inspector, the
// property editors and undo: read it, write it, and hear that it changed.
//
// Values by kind are those of TkvxPropInfo (kvxPersistent.h): ordinal kinds
// (integers, characters, enumerations with Boolean, colours, 64-bit integers)
// and sets (the bit mask) as qint64, Float as double, String as QString,
// Variant as the QVariant itself, Class as TkvxPersistent * (kvxObjectValue).
// Paths are property names joined by dots through sub-objects, such as
// "Font.Size" or "Frame.LeftLine.Color"; names compare without regard to case.

#include <QStringView>
#include <QVariant>

class QString;
class TkvxPersistent;
struct TkvxPropInfo;

// The value, or an invalid QVariant when the path names no property.
QVariant kvxGetPropValue(const TkvxPersistent *object, QStringView path);

// Writes the value and answers whether the stored value really changed, as
// read back afterwards: a setter that clamps, normalises or ignores counts only
// by what it kept. A real change is announced once to the tree observers of
// the object (TkvxComponent::NotifyPropertyChanged with the path as given).
// A value the property cannot take is refused and nothing is stored: an
// unknown path, a read-only property, a value of the wrong type, an integer
// beyond its kind, an enumeration value out of range, set bits beyond the
// set's members, a float that is NaN or infinite, a missing sub-object. The
// answer is then false and *error says why; it is cleared otherwise. Nothing
// is thrown: a setter that refuses by throwing is reported the same way.
bool kvxSetPropValue(TkvxPersistent *object, QStringView path, const QVariant &value, QString *error = nullptr);

// The object a path ends in and its property there; both null when the path
// names no property.
struct TkvxPropTarget {
    TkvxPersistent *Object = nullptr;
    const TkvxPropInfo *Prop = nullptr;
};
TkvxPropTarget kvxFindPropPath(TkvxPersistent *object, QStringView path);

// Checks a value against the property's kind and gives it in the kind's own
// form (an int or a bool as qint64, an int as double for Float). False with
// *error when the property cannot take it.
bool kvxCheckPropValue(const TkvxPropInfo *prop, const QVariant &value, QVariant *checked, QString *error);

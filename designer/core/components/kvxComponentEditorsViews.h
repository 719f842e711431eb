#pragma once

#include "designer/core/components/kvxComponentEditor.h"
#include "model/tree/kvxComponent.h"

#define KVX_COMPONENT_EDITOR(Class)                                                        \
public:                                                                                    \
    static constexpr const char *StaticName = #Class;                                      \
    QString ClassName() const override { return QString::fromLatin1(StaticName); }        \
    using Base::Base;                                                                      \
                                                                                           \
private:

// An editor whose objects are views: the shift, visible and printable
// entries every view offers.
class TkvxViewEditor : public TkvxComponentEditor
{
    using Base = TkvxComponentEditor;
    KVX_COMPONENT_EDITOR(TkvxViewEditor)
public:
    void GetMenuItems() override;
    bool Execute(int tag, bool checked) override;
};

// Applies `change` to every selected object of kind T that may be modified;
// answers whether any of them changed.
template <class T, class F>
bool kvxChangeSelected(const QList<TkvxPersistent *> &selection, F change)
{
    bool changed = false;
    for (TkvxPersistent *item : selection) {
        T *object = kvxCast<T>(item);
        if (object && !object->Restrictions().Contains(rfDontModify))
            changed |= change(object);
    }
    return changed;
}

// Sets a value through its getter and setter; answers whether it changed.
template <class T, class V, class G, class S>
bool kvxAssign(T *object, G get, S set, V value)
{
    if ((object->*get)() == value)
        return false;
    (object->*set)(value);
    return true;
}

#pragma once

#include "designer/core/components/kvxComponentEditorsViews.h"

// A band's entries act on the first selected object only and are offered
// only while at most one object is selected. Execute answers whether a
// value actually changed, so a choice that changes nothing is no step.
class TkvxBandEditor : public TkvxComponentEditor
{
    using Base = TkvxComponentEditor;
    KVX_COMPONENT_EDITOR(TkvxBandEditor)
public:
    void GetMenuItems() override;
    bool Execute(int tag, bool checked) override;

protected:
    // The band entries for the edited band.
    void AddBandEntries();
};

// The first selected object when it is of kind T and may be modified.
template <class T>
T *kvxFirstSelected(const QList<TkvxPersistent *> &selection)
{
    T *first = selection.isEmpty() ? nullptr : kvxCast<T>(selection.first());
    return first && !first->Restrictions().Contains(rfDontModify) ? first : nullptr;
}

// Sets a Boolean of the first selected object of kind T.
template <class T>
bool kvxSetFirst(const QList<TkvxPersistent *> &selection, bool (T::*get)() const, void (T::*set)(bool),
                 bool value)
{
    T *first = kvxFirstSelected<T>(selection);
    return first && kvxAssign(first, get, set, value);
}

class TkvxDataBandEditor : public TkvxBandEditor
{
    using Base = TkvxBandEditor;
    KVX_COMPONENT_EDITOR(TkvxDataBandEditor)
public:
    // The data band dialog is not there yet: Edit stays off until it is.
    bool HasEditor() const override { return false; }
    void GetMenuItems() override;
    bool Execute(int tag, bool checked) override;
};

class TkvxHeaderEditor : public TkvxBandEditor
{
    using Base = TkvxBandEditor;
    KVX_COMPONENT_EDITOR(TkvxHeaderEditor)
public:
    void GetMenuItems() override;
    bool Execute(int tag, bool checked) override;
};

class TkvxPageHeaderEditor : public TkvxBandEditor
{
    using Base = TkvxBandEditor;
    KVX_COMPONENT_EDITOR(TkvxPageHeaderEditor)
public:
    void GetMenuItems() override;
    bool Execute(int tag, bool checked) override;
};

class TkvxGroupHeaderEditor : public TkvxBandEditor
{
    using Base = TkvxBandEditor;
    KVX_COMPONENT_EDITOR(TkvxGroupHeaderEditor)
public:
    bool HasEditor() const override { return true; }
    bool Edit() override;
    void GetMenuItems() override;
    bool Execute(int tag, bool checked) override;
};

class TkvxColumnHeaderEditor : public TkvxBandEditor
{
    using Base = TkvxBandEditor;
    KVX_COMPONENT_EDITOR(TkvxColumnHeaderEditor)
public:
    void GetMenuItems() override;
};

// No entries at all.
class TkvxColumnFooterEditor : public TkvxBandEditor
{
    using Base = TkvxBandEditor;
    KVX_COMPONENT_EDITOR(TkvxColumnFooterEditor)
public:
    void GetMenuItems() override {}
    bool Execute(int, bool) override { return false; }
};

class TkvxOverlayEditor : public TkvxBandEditor
{
    using Base = TkvxBandEditor;
    KVX_COMPONENT_EDITOR(TkvxOverlayEditor)
public:
    void GetMenuItems() override {}
    bool Execute(int, bool) override { return false; }
};

// Print on first and last page, without the band entries.
class TkvxPageFooterEditor : public TkvxComponentEditor
{
    using Base = TkvxComponentEditor;
    KVX_COMPONENT_EDITOR(TkvxPageFooterEditor)
public:
    void GetMenuItems() override;
    bool Execute(int tag, bool checked) override;
};

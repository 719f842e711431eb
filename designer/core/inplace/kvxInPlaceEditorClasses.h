#pragma once

#include "designer/core/inplace/kvxInPlaceTypes.h"

#include <QList>
#include <QString>

#include <memory>

class QObject;
class QSettings;
class TkvxComponentEditorsList;
struct TkvxClassInfo;

// The in-place editor classes registered for one report object class, each
// with the places (preview, designer) it works in; the two lists stay
// aligned, one visibility per editor class.
class TkvxComponentEditorsRegItem
{
public:
    explicit TkvxComponentEditorsRegItem(const TkvxClassInfo *componentClass) : m_componentClass(componentClass) {}

    const TkvxClassInfo *ComponentClass() const { return m_componentClass; }
    int Count() const { return int(m_editorsGlasses.size()); }
    const TkvxInPlaceEditorClass *EditorClass(int index) const { return m_editorsGlasses.at(index); }
    TkvxComponentEditorVisibility Visibility(int index) const { return m_editorsVisibility.at(index); }
    // Where the user wants the editor; lists built afterwards follow it.
    void SetVisibility(int index, TkvxComponentEditorVisibility value) { m_editorsVisibility[index] = value; }

private:
    friend class TkvxComponentEditorsClasses;

    QList<const TkvxInPlaceEditorClass *> m_editorsGlasses;
    QList<TkvxComponentEditorVisibility> m_editorsVisibility;
    const TkvxClassInfo *m_componentClass = nullptr;
};

// The process-wide registry of in-place editor classes, one entry per report
// object class (by class name) in the order first registered. Filled at
// start-up; the user's visibility choices come from and go to the settings.
class TkvxComponentEditorsClasses
{
public:
    TkvxComponentEditorsClasses() = default;
    ~TkvxComponentEditorsClasses();
    TkvxComponentEditorsClasses(const TkvxComponentEditorsClasses &) = delete;
    TkvxComponentEditorsClasses &operator=(const TkvxComponentEditorsClasses &) = delete;

    int Count() const { return int(m_items.size()); }
    TkvxComponentEditorsRegItem *Items(int index) const { return m_items.at(index); }
    // The entry for the class name (exact), or none.
    TkvxComponentEditorsRegItem *Find(const QString &componentClassName) const;

    // Appends the editor classes to the class's entry (made when missing),
    // each with the visibility at its position, or with both where the
    // visibility list is shorter.
    void Register(const TkvxClassInfo *componentClass, const QList<const TkvxInPlaceEditorClass *> &editors,
                  const QList<TkvxComponentEditorVisibility> &visibilities = {});
    // Frees the class's entry, if any.
    void UnRegister(const TkvxClassInfo *componentClass);
    // Takes the editor class, with its visibility, out of every entry; the
    // entries stay, even when left empty.
    void UnRegisterEditor(const TkvxInPlaceEditorClass *editorClass);

    // A new list for the surface or preview: one manager per entry, in
    // registry order, holding the editors registered for the visibility.
    std::unique_ptr<TkvxComponentEditorsList> CreateEditorsInstances(TkvxComponentEditorVisibilityState visibility,
                                                                     QObject *owner) const;

    // Visibilities as integers: group = report object class name, key =
    // editor class name. Loading keeps the current value for a missing key
    // and for anything but an integer from 0 to 3.
    void SaveToIni(QSettings &settings) const;
    void LoadFromIni(QSettings &settings);

private:
    QList<TkvxComponentEditorsRegItem *> m_items;
};

// The registry, made on first use; it lives until the program ends.
TkvxComponentEditorsClasses &kvxInPlaceEditorClasses();

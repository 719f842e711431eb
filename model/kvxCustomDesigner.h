#pragma once

// The designer as the model sees it; the designer form implements it.
class TkvxCustomDesigner
{
public:
    virtual ~TkvxCustomDesigner() = default;
    virtual void UpdateInspector() = 0;
    virtual bool Modified() const = 0;
    virtual void SetModified(bool value) = 0;
};

#pragma once

class QWidget;
class TkvxGroupHeader;

// The group header's condition in a small modal dialog; true when the user
// confirmed a different condition (then it is written to the band).
bool kvxEditGroupCondition(TkvxGroupHeader *band, QWidget *parent);

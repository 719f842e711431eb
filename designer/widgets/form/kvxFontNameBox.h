#pragma once

#include <QComboBox>

// The font name box of the text toolbar. The list of installed families is
// read when the user first opens or types into the box, not when the
// designer starts: asking the font database for every family costs more than
// the rest of the toolbar together.
class TkvxFontNameBox : public QComboBox
{
public:
    explicit TkvxFontNameBox(QWidget *parent = nullptr);

    void showPopup() override;

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    void fillFamilies();

    bool m_filled = false;
};

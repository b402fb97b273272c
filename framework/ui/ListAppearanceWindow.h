#pragma once

#include "framework/ListAppearance.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace kovrida {

class ListFormatKeeper;

// The appearance of a list (SetBrwExtended, "Настройка оформления списка"): row height, font and its
// size, grid and selection-bar colours, wheel sensitivity, all in force only while " Дополнительные
// настройки" is on. "Да" keeps them for the list and shows them on it; " По умолчанию" gives the list
// its designed column layout again.
class ListAppearanceWindow : public QDialog {
    Q_OBJECT
public:
    ListAppearanceWindow(ListFormatKeeper &keeper, QWidget *parent);

    void accept() override;

private:
    void buildWindow();
    void showValues(const ListAppearance &appearance);
    ListAppearance shown() const;
    void enableFields();
    void resetLayout();

    ListFormatKeeper &mKeeper;
    QCheckBox *mInForce;
    QSpinBox *mRowHeight;
    QSpinBox *mFontSize;
    QComboBox *mGridColour;
    QComboBox *mBarColour;
    QSpinBox *mWheel;
    QComboBox *mFont;
};

} // namespace kovrida

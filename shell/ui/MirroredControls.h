#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace kovrida {

// The generic form binds line edits only. A check box or a drop list stands in front of a hidden
// edit of the form instead: the control shows the number the edit holds, and what the user picks
// is written into the edit, so the form reads, checks, compares and saves it like any other field.

// How a control's number is kept in the edit's text: a whole field, or one digit of packed options.
struct MirroredValue {
    std::function<int(const QString &text)> read;
    std::function<QString(const QString &text, int value)> write;
};

// The edit's text is the number itself.
MirroredValue wholeField();
// The edit holds ten one-digit options; the value is the digit at `position` (0-based; 0 when the
// text is shorter or holds no digit there). Writing keeps the other nine and turns blanks into 0.
MirroredValue packedDigit(int position);

// A check box: 1 when checked, 0 when not.
void mirrorCheckBox(QCheckBox *box, QLineEdit *field, MirroredValue value);
// A drop list whose items carry their stored numbers as item data; a number that no item has shows
// no item.
void mirrorChoice(QComboBox *choice, QLineEdit *field, MirroredValue value);

} // namespace kovrida

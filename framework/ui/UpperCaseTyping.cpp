#include "framework/ui/UpperCaseTyping.h"

#include <QLineEdit>

namespace kovrida {

void typeInUpperCase(QLineEdit *field)
{
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString &text) {
        const int cursor = field->cursorPosition();
        field->setText(text.toUpper());
        field->setCursorPosition(cursor);
    });
}

} // namespace kovrida

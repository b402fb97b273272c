#include "framework/ButtonCaptions.h"

namespace kovrida {

QString buttonCaption(StandardButton button)
{
    switch (button) {
    case StandardButton::Ok:
        return QStringLiteral("&OK");
    case StandardButton::Yes:
        return QStringLiteral("&1. Да");
    case StandardButton::No:
        return QStringLiteral("&2. Нет");
    case StandardButton::Abort:
        return QStringLiteral("Пре&рвать");
    case StandardButton::Retry:
        return QStringLiteral("&Повторить");
    case StandardButton::Ignore:
        return QStringLiteral("&Игнорировать");
    case StandardButton::Cancel:
        return QStringLiteral("&Отменить");
    case StandardButton::Help:
        return QStringLiteral("&Справка");
    case StandardButton::Close:
        return QStringLiteral("&1. Закрыть");
    }
    return {};
}

QStringList buttonCaptions(std::initializer_list<StandardButton> buttons)
{
    QStringList captions;
    for (StandardButton button : buttons)
        captions << buttonCaption(button);
    return captions;
}

} // namespace kovrida

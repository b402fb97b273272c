#include "framework/ui/NumberedChoice.h"

namespace kovrida {

NumberedChoice::NumberedChoice(const std::vector<NumberedName> &items, QWidget *parent) : QComboBox(parent)
{
    for (const NumberedName &item : items)
        addItem(item.name, QVariant::fromValue<qint64>(item.number));
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit changed(number()); });
}

std::int64_t NumberedChoice::number() const
{
    return currentData().toLongLong();
}

} // namespace kovrida

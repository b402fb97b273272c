#pragma once

#include "framework/NumberedName.h"

#include <QComboBox>

#include <vector>

namespace kovrida {

// A drop list of named records (the kinds of counterparties): the names shown in the order given,
// the number of the one chosen read back; changed() tells of every new choice.
class NumberedChoice : public QComboBox {
    Q_OBJECT
public:
    NumberedChoice(const std::vector<NumberedName> &items, QWidget *parent = nullptr);

    // The number of the chosen record; 0 when the list is empty.
    std::int64_t number() const;

signals:
    void changed(std::int64_t number);
};

} // namespace kovrida

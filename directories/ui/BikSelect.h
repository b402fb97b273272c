#pragma once

#include "framework/ui/WindowContext.h"
#include "store/Record.h"

#include <QString>

#include <optional>

class QWidget;

namespace kovrida {

// Lets the user pick a bank in the BIK list in select mode ("Выбор банка из справочника БИК"),
// opened modal over `parent` at `bik` when one is given. The chosen BIKCode record; nullopt when
// the user closed the list.
std::optional<Record> selectBank(WindowContext context, QWidget *parent, const QString &bik = {});

} // namespace kovrida

// Built by the tests store_field_spelling_*: with FIELD_NAME a field of the payment orders this
// compiles; with a name the dictionary does not have it must not.
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"

std::int64_t readField()
{
    const kovrida::Record order(kovrida::tableDef("Plat"));
    return order.integer(kovrida::PLA::FIELD_NAME);
}

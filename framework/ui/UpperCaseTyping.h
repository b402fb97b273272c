#pragma once

class QLineEdit;

namespace kovrida {

// Makes what the user types into `field` come out in upper case, the cursor staying where it was:
// for the search fields of lists whose values are searched upper-cased.
void typeInUpperCase(QLineEdit *field);

} // namespace kovrida

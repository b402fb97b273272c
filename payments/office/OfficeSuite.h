#pragma once

namespace kovrida {

// The two office suites a payment order is written out to: the word processor (a .doc opened by the
// desktop) and LibreOffice Writer. They differ in what they are sent: the word processor's values
// pass the quotation-mark rule and are cut to its 255 characters.
enum class OfficeSuite { WordProcessor = 1, Writer = 2 };

} // namespace kovrida

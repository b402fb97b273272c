#pragma once

#include <QString>

namespace kovrida::test {

// Files the tests read, kept in tests/data (its README says where each comes from).

// The Bank of Russia's BIK directory (ED807) of 18 May 2023 cut to 53 entries, in Windows-1251.
inline const QString kEd807Sample = QStringLiteral(KOVRIDA_TEST_DATA_DIR "/20230518_ED807_trimmed.xml");

} // namespace kovrida::test

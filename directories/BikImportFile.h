#pragma once

#include "directories/BikImport.h"

namespace kovrida {

// ImportBIK_File without its window: the window asks for the file ("bank.kvd") and the country,
// then calls this on its thread. The chosen file is copied to a temporary copy (it is never
// written), the copy is imported (BikImport) and deleted. A missing file shows "Не удалось найти
// файл с cправочником БИК !", a failed copy "Ошибка при копировании файла: " and the reason; when
// the import committed anything, the success message gives the bank records before and after.
BikImportResult importBikFile(Session &session, MessageBox &box, const QString &chosenPath, BikCountry country,
                              const QString &temporaryFolder, const BikImportControl &control = {});

} // namespace kovrida

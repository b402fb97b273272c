#pragma once

#include "directories/bik/BikImport.h"
#include "tests/directories/DistributionFile.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <initializer_list>

namespace kovrida::test {

// A data folder with its session and message box, a folder for the files given to the imports,
// the program's temporary folder, and the directory tables as rows of text.
class ImportFixture : public testing::Test {
protected:
    QString write(const DistributionFile &file, const QString &name = QStringLiteral("bank.kvd")) const;
    QString writeBytes(const QString &name, const QByteArray &bytes) const;
    // A distribution of 18.05.2023 with one bank (BIK 044525593, Москва).
    QString writeOneBank(const QString &name = QStringLiteral("bank.kvd")) const;

    // The common import of a file into the fixture's data folder.
    BikImportResult import(const QString &path, BikCountry country = BikCountry::Russia,
                           const BikImportControl &control = {});

    // The records of a table in storage order, the named fields (all when none) joined with " | ".
    QStringList rows(const char *label, std::initializer_list<const char *> fields = {});
    QStringList banks() { return rows("BIKCode", {"NEWNUM", "KSNP", "NAMEP", "TOWN", "TELEF", "DT_IZM", "PZN"}); }
    QStringList towns() { return rows("BIKTown"); }
    QStringList codes() { return rows("CodKBK", {"NUMBER", "NAME", "REMARK", "MARK", "GRUPPA"}); }
    QStringList groups() { return rows("GrKBK", {"NUMBER", "NAME"}); }
    // Every field of every record of the bank and budget-code directories.
    QStringList directories();

    // A budget code as the user adds one by hand.
    void addCode(const QString &code, const QString &name, const QString &remark = {}, int mark = 0, int group = 0);
    // The directories as a first import leaves them: two banks in two towns, two codes in a group,
    // one of them marked with a remark.
    void loadOldDirectories();

    // The texts of the messages shown so far.
    QStringList shown() const;
    bool wasShown(const QString &fragment) const { return store.wasShown(fragment); }
    // The day number of a "dd.mm.yyyy" date, as text the way rows() shows it.
    static QString day(const QString &date);

    StoreFixture store;
    TempFolder files;
    TempFolder temporary;
};

} // namespace kovrida::test

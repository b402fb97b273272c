#pragma once

#include <QString>

#include <vector>

namespace kovrida::test {

// A distribution file (bank.kvd) as the maker publishes it: the table ExpTPS in a data file of the
// store, its records in the order given.
class DistributionFile {
public:
    struct Entry {
        int kind = 0;
        QString name, num, ks, town, adress;
    };

    DistributionFile &version(const QString &date) { return add({4, {}, date, {}, {}, {}}); }
    DistributionFile &bank(const QString &bik, const QString &account, const QString &town, const QString &name,
                           int kind = 1)
    {
        return add({kind, name, bik, account, town, {}});
    }
    DistributionFile &code(const QString &code, const QString &name, const QString &group = {})
    {
        return add({3, name, {}, code, {}, group});
    }
    DistributionFile &add(Entry entry)
    {
        mEntries.push_back(std::move(entry));
        return *this;
    }

    // Writes the file; throws when the store cannot.
    void write(const QString &path) const;

private:
    std::vector<Entry> mEntries;
};

} // namespace kovrida::test

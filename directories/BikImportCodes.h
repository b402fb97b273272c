#pragma once

#include "directories/BikImportData.h"
#include "directories/BikImportPart.h"

#include <QSet>

#include <optional>
#include <vector>

namespace kovrida {

// The budget-code part of an import: merges the distributed codes into CodKBK and rebuilds the
// groups (GrKBK). A stored code the distribution no longer has is deleted, hand-made ones and one
// with a blank code included; a code it still has gets the distributed name and group and keeps
// everything else (the user's mark and remark); a new code is added. Codes are compared whole,
// letter case ignored as their key ignores it. Then every group is deleted and the distributed
// groups are added.
class BikImportCodes : public BikImportPart {
public:
    BikImportCodes(Table &codes, Table &groups, const BikImportData &data, const BikImportControl &control);

protected:
    bool write() override;

private:
    struct StoredCode {
        QString code;
        QString name;
        std::int64_t group = 0;
    };

    std::optional<std::vector<StoredCode>> readStored();
    bool mergeStored(const StoredCode &stored);
    bool addNew();
    bool writeGroups();
    // Reads the stored record of the code into the buffer.
    bool find(const QString &code);

    Table &mCodes;
    Table &mGroups;
    const BikImportData &mData;
    QHash<QString, const BikImportCode *> mDistributed; // by caseFreeKey(code)
    QSet<QString> mKept;                                // keys of distributed codes already stored
};

} // namespace kovrida

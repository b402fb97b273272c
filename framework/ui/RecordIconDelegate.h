#pragma once

#include "framework/ui/ListColumn.h"

#include <QIcon>
#include <QStyledItemDelegate>

namespace kovrida {

class RecordListModel;

// Draws an icon before the text of a list cell when the row's record calls for it (a closed
// project, a marked budget code, a bank the Bank of Russia excluded).
class RecordIconDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    RecordIconDelegate(const RecordListModel &model, QIcon icon, RecordFilter shows, QObject *parent = nullptr);

    bool shows(int row) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    const RecordListModel &mModel;
    QIcon mIcon;
    RecordFilter mShows;
};

} // namespace kovrida

namespace kovrida {

// The list icons: "~Cancel.ico" (a closed project, an excluded bank), "~flag1.ico" (a marked code or
// order) and "~Provodka.ico" (an order the bank has posted).
QIcon cancelIcon();
QIcon flagIcon();
QIcon postedIcon();

} // namespace kovrida

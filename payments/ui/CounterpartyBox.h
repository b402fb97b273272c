#pragma once

#include <QGroupBox>

class QLineEdit;

namespace kovrida {

class Record;

// The requisites of the payee or the payer of an order, read-only: ИНН, КПП, the name, the bank, the
// two bank codes, the settlement and correspondent accounts, and for the payer the address. The name
// field is called "name".
class CounterpartyBox : public QGroupBox {
    Q_OBJECT
public:
    enum class Address { Hidden, Shown };

    CounterpartyBox(const QString &title, Address address, QWidget *parent = nullptr);

    // Shows the Clients record (a cleared one shows blanks).
    void showClient(const Record &client);

private:
    QLineEdit *readOnlyField();

    QLineEdit *mInn;
    QLineEdit *mKpp;
    QLineEdit *mName;
    QLineEdit *mBank;
    QLineEdit *mBik1;
    QLineEdit *mBik2;
    QLineEdit *mAccount;
    QLineEdit *mCorrAccount;
    QLineEdit *mAddress = nullptr;
};

} // namespace kovrida

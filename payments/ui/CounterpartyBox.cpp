/*
 * Lays out a party's requisites as read-only line edits in a form layout, then fills them from a
 * Clients record. The constructor creates every field except the optional address and arranges
 * them in rows. showClient copies each field's text from the record and skips the address field
 * when the box was built without it.
 */
#include "payments/ui/CounterpartyBox.h"

#include "payments/PaymentOrderRemark.h"
#include "store/BlankText.h"
#include "store/Fields.h"
#include "store/Record.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace kovrida {

namespace {

// Puts two widgets side by side in one row. The caller adds the returned layout to the form, which
// takes ownership of it.
QHBoxLayout *pair(QWidget *first, QWidget *second)
{
    auto *row = new QHBoxLayout;
    row->addWidget(first);
    row->addWidget(second);
    return row;
}

} // namespace

CounterpartyBox::CounterpartyBox(const QString &title, Address address, QWidget *parent)
    : QGroupBox(title, parent), mInn(readOnlyField()), mKpp(readOnlyField()), mName(readOnlyField()),
      mBank(readOnlyField()), mBik1(readOnlyField()), mBik2(readOnlyField()), mAccount(readOnlyField()),
      mCorrAccount(readOnlyField())
{
    mName->setObjectName(QStringLiteral("name"));
    auto *fields = new QFormLayout(this);
    // The ИНН row holds three items: the ИНН field, a "КПП" caption and the КПП field.
    auto *innRow = pair(mInn, new QLabel(QStringLiteral("КПП"), this));
    innRow->addWidget(mKpp);
    fields->addRow(QStringLiteral("ИНН"), innRow);
    fields->addRow(QString(), mName);
    fields->addRow(QStringLiteral("Банк"), mBank);
    fields->addRow(QStringLiteral("БИК"), pair(mBik1, mBik2));
    fields->addRow(QStringLiteral("Счета"), pair(mAccount, mCorrAccount));
    // The address field exists only when it is shown. Otherwise mAddress stays null, and
    // showClient checks for that.
    if (address == Address::Shown) {
        mAddress = readOnlyField();
        fields->addRow(QStringLiteral("Адрес"), mAddress);
    }
}

QLineEdit *CounterpartyBox::readOnlyField()
{
    auto *field = new QLineEdit(this);
    field->setReadOnly(true);
    // With ClickFocus, Tab skips these fields, but a click can still focus one so its text can be
    // selected.
    field->setFocusPolicy(Qt::ClickFocus);
    return field;
}

void CounterpartyBox::showClient(const Record &client)
{
    // Pairs each widget with its Clients field. mAddress may be null here.
    const std::pair<QLineEdit *, Field> shown[] = {
        {mInn, CLI::INN}, {mKpp, CLI::KPP}, {mName, CLI::PAY_1}, {mBank, CLI::BANK1}, {mBik1, CLI::BIK1},
        {mBik2, CLI::BIK2}, {mAccount, CLI::COUNT1}, {mCorrAccount, CLI::COUNT2}, {mAddress, CLI::ADRESS},
    };
    for (const auto &[field, name] : shown) {
        // Skips the address entry when the box has no address field.
        if (field) {
            field->setText(clipBlanks(client.text(name)));
            // Moves the cursor to the start, so a text longer than its field shows its beginning.
            field->setCursorPosition(0);
        }
    }
}

} // namespace kovrida

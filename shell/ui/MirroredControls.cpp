#include "shell/ui/MirroredControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace kovrida {

namespace {

constexpr int kPackedOptions = 10;

} // namespace

MirroredValue wholeField()
{
    return {
        [](const QString &text) { return text.trimmed().toInt(); },
        [](const QString &, int value) { return QString::number(value); },
    };
}

MirroredValue packedDigit(int position)
{
    return {
        [position](const QString &text) {
            return position < text.size() && text.at(position).isDigit() ? text.at(position).digitValue() : 0;
        },
        [position](const QString &text, int value) {
            QString packed;
            for (int i = 0; i < kPackedOptions; ++i)
                packed += i < text.size() && text.at(i).isDigit() ? text.at(i) : QChar(u'0');
            packed[position] = QChar(u'0' + value);
            return packed;
        },
    };
}

void mirrorCheckBox(QCheckBox *box, QLineEdit *field, MirroredValue value)
{
    QObject::connect(field, &QLineEdit::textChanged, box, [box, read = value.read](const QString &text) {
        box->setChecked(read(text) != 0);
    });
    QObject::connect(box, &QCheckBox::clicked, field, [field, write = value.write](bool checked) {
        field->setText(write(field->text(), checked ? 1 : 0));
    });
}

void mirrorChoice(QComboBox *choice, QLineEdit *field, MirroredValue value)
{
    QObject::connect(field, &QLineEdit::textChanged, choice, [choice, read = value.read](const QString &text) {
        choice->setCurrentIndex(choice->findData(read(text)));
    });
    QObject::connect(choice, &QComboBox::activated, field, [choice, field, write = value.write](int index) {
        field->setText(write(field->text(), choice->itemData(index).toInt()));
    });
}

} // namespace kovrida

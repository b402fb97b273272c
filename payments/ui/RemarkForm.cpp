#include "payments/ui/RemarkForm.h"

#include "payments/PurposeTemplate.h"
#include "store/Dictionary.h"
#include "store/Record.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kovrida {

namespace {

const QString kReplace = QStringLiteral("Заменить");
const QString kAdd = QStringLiteral("Добавить");
const QString kExpandOn = QStringLiteral("1");
const QString kExpandOff = QStringLiteral("0");

} // namespace

RemarkForm::RemarkForm(WindowContext context, FormRequest request, QWidget *parent)
    : FormWindow(context, tableDef("Remark"), request, parent)
{
    setCaptions({QStringLiteral("Добавить новый шаблон назначения ?"), QStringLiteral("Изменить шаблон назначения ?"),
                 QStringLiteral("Просмотр шаблона")});
    setHelpTopic(QStringLiteral("FormRemark.htm"));
    mName = addField(QStringLiteral("&Наименование"), "NAME", QStringLiteral("@s40"));
    mInsertMode = addField(QStringLiteral("Способ подстановки"), "TYPE_INS", QStringLiteral("@s8"));
    mExpandFlag = addField(QStringLiteral("Расчет"), "CALC", QStringLiteral("n1"));
    mText = addTextArea(QStringLiteral("&Шаблон назначения платежа"), "REMARK");

    auto *fields = findChild<QFormLayout *>();
    for (QLineEdit *hidden : {mInsertMode, mExpandFlag})
        fields->setRowVisible(hidden, false);
    fields->insertRow(fields->rowCount() - 1, createInsertChoice());
    mExpand = new QCheckBox(QStringLiteral("Произвести &расчет шаблонов"), this);
    fields->insertRow(fields->rowCount() - 1, mExpand);
    fields->addRow(createHelpText());
    setTabOrder(mName, mReplace);
    setTabOrder(mReplace, mExpand);
    setTabOrder(mExpand, mText);

    connect(mReplace, &QRadioButton::toggled, this, [this](bool on) { mInsertMode->setText(on ? kReplace : kAdd); });
    connect(mExpand, &QCheckBox::toggled, this, [this](bool on) { mExpandFlag->setText(on ? kExpandOn : kExpandOff); });
    setWindowTitle(QStringLiteral("Назначение платежа"));
}

QWidget *RemarkForm::createInsertChoice()
{
    auto *group = new QGroupBox(QStringLiteral(" &Способ подстановки в назначение платежа "), this);
    mReplace = new QRadioButton(kReplace, group);
    mReplace->setToolTip(QStringLiteral("При выборе шаблона - заменить назначение платежа в документе"));
    mAdd = new QRadioButton(kAdd, group);
    mAdd->setToolTip(QStringLiteral("При выборе шаблона - дополнить назначение платежа в документе"));
    auto *layout = new QHBoxLayout(group);
    layout->addWidget(mReplace);
    layout->addWidget(mAdd);
    return group;
}

QWidget *RemarkForm::createHelpText()
{
    auto *help = new QLabel(QStringLiteral("В назначении платежа можно использовать шаблоны\n"
                                           "$Имя_налога_#_12345$ - Наименование налога\n"
                                           "$Проц_#$ - Процентная ставка налога\n"
                                           "$Сумма_#_12345$ - Расчитанная сумма налога\n"
                                           "где # номер налога от 1 до 3"),
                            this);
    help->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return help;
}

void RemarkForm::prepare(Record &record)
{
    if (request() == FormRequest::Insert)
        primeTemplate(record);
    showChoices(PurposeTemplate::fromRecord(record));
    const bool editable = request() != FormRequest::View;
    mReplace->setEnabled(editable);
    mAdd->setEnabled(editable);
    mExpand->setEnabled(editable);
}

void RemarkForm::showChoices(const PurposeTemplate &shown)
{
    (shown.replaces ? mReplace : mAdd)->setChecked(true);
    mExpand->setChecked(shown.expands);
}

} // namespace kovrida

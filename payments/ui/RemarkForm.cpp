/*
 * Edits one purpose template on top of the generic FormWindow, with the name, the expand check box
 * and the template text bound to fields of the "Remark" table. The replace/add radio pair is not
 * bound to a field, so this form handles it itself. prepare primes a new record and enables the
 * pair unless the form is in View mode. loadControls checks one button from the record's parsed
 * template. collectControls writes REM::TYPE_INS back only when that choice differs from the
 * record.
 */
#include "payments/ui/RemarkForm.h"

#include "payments/PurposeTemplate.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kovrida {

namespace {

// Each of these texts is both a radio caption and the exact value collectControls stores in
// REM::TYPE_INS, so renaming either one changes what gets written.
const QString kReplace = QStringLiteral("Заменить");
const QString kAdd = QStringLiteral("Добавить");

} // namespace

RemarkForm::RemarkForm(WindowContext context, FormRequest request, QWidget *parent)
    : FormWindow(context, tableDef("Remark"), request, parent)
{
    setCaptions({QStringLiteral("Добавить новый шаблон назначения ?"), QStringLiteral("Изменить шаблон назначения ?"),
                 QStringLiteral("Просмотр шаблона")});
    setHelpTopic(QStringLiteral("FormRemark.htm"));
    mName = addField(QStringLiteral("&Наименование"), REM::NAME, QStringLiteral("@s40"));
    mName->setObjectName(QStringLiteral("name"));
    // createInsertChoice also assigns mReplace and mAdd, which addSection and the later overrides
    // use, so it must run before them.
    QWidget *insertChoice = createInsertChoice();
    addSection(insertChoice, mReplace);
    mExpand = addCheckBox(QStringLiteral("Произвести &расчет шаблонов"), REM::CALC);
    mExpand->setObjectName(QStringLiteral("expand"));
    mText = addTextArea(QStringLiteral("&Шаблон назначения платежа"), REM::REMARK);
    mText->setObjectName(QStringLiteral("text"));
    addSection(createHelpText());
    setWindowTitle(QStringLiteral("Назначение платежа"));
}

QWidget *RemarkForm::createInsertChoice()
{
    auto *group = new QGroupBox(QStringLiteral(" &Способ подстановки в назначение платежа "), this);
    mReplace = new QRadioButton(kReplace, group);
    mReplace->setObjectName(QStringLiteral("replace"));
    mReplace->setToolTip(QStringLiteral("При выборе шаблона - заменить назначение платежа в документе"));
    mAdd = new QRadioButton(kAdd, group);
    mAdd->setObjectName(QStringLiteral("add"));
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
    // Mouse selection lets the placeholder forms be copied out of the help label.
    help->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return help;
}

void RemarkForm::prepare(Record &record)
{
    // Only an Insert gets primeTemplate; Change and View keep the stored values.
    if (request() == FormRequest::Insert)
        primeTemplate(record);
    // The unbound radio pair is enabled for Insert and Change and disabled only for View.
    const bool editable = request() != FormRequest::View;
    mReplace->setEnabled(editable);
    mAdd->setEnabled(editable);
}

// Exactly one button ends up checked: mReplace when fromRecord reads the record as replacing, mAdd
// otherwise.
void RemarkForm::loadControls(const Record &record)
{
    (PurposeTemplate::fromRecord(record).replaces ? mReplace : mAdd)->setChecked(true);
}

// The insert mode is written only when the user changed it: a stored text stays as it was.
void RemarkForm::collectControls(Record &record) const
{
    // The comparison is against the record as it reached this method. On a change the field
    // becomes exactly kReplace or kAdd.
    if (mReplace->isChecked() != PurposeTemplate::fromRecord(record).replaces)
        record.setText(REM::TYPE_INS, mReplace->isChecked() ? kReplace : kAdd);
}

} // namespace kovrida

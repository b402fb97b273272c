#include "directories/ui/ClientForm.h"

#include "directories/BikDirectory.h"
#include "directories/CounterpartyBank.h"
#include "directories/CounterpartyRules.h"
#include "directories/ui/AskColorDialog.h"
#include "directories/ui/BikSelect.h"
#include "directories/ui/EditTextDialog.h"
#include "directories/ui/RequisiteCellDelegate.h"
#include "framework/ButtonCaptions.h"
#include "framework/MarkerPalette.h"
#include "framework/MessageBox.h"
#include "payments/RequisiteChecks.h"
#include "store/BlankText.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"
#include "store/Table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace kovrida {

namespace {

constexpr int kNameLength = 250;
constexpr int kMarkerBoxSide = 20;

} // namespace

ClientForm::ClientForm(WindowContext context, FormRequest request, QWidget *parent, TaxServiceCheck checkAtTaxService)
    : FormWindow(context, tableDef("Clients"), request, parent), mContext(context)
{
    setCaptions({QStringLiteral("Добавить нового контрагента ?"), QStringLiteral("Изменить данные о контрагенте ?"),
                 QStringLiteral("Просмотр карточки контрагента")});
    setHelpTopic(QStringLiteral("FormClient.htm"));

    const bool viewing = request == FormRequest::View;
    mTextButton = new QPushButton(QStringLiteral("Текст"), this);
    mTextButton->setAutoDefault(false);
    mTextButton->setToolTip(viewing ? QStringLiteral("Просмотреть полное наименование") : QStringLiteral("Редактировать полное наименование"));
    if (viewing)
        mTextButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    connect(mTextButton, &QPushButton::clicked, this, &ClientForm::editName);
    mName = addTextArea(QStringLiteral("&Наименование"), CLI::PAY_1, mTextButton);
    mName->setFixedHeight(mName->fontMetrics().lineSpacing() * 4);
    mInn = addField(QStringLiteral("&ИНН"), CLI::INN, QStringLiteral("@s30"));
    mKpp = addField(QStringLiteral("&КПП"), CLI::KPP, QStringLiteral("@s30"),
                    actionButton(QStringLiteral("Из ИНН"), QStringLiteral("Заполнить поле КПП на основании ИНН"), &ClientForm::fillKppFromInn));
    mKind = new QComboBox(this);
    addRow(QStringLiteral("&Вид"), mKind);
    mChangers.push_back(mKind);
    addField(QStringLiteral("&Кратко"), CLI::NAME, QStringLiteral("@s20"));
    mMarkerBox = new QLabel(this);
    mMarkerBox->setFixedSize(kMarkerBoxSide, kMarkerBoxSide);
    mMarkerBox->setFrameShape(QFrame::Box);
    mMarkerBox->setAutoFillBackground(true);
    addRow(QStringLiteral("Маркер"), mMarkerBox,
           actionButton(QStringLiteral("Цвет"), QStringLiteral("Цветовой маркер"), &ClientForm::chooseMarker));
    mBank = addField(QStringLiteral("&Банк"), CLI::BANK1, QStringLiteral("@s100"));
    mBik = addField(QStringLiteral("Б&ИК"), CLI::BIK1, QStringLiteral("@s20"),
                    actionButton(QStringLiteral("Банк по БИК"), QStringLiteral("Считать наименование банка и его корр. счет по БИК"), &ClientForm::fillBankByBik));
    addField(QStringLiteral("Код банка 2"), CLI::BIK2, QStringLiteral("@s20"));
    mAccount = addField(QStringLiteral("&Р/C"), CLI::COUNT1, QStringLiteral("@s20"));
    mCorrAccount = addField(QStringLiteral("&К/C"), CLI::COUNT2, QStringLiteral("@s20"),
                            actionButton(QStringLiteral("Р/C ⇄ К/C"), QStringLiteral("Поменять местами расчетный и корреспондентский счета"), &ClientForm::swapAccounts));
    if (checkAtTaxService)
        addTaxServiceCheck(std::move(checkAtTaxService));
    mNaturalPerson = addCheck(QStringLiteral("Физ / лицо (ИП)"), QStringLiteral("Контрагент - физическое лицо или индивидуальный предприниматель"));
    mBlackList = addCheck(QStringLiteral(" &Черный список"), QStringLiteral("Контрагент в черном списке"));
    mEnterprise = addCheck(QStringLiteral("Предприятиe"), QStringLiteral("Включите эту опцию, если в карточке указаны реквизиты Вашей фирмы"));
    mNoStamp = addCheck(QStringLiteral("Без печати"), QStringLiteral("Предприятие работает без печати"));
    mNoSecondSignature = addCheck(QStringLiteral("Без 2-ой подписи"), QStringLiteral("Предприятие работает без второй подписи (главного бухгалтера)"));
    connect(mEnterprise, &QCheckBox::toggled, this, &ClientForm::applyEnterprise);
    addField(QStringLiteral("А&дрес"), CLI::ADRESS, QStringLiteral("@s100"));
    addField(QStringLiteral("Сооб&щение"), CLI::MESSAGEX, QStringLiteral("@s40"))
        ->setToolTip(QStringLiteral("Сообщение (памятка) при подстановке контрагента в документ"));
    addField(QStringLiteral("Телефон"), CLI::PHONE_1, QStringLiteral("@s30"));
    addField(QStringLiteral("Примечание"), CLI::P_REM_1, QStringLiteral("@s30"));
    addField(QStringLiteral("Факс"), CLI::PHONE_2, QStringLiteral("@s30"));
    addField(QStringLiteral("Примечание"), CLI::P_REM_2, QStringLiteral("@s30"));
    addField(QStringLiteral("Электронная почта"), CLI::EMAIL, QStringLiteral("@s40"));
    fillKinds();
    mChecked = {{mInn, Requisite::Inn}, {mKpp, Requisite::Kpp}, {mAccount, Requisite::Account}, {mCorrAccount, Requisite::CorrAccount}};
    for (QLineEdit *edit : {mInn, mKpp, mAccount, mCorrAccount, mBik})
        connect(edit, &QLineEdit::textChanged, this, &ClientForm::showRequisiteChecks);
    connect(mNaturalPerson, &QCheckBox::toggled, this, &ClientForm::showRequisiteChecks);
}

void ClientForm::addTaxServiceCheck(TaxServiceCheck check)
{
    auto *button = new QPushButton(QStringLiteral("Проверить в ФНС России"), this);
    button->setObjectName(QStringLiteral("checkTaxService"));
    button->setToolTip(QStringLiteral("Проверка реквизитов контрагента на сайте ФНС России"));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, check = std::move(check)] {
        if (const auto counterparty = typed())
            check(*counterparty);
    });
    addRow(QString(), button);
}

QPushButton *ClientForm::actionButton(const QString &text, const QString &tip, void (ClientForm::*action)())
{
    auto *button = new QPushButton(text, this);
    button->setToolTip(tip);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, action);
    mChangers.push_back(button);
    return button;
}

QCheckBox *ClientForm::addCheck(const QString &text, const QString &tip)
{
    auto *check = new QCheckBox(text, this);
    check->setToolTip(tip);
    addRow({}, check);
    mChangers.push_back(check);
    return check;
}

void ClientForm::fillKinds()
{
    mKind->addItem(QString(), QVariant::fromValue<qint64>(0));
    Table kinds(mContext.session, tableDef("CVid"));
    if (!kinds.open())
        return;
    kinds.set(kinds.key("BY_NAME"));
    while (kinds.next())
        mKind->addItem(kinds.record().text(CVI::NAME), QVariant::fromValue<qint64>(kinds.record().integer(CVI::NUMBER)));
}

void ClientForm::prepare(Record &record)
{
    if (record.integer(CLI::HOME) == 0) {
        record.setInteger(CLI::NOSTAMP, 0);
        record.setInteger(CLI::NO2SEAL, 0);
    }
}

void ClientForm::loadControls(const Record &record)
{
    const auto kind = record.integer(CLI::CVID);
    int index = mKind->findData(QVariant::fromValue<qint64>(kind));
    if (index < 0) { // a kind no longer in the directory is kept as it is
        mKind->addItem(QString(), QVariant::fromValue<qint64>(kind));
        index = mKind->count() - 1;
    }
    mKind->setCurrentIndex(index);
    mMarker = static_cast<int>(record.integer(CLI::COLOR));
    showMarker();
    mNaturalPerson->setChecked(record.integer(CLI::FIZIK) != 0);
    mBlackList->setChecked(record.integer(CLI::BLACKLIS) != 0);
    mEnterprise->setChecked(record.integer(CLI::HOME) != 0);
    mNoStamp->setChecked(record.integer(CLI::NOSTAMP) != 0);
    mNoSecondSignature->setChecked(record.integer(CLI::NO2SEAL) != 0);
    applyEnterprise(mEnterprise->isChecked());
    showRequisiteChecks();
    if (request() == FormRequest::View)
        for (QWidget *changer : mChangers)
            changer->setEnabled(false);
}

void ClientForm::collectControls(Record &record) const
{
    record.setInteger(CLI::CVID, mKind->currentData().toLongLong());
    record.setInteger(CLI::COLOR, mMarker);
    record.setInteger(CLI::FIZIK, mNaturalPerson->isChecked() ? 1 : 0);
    record.setInteger(CLI::BLACKLIS, mBlackList->isChecked() ? 1 : 0);
    record.setInteger(CLI::HOME, mEnterprise->isChecked() ? 1 : 0);
    record.setInteger(CLI::NOSTAMP, mNoStamp->isChecked() ? 1 : 0);
    record.setInteger(CLI::NO2SEAL, mNoSecondSignature->isChecked() ? 1 : 0);
}

void ClientForm::complete(Record &record)
{
    completeCounterparty(record, request() == FormRequest::Insert);
}

bool ClientForm::confirmSave(const Record &record)
{
    QString faults;
    QLineEdit *firstFaulty = nullptr;
    for (const auto &[edit, requisite] : mChecked)
        if (const auto fault = requisiteFault(record, requisite)) {
            faults += u'|' + *fault;
            if (!firstFaulty)
                firstFaulty = edit;
        }
    if (!firstFaulty || ask(QStringLiteral(" Реквизиты контрагента содержат ошибки:") + faults + QStringLiteral("|| Сохранить карточку как есть ?")))
        return true;
    firstFaulty->setFocus();
    return false;
}

void ClientForm::showRequisiteChecks()
{
    const auto record = typed();
    if (!record)
        return;
    for (const auto &[edit, requisite] : mChecked) {
        const auto fault = requisiteFault(*record, requisite);
        QPalette faulty;
        if (fault)
            faulty.setColor(QPalette::Text, requisiteFaultColour());
        edit->setPalette(faulty); // an empty palette gives the field the window's colours back
        edit->setToolTip(fault.value_or(QString()));
    }
}

void ClientForm::applyEnterprise(bool enterprise)
{
    for (QCheckBox *flag : {mNoStamp, mNoSecondSignature}) {
        flag->setVisible(enterprise);
        flag->setEnabled(enterprise && request() != FormRequest::View);
        if (!enterprise)
            flag->setChecked(false);
    }
}

void ClientForm::showMarker()
{
    QPalette palette = mMarkerBox->palette();
    const auto colour = markerColour(mMarker);
    palette.setColor(QPalette::Window, colour ? *colour : this->palette().color(QPalette::Window));
    mMarkerBox->setPalette(palette);
}

bool ClientForm::ask(const QString &text)
{
    constexpr int kYes = 0;
    return mContext.box.show({QStringLiteral("Вопрос"), text, MessageIcon::Question,
                              buttonCaptions({StandardButton::Yes, StandardButton::No}), kYes}) == kYes;
}

void ClientForm::tell(const QString &text)
{
    mContext.box.show({QStringLiteral("Сообщение"), text, MessageIcon::Information, {}, 0});
}

void ClientForm::fillKppFromInn()
{
    const QString inn = mInn->text();
    if (trimBlanks(inn).isEmpty()) {
        tell(QStringLiteral(" У контрагента не указан ИНН !"));
        return;
    }
    if (!ask(QStringLiteral(" Выполнить расчет КПП на основании ИНН ? || Внимание !|| Расчет КПП производится на основании данных о регистрации| контрагента по умолчанию и его обязательно необходимо проверить !")))
        return;
    mKpp->setText(kppFromInn(inn));
    mKpp->setFocus();
}

void ClientForm::fillBankByBik()
{
    const QString bik = trimBlanks(mBik->text()).toString();
    if (bik.isEmpty()) {
        if (const auto bank = selectBank(mContext, this))
            takeBank(*bank);
    } else if (BikDirectory(mContext.session).isEmpty()) {
        tell(QStringLiteral(" Необходимо загрузить информацию об БИК| (адрес сервера указан на заставке \"О Программе ...\")"));
    } else if (ask(QStringLiteral("Считать информацию о банке по его БИК ?"))) {
        if (const auto bank = findCounterpartyBank(mContext.session, bik)) {
            mCorrAccount->setText(bank->corrAccount);
            mBank->setText(bank->name);
        } else {
            tell(QStringLiteral(" Нет информации по указаному в карточке БИК| (Скорее всего БИК набран неверно !)"));
            if (const auto chosen = selectBank(mContext, this))
                takeBank(*chosen);
        }
    }
    mBik->setFocus();
}

void ClientForm::takeBank(const Record &bank)
{
    const CounterpartyBank taken = counterpartyBank(mContext.session, bank);
    if (taken.bik.isEmpty())
        return;
    mCorrAccount->setText(taken.corrAccount);
    mBank->setText(taken.name);
    mBik->setText(taken.bik);
}

void ClientForm::swapAccounts()
{
    if (!ask(QStringLiteral(" Поменять местами расчетный и корреспондентский счета ?")))
        return;
    const QString account = mAccount->text();
    mAccount->setText(mCorrAccount->text());
    mCorrAccount->setText(account);
}

void ClientForm::chooseMarker()
{
    if (const auto marker = askColor(this)) {
        mMarker = *marker;
        showMarker();
    }
}

void ClientForm::editName()
{
    EditTextDialog editor(mContext.box, kNameLength, mName->toPlainText(), request() == FormRequest::View, this);
    if (editor.exec() == QDialog::Accepted)
        mName->setPlainText(editor.text());
}

} // namespace kovrida

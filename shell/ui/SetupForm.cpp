#include "shell/ui/SetupForm.h"

#include "framework/ui/WindowContext.h"
#include "shell/SettingsVariants.h"
#include "shell/ui/NamedEntries.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

// Digits of the packed options SET:SOTA the form shows (0-based).
constexpr int kLineWidthOption = 6;
constexpr int kTabletOption = 7;
constexpr int kSecondSignatureOption = 8;

constexpr int kPackedOptions = 10;

const std::vector<ChoiceItem> kCopyWays = {{0, u"Командами принтера"_s}, {1, u"Копированием листов отчета"_s}};
const std::vector<ChoiceItem> kLineWidths = {
    {0, u"1"_s}, {1, u"5"_s}, {2, u"7"_s}, {3, u"10"_s}, {4, u"15"_s}, {5, u"20"_s}};
const std::vector<ChoiceItem> kSecondSignature = {
    {0, u"Вторая подпись не предусмотрена"_s}, {1, u"С правом одной подписи"_s}, {2, u"Без второй подписи"_s}};
const std::vector<ChoiceItem> kDateFormats = {
    {1, u"9.05.2014"_s}, {2, u"09.05.2014"_s}, {3, u"9 МАЯ 2014 г."_s}, {4, u"9.05.2014 года"_s},
    {5, u"09.05.2014 года"_s}, {6, u"9 МАЯ 2014 года"_s}, {7, u"09 МАЯ 2014 г."_s}, {8, u"09 МАЯ 2014"_s}};
const std::vector<ChoiceItem> kNumberFormats = {{1, u"12"_s}, {2, u"012"_s}, {3, u"0012"_s}};
const std::vector<ChoiceItem> kAmountFormats = {
    {1, u"12,345,678"_s}, {2, u"12345678"_s}, {3, u"12,345,678="_s}, {4, u"12345678-90(=)"_s},
    {5, u"12,345,678.90"_s}, {6, u"12345678.90"_s}, {7, u"12,345,678.90="_s}, {8, u"12345678.90="_s},
    {9, u"12,345,678=90"_s}, {10, u"12345678=90"_s}, {11, u"12,345,678 90"_s}, {12, u"12345678 90"_s},
    {13, u"12,345,678-90"_s}, {14, u"12345678-90"_s}, {15, u"12345678-90="_s}, {16, u"12345678,90"_s},
    {17, u"12345678,90="_s}, {18, u"12345678,90 ="_s}};

std::vector<ChoiceItem> choicesOf(const NamedEntries &entries)
{
    std::vector<ChoiceItem> choices;
    for (const auto &[number, name] : entries.entries())
        choices.push_back({static_cast<std::int64_t>(number), name});
    return choices;
}

// One digit of the ten packed options SET:SOTA (0 when the text is shorter or holds no digit there).
// Writing keeps the other nine and turns blanks into 0.
ControlValue packedDigit(int position)
{
    return {
        [position](const Record &record) -> std::int64_t {
            const QString packed = record.text(SET::SOTA);
            return position < packed.size() && packed.at(position).isDigit() ? packed.at(position).digitValue() : 0;
        },
        [position](Record &record, std::int64_t value) {
            const QString text = record.text(SET::SOTA);
            QString packed;
            for (int i = 0; i < kPackedOptions; ++i)
                packed += i < text.size() && text.at(i).isDigit() ? text.at(i) : QChar(u'0');
            packed[position] = QChar(u'0' + static_cast<int>(value));
            record.setText(SET::SOTA, packed);
        },
    };
}

} // namespace

SetupForm::SetupForm(WindowContext context, FormRequest request, QWidget *parent)
    : FormWindow(context, tableDef("SetUp"), request, parent)
{
    setCaptions({u"Добавить настройку ?"_s, u"Изменить настройку ?"_s, u"Просмотр настройки"_s});
    setHelpTopic(u"FormSetup.htm"_s);
    const NamedEntries enterprises(context.session, CLI::NOMER, CLI::PAY_1, [](const Record &client) { return client.integer(CLI::HOME) == 1; });
    const NamedEntries projects(context.session, VID::NUMBER, VID::NAME);
    const NamedEntries kinds(context.session, CHE::NUMBER, CHE::NAME);
    buildGeneralTab(enterprises, projects, kinds);
    buildDocumentsTab();
}

void SetupForm::buildGeneralTab(const NamedEntries &enterprises, const NamedEntries &projects, const NamedEntries &kinds)
{
    addTab(u" &1. Общие"_s);
    addField(u"&Наименование настройки программы"_s, SET::NAME, u"@s40"_s);
    addChoice(u"&Предприятие"_s, SET::PAY_OUT_DEFAULT, choicesOf(enterprises));
    addChoice(u"П&роект"_s, SET::PROJECT, choicesOf(projects));
    addChoice(u"&Вид платежа"_s, SET::CHEM_VID, choicesOf(kinds));
    addChoice(u"Кол-во копий отчетов задавать"_s, SET::TYPECOPY, kCopyWays);
    addChoice(u" Толщина линий в отчетах "_s, packedDigit(kLineWidthOption), kLineWidths);
    addCheckBox(u"Планшетный компьютер (большие калькулятор и календарь)"_s, packedDigit(kTabletOption));
    addField(u"Период для списков по умолчанию (91 год, 92 квартал, 93 месяц, 94 декада, 95 неделя)"_s, SET::PERIOD, u"n_5"_s);
    addCheckBox(u"Не заменять кавычки при экспорте в MS Word"_s, SET::SETWORD1);
    addField(u"Ставка налога (НДС)"_s, SET::NDS, u"n_6.2"_s);
    addCheckBox(u"При открытии списка - перейти на последний документ"_s, SET::DOWN);
    addCheckBox(u"Запрашивать указание контрагента при сохранении нового документа"_s, SET::NOCLIENT);
    addSection(buildTaxes());
}

QGroupBox *SetupForm::buildTaxes()
{
    auto *group = new QGroupBox(u" Н&алоги для расчета шаблонов назначения платежа "_s, this);
    auto *grid = new QGridLayout(group);
    const QString headings[] = {u"Наименование"_s, u"Процент"_s, u"в том числе"_s};
    for (int column = 0; column < static_cast<int>(std::size(headings)); ++column)
        grid->addWidget(new QLabel(headings[column], group), 0, column);
    int row = 0;
    for (const VariantTaxFields &tax : kVariantTaxFields) {
        ++row;
        grid->addWidget(createField(headings[0], tax.name, u"@s20"_s), row, 0);
        grid->addWidget(createField(headings[1], tax.rate, u"n_6.2"_s), row, 1);
        grid->addWidget(createCheckBox(headings[2], fieldValue(tax.contained)), row, 2);
    }
    return group;
}

void SetupForm::buildDocumentsTab()
{
    addTab(u" &2. Платежные документы"_s);
    addChoice(u"Сообщение в платежке при отсутствии второй подписи "_s, packedDigit(kSecondSignatureOption), kSecondSignature);
    addCheckBox(u"Не ставить точку в конце суммы прописью"_s, SET::ENDPOINT);
    addCheckBox(u"Не печатать в сумме прописью '00 копеек'"_s, SET::NOTZERROPRINT);
    addChoice(u"Формат печати даты платежки"_s, SET::FORMATDATE, kDateFormats);
    addField(u"Изменять дату на"_s, SET::INCRIMENT_DATE, u"n-_5"_s);
    addField(u"Очередность"_s, SET::QU, u"n_1"_s);
    addField(u"Кол-во экземпляров"_s, SET::KE, u"n_3"_s);
    addCheckBox(u"Без вида платежа"_s, SET::NOPRINTVP);
    addChoice(u"Формат № платежки"_s, SET::FORMATNOMERPP, kNumberFormats);
    addCheckBox(u"Проверять реквизиты"_s, SET::CHECKBANK);
    addCheckBox(u"Установить срок платежа"_s, SET::FLAGSROK);
    addField(u"Статус"_s, SET::STATUS, u"n02"_s);
    addChoice(u" &Формат печати суммы платежного поручения ( Пример: 12345678 рублей 90 копеек )"_s, SET::FORMATS, kAmountFormats);
}

void SetupForm::prepare(Record &record)
{
    if (request() == FormRequest::Insert)
        applyNewVariantDefaults(record);
}

} // namespace kovrida

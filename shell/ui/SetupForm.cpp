#include "shell/ui/SetupForm.h"

#include "framework/ui/WindowContext.h"
#include "shell/SettingsVariants.h"
#include "shell/ui/MirroredControls.h"
#include "shell/ui/NamedEntries.h"
#include "store/Dictionary.h"
#include "store/Record.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

// Digits of the packed options SET:SOTA the form shows (0-based).
constexpr int kLineWidthOption = 6;
constexpr int kTabletOption = 7;
constexpr int kSecondSignatureOption = 8;

constexpr int kTaxes = 3;
const QString kNumberPicture = u"n_5"_s; // the hidden edits of drop lists and check boxes

const std::vector<std::pair<int, QString>> kCopyWays = {{0, u"Командами принтера"_s}, {1, u"Копированием листов отчета"_s}};
const std::vector<std::pair<int, QString>> kLineWidths = {
    {0, u"1"_s}, {1, u"5"_s}, {2, u"7"_s}, {3, u"10"_s}, {4, u"15"_s}, {5, u"20"_s}};
const std::vector<std::pair<int, QString>> kSecondSignature = {
    {0, u"Вторая подпись не предусмотрена"_s}, {1, u"С правом одной подписи"_s}, {2, u"Без второй подписи"_s}};
const std::vector<std::pair<int, QString>> kDateFormats = {
    {1, u"9.05.2014"_s}, {2, u"09.05.2014"_s}, {3, u"9 МАЯ 2014 г."_s}, {4, u"9.05.2014 года"_s},
    {5, u"09.05.2014 года"_s}, {6, u"9 МАЯ 2014 года"_s}, {7, u"09 МАЯ 2014 г."_s}, {8, u"09 МАЯ 2014"_s}};
const std::vector<std::pair<int, QString>> kNumberFormats = {{1, u"12"_s}, {2, u"012"_s}, {3, u"0012"_s}};
const std::vector<std::pair<int, QString>> kAmountFormats = {
    {1, u"12,345,678"_s}, {2, u"12345678"_s}, {3, u"12,345,678="_s}, {4, u"12345678-90(=)"_s},
    {5, u"12,345,678.90"_s}, {6, u"12345678.90"_s}, {7, u"12,345,678.90="_s}, {8, u"12345678.90="_s},
    {9, u"12,345,678=90"_s}, {10, u"12345678=90"_s}, {11, u"12,345,678 90"_s}, {12, u"12345678 90"_s},
    {13, u"12,345,678-90"_s}, {14, u"12345678-90"_s}, {15, u"12345678-90="_s}, {16, u"12345678,90"_s},
    {17, u"12345678,90="_s}, {18, u"12345678,90 ="_s}};

std::vector<std::pair<int, QString>> choicesOf(const NamedEntries &entries)
{
    std::vector<std::pair<int, QString>> choices;
    for (const auto &[number, name] : entries.entries())
        choices.emplace_back(static_cast<int>(number), name);
    return choices;
}

} // namespace

SetupForm::SetupForm(WindowContext context, FormRequest request, QWidget *parent)
    : FormWindow(context, tableDef("SetUp"), request, parent), mGenericRows(findChild<QFormLayout *>()), mTabs(new QTabWidget(this))
{
    setCaptions({u"Добавить настройку ?"_s, u"Изменить настройку ?"_s, u"Просмотр настройки"_s});
    setHelpTopic(u"FormSetup.htm"_s);
    const NamedEntries enterprises(context.session, "Clients", "NOMER", "PAY_1", [](const Record &client) { return client.integer("HOME") == 1; });
    const NamedEntries projects(context.session, "Vid", "NUMBER", "NAME");
    const NamedEntries kinds(context.session, "Chem", "NUMBER", "NAME");
    buildGeneralTab(enterprises, projects, kinds);
    buildDocumentsTab();
    mGenericRows->addRow(mTabs);
}

void SetupForm::buildGeneralTab(const NamedEntries &enterprises, const NamedEntries &projects, const NamedEntries &kinds)
{
    auto *page = new QWidget(mTabs);
    auto *rows = new QFormLayout(page);
    mTabs->addTab(page, u" &1. Общие"_s);
    edit(rows, u"&Наименование настройки программы"_s, "NAME", u"@s40"_s);
    choice(rows, u"&Предприятие"_s, "PAY_OUT_DEFAULT", choicesOf(enterprises), wholeField());
    choice(rows, u"П&роект"_s, "PROJECT", choicesOf(projects), wholeField());
    choice(rows, u"&Вид платежа"_s, "CHEM_VID", choicesOf(kinds), wholeField());
    choice(rows, u"Кол-во копий отчетов задавать"_s, "TYPECOPY", kCopyWays, wholeField());
    choice(rows, u" Толщина линий в отчетах "_s, "SOTA", kLineWidths, packedDigit(kLineWidthOption));
    rows->addRow(flag(u"Планшетный компьютер (большие калькулятор и календарь)"_s, "SOTA", packedDigit(kTabletOption)));
    edit(rows, u"Период для списков по умолчанию (91 год, 92 квартал, 93 месяц, 94 декада, 95 неделя)"_s, "PERIOD", u"n_5"_s);
    rows->addRow(flag(u"Не заменять кавычки при экспорте в MS Word"_s, "SETWORD1", wholeField()));
    edit(rows, u"Ставка налога (НДС)"_s, "NDS", u"n_6.2"_s);
    rows->addRow(flag(u"При открытии списка - перейти на последний документ"_s, "DOWN", wholeField()));
    rows->addRow(flag(u"Запрашивать указание контрагента при сохранении нового документа"_s, "NOCLIENT", wholeField()));
    rows->addRow(buildTaxes());
}

QGroupBox *SetupForm::buildTaxes()
{
    auto *group = new QGroupBox(u" Н&алоги для расчета шаблонов назначения платежа "_s, this);
    auto *grid = new QGridLayout(group);
    const QString headings[] = {u"Наименование"_s, u"Процент"_s, u"в том числе"_s};
    for (int column = 0; column < static_cast<int>(std::size(headings)); ++column)
        grid->addWidget(new QLabel(headings[column], group), 0, column);
    for (int tax = 1; tax <= kTaxes; ++tax) {
        const std::string number = std::to_string(tax);
        for (const auto &[heading, field, picture, column] : {std::tuple{headings[0], "NAME_NALOG_" + number, u"@s20"_s, 0},
                                                               std::tuple{headings[1], "PROCENT_NALOG_" + number, u"n_6.2"_s, 1}}) {
            addField(heading, field, picture);
            auto [caption, edit] = takeLastRow();
            delete caption;
            grid->addWidget(edit, tax, column);
            keep(edit);
        }
        grid->addWidget(flag(headings[2], "NALOG_VID_" + number, wholeField()), tax, 2);
    }
    return group;
}

void SetupForm::buildDocumentsTab()
{
    auto *page = new QWidget(mTabs);
    auto *rows = new QFormLayout(page);
    mTabs->addTab(page, u" &2. Платежные документы"_s);
    choice(rows, u"Сообщение в платежке при отсутствии второй подписи "_s, "SOTA", kSecondSignature, packedDigit(kSecondSignatureOption));
    rows->addRow(flag(u"Не ставить точку в конце суммы прописью"_s, "ENDPOINT", wholeField()));
    rows->addRow(flag(u"Не печатать в сумме прописью '00 копеек'"_s, "NOTZERROPRINT", wholeField()));
    choice(rows, u"Формат печати даты платежки"_s, "FORMATDATE", kDateFormats, wholeField());
    edit(rows, u"Изменять дату на"_s, "INCRIMENT_DATE", u"n-_5"_s);
    edit(rows, u"Очередность"_s, "QU", u"n_1"_s);
    edit(rows, u"Кол-во экземпляров"_s, "KE", u"n_3"_s);
    rows->addRow(flag(u"Без вида платежа"_s, "NOPRINTVP", wholeField()));
    choice(rows, u"Формат № платежки"_s, "FORMATNOMERPP", kNumberFormats, wholeField());
    rows->addRow(flag(u"Проверять реквизиты"_s, "CHECKBANK", wholeField()));
    rows->addRow(flag(u"Установить срок платежа"_s, "FLAGSROK", wholeField()));
    edit(rows, u"Статус"_s, "STATUS", u"n02"_s);
    choice(rows, u" &Формат печати суммы платежного поручения ( Пример: 12345678 рублей 90 копеек )"_s, "FORMATS", kAmountFormats, wholeField());
}

void SetupForm::edit(QFormLayout *page, const QString &label, std::string_view field, const QString &picture)
{
    addField(label, field, picture);
    auto [caption, edit] = takeLastRow();
    page->addRow(caption, edit);
    keep(edit);
}

void SetupForm::choice(QFormLayout *page, const QString &label, std::string_view field, const Choices &choices, MirroredValue value)
{
    auto *list = new QComboBox(this);
    for (const auto &[number, text] : choices)
        list->addItem(text, number);
    QLabel *caption = nullptr;
    QLineEdit *hidden = field == "SOTA" ? packedOptions() : hiddenField(label, field, &caption);
    if (!caption)
        caption = new QLabel(label, this);
    caption->setBuddy(list);
    page->addRow(caption, list);
    mirrorChoice(list, hidden, std::move(value));
    keep(list);
    mStandIns.push_back(list);
}

QCheckBox *SetupForm::flag(const QString &label, std::string_view field, MirroredValue value)
{
    auto *box = new QCheckBox(label, this);
    QLabel *caption = nullptr;
    QLineEdit *hidden = field == "SOTA" ? packedOptions() : hiddenField(label, field, &caption);
    delete caption;
    mirrorCheckBox(box, hidden, std::move(value));
    keep(box);
    mStandIns.push_back(box);
    return box;
}

QLineEdit *SetupForm::hiddenField(const QString &label, std::string_view field, QLabel **caption)
{
    addField(label, field, field == "SOTA" ? u"@s10"_s : kNumberPicture);
    auto [shownCaption, edit] = takeLastRow();
    *caption = shownCaption;
    edit->hide();
    return static_cast<QLineEdit *>(edit);
}

QLineEdit *SetupForm::packedOptions()
{
    if (!mPacked) {
        QLabel *caption = nullptr;
        mPacked = hiddenField(u"Параметры"_s, "SOTA", &caption);
        delete caption;
    }
    return mPacked;
}

std::pair<QLabel *, QWidget *> SetupForm::takeLastRow()
{
    const QFormLayout::TakeRowResult row = mGenericRows->takeRow(mGenericRows->rowCount() - 1);
    auto *caption = qobject_cast<QLabel *>(row.labelItem->widget());
    QWidget *edit = row.fieldItem->widget();
    delete row.labelItem;
    delete row.fieldItem;
    return {caption, edit};
}

void SetupForm::prepare(Record &record)
{
    if (request() == FormRequest::Insert)
        applyNewVariantDefaults(record);
    if (request() == FormRequest::View) {
        for (QWidget *control : mStandIns)
            control->setEnabled(false);
    }
}

void SetupForm::showEvent(QShowEvent *event)
{
    // The generic form chains its own edits first; the drop lists and check boxes stand between
    // them on the page, so Tab follows the page from top to bottom, then the buttons.
    if (!mOrdered) {
        mOrdered = true;
        std::vector<QWidget *> order = mControls;
        for (QPushButton *button : findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
            order.push_back(button);
        for (std::size_t i = 1; i < order.size(); ++i)
            setTabOrder(order[i - 1], order[i]);
    }
    FormWindow::showEvent(event);
}

} // namespace kovrida

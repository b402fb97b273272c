#include "shell/CommandMap.h"

namespace kovrida {

namespace {

Command separator()
{
    return {};
}

} // namespace

const std::vector<Menu> &commandMenus()
{
    static const std::vector<Menu> menus{
        {QStringLiteral("&Файл"),
         {
             {QStringLiteral("Настройки программы"), QStringLiteral("Alt+F2"), QStringLiteral("Browse_SetupCurrent"), {}},
             {QStringLiteral("Настройка принтера"), QStringLiteral("Alt+F3"), kPrinterSetupProcedure, {}},
             {QStringLiteral("Шрифт для отчетов"), QStringLiteral("Alt+F7"), QStringLiteral("SetupReportFont"), {}},
             {QStringLiteral("Архив отчетов"), {}, QStringLiteral("Browse_RArchive"), {}},
             separator(),
             {QStringLiteral("Изменить дату"), QStringLiteral("Alt+F8"), QStringLiteral("AskCurDate"), {}},
             {QStringLiteral("Расчет длины периода"), {}, QStringLiteral("AskCalcInterval"), {}},
             {QStringLiteral("Калькулятор"), QStringLiteral("Alt+F5"), QStringLiteral("CalcBig"), {}},
             {QStringLiteral("Счетчик банкнот"), QStringLiteral("Alt+F6"), QStringLiteral("Calc_Banknot"), {}},
             separator(),
             {QStringLiteral("Выход"), QStringLiteral("Alt+F4"), kExitProcedure, {}},
         }},
        {QStringLiteral("&Правка"),
         {
             {QStringLiteral("&Отменить"), QStringLiteral("Ctrl+Z"), kEditProcedure, QStringLiteral("undo")},
             separator(),
             {QStringLiteral("&Вырезать"), QStringLiteral("Shift+Del"), kEditProcedure, QStringLiteral("cut")},
             {QStringLiteral("&Копировать"), QStringLiteral("Ctrl+Ins"), kEditProcedure, QStringLiteral("copy")},
             {QStringLiteral("Вст&авить"), QStringLiteral("Shift+Ins"), kEditProcedure, QStringLiteral("paste")},
         }},
        {QStringLiteral("&Документы"),
         {
             {QStringLiteral("Платежные документы"), QStringLiteral("F2"), QStringLiteral("Browse_Plat"), {}},
             {QStringLiteral("Выгрузить в клиент-банк"), {}, QStringLiteral("Browse_CBExport"), {}},
             {QStringLiteral("Загрузить выписку банка"), {}, QStringLiteral("Import_Statement"), {}},
             {QStringLiteral("Архив по контрагентам"), QStringLiteral("F3"), QStringLiteral("Browse_Archive"), {}},
             {QStringLiteral("Диаграмма по оборотам"), QStringLiteral("F4"), QStringLiteral("Diagramm"), {}},
             separator(),
             {QStringLiteral("Реестр платежек"), QStringLiteral("F5"), QStringLiteral("Report_PlatAll"), {}},
             {QStringLiteral("Реестр по выписке"), QStringLiteral("F6"), QStringLiteral("Report_PlatAllV"), {}},
         }},
        {QStringLiteral("Сп&равочники"),
         {
             {QStringLiteral("Контрагенты"), {}, QStringLiteral("Browse_Client"), QStringLiteral("0")},
             {QStringLiteral("Группы контрагентов"), {}, QStringLiteral("Browse_CVid"), {}},
             {QStringLiteral("Контрагенты по группам"), {}, QStringLiteral("Tree_Client"), {}},
             separator(),
             {QStringLiteral("Проекты"), {}, QStringLiteral("Browse_Project"), {}},
             {QStringLiteral("Виды платежей"), {}, QStringLiteral("Browse_Chem"), {}},
             {QStringLiteral("Шаблоны назначения"), {}, QStringLiteral("Browse_Remark"), {}},
             separator(),
             {QStringLiteral("Банки и коды (БИК)"), {}, QStringLiteral("Browse_BIK"), {}},
             {QStringLiteral("Бюджетные коды (КБК)"), {}, QStringLiteral("Browse_KBK"), {}},
         }},
        {QStringLiteral("&Сервис"),
         {
             {QStringLiteral("Экспорт данных (БД)"), {}, QStringLiteral("AskExportOffice"), {}},
             {QStringLiteral("Удалить документы"), {}, QStringLiteral("Erase_Document"), {}},
             separator(),
             {QStringLiteral("Контрагенты из MS Excel"), {}, QStringLiteral("Ask_XLS"), {}},
             {QStringLiteral("Контрагенты из OO / Libre Calc"), {}, QStringLiteral("Ask_ODS"), {}},
             separator(),
             {QStringLiteral("Шаблон платежки в MS Word"), {}, QStringLiteral("EditPlatTemplate"), QStringLiteral("1")},
             {QStringLiteral("Шаблон платежки в OO / Libre Writer"), {}, QStringLiteral("EditPlatTemplate"), QStringLiteral("2")},
         }},
    };
    return menus;
}

const Menu &helpMenu()
{
    static const Menu menu{
        QStringLiteral("Спра&вка"),
        {
            {QStringLiteral("Вызов справки"), QStringLiteral("F1"), kHelpContentsProcedure, {}},
            separator(),
            {QStringLiteral("Сайт программы Kovrida"), {}, kOpenAddressProcedure, kMakerSite},
            {QStringLiteral("Сайт компании Veltrano"), {}, kOpenAddressProcedure, QStringLiteral("https://www.veltrano.ru/")},
            {QStringLiteral("Форум пользователей"), {}, kOpenAddressProcedure, kMakerForum},
            {QStringLiteral("Задать вопрос в Skype"), {}, kOpenAddressProcedure, kSupportCall},
            {QStringLiteral("Задать вопрос по e-mail"), {}, QStringLiteral("SendEMessage"), QStringLiteral("1 ") + kSupportMail},
            {QStringLiteral("Подписка на новости"), {}, QStringLiteral("SendEMessage"), QStringLiteral("2 ") + kSupportMail},
            {QStringLiteral("Отправить E-Mail"), {}, QStringLiteral("SendEMessage"), QStringLiteral("3")},
            separator(),
            {QStringLiteral("Проверка обновлений"), {}, QStringLiteral("AskUpdate"), QStringLiteral("1")},
            {QStringLiteral("О программе ..."), {}, QStringLiteral("About"), {}},
        }};
    return menu;
}

const std::vector<Command> &toolbarCommands()
{
    static const std::vector<Command> buttons{
        {QStringLiteral("Платежные документы"), {}, QStringLiteral("Browse_Plat"), {}},
        {QStringLiteral("Выгрузить в клиент-банк"), {}, QStringLiteral("Browse_CBExport"), {}},
        {QStringLiteral("Контрагенты"), {}, QStringLiteral("Browse_Client"), QStringLiteral("0")},
        {QStringLiteral("Бюджетные коды (КБК)"), {}, QStringLiteral("Browse_KBK"), {}},
        {QStringLiteral("Архив по контрагентам"), {}, QStringLiteral("Browse_Archive"), {}},
        {QStringLiteral("Настройки программы"), {}, QStringLiteral("Browse_SetupCurrent"), {}},
        {QStringLiteral("Контрагенты по группам"), {}, QStringLiteral("Tree_Client"), {}},
        {QStringLiteral("Реестр платежек"), {}, QStringLiteral("Report_PlatAll"), {}},
        {QStringLiteral("Банки и коды (БИК)"), {}, QStringLiteral("Browse_BIK"), {}},
        {QStringLiteral("Диаграмма по оборотам"), {}, QStringLiteral("Diagramm"), {}},
        {QStringLiteral("Счетчик банкнот"), {}, QStringLiteral("Calc_Banknot"), {}},
        {QStringLiteral("Проверка обновлений"), {}, QStringLiteral("AskUpdate"), QStringLiteral("1")},
        {QStringLiteral("Сайт программы Kovrida"), {}, kOpenAddressProcedure, kMakerSite},
        {QStringLiteral("Форум пользователей"), {}, kOpenAddressProcedure, kMakerForum},
        {QStringLiteral("Вопрос по e-mail"), {}, QStringLiteral("SendEMessage"), QStringLiteral("1 ") + kSalesMail},
    };
    return buttons;
}

} // namespace kovrida

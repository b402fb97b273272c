// The tables of the program: which file holds each, its fields in order with their types and widths,
// its keys with their components and attributes, and which keys number new records.
//
// Dates are day numbers (day 4 is 1 January 1801, 0 = no date); times count hundredths of a second
// from midnight plus one (0 = no time); amounts are DECIMAL(13,2) roubles and kopecks.
//
// PLA:REMARK_1 is laid out in fixed positions (counted from 1): 1-800 the purpose text, 801-840 the
// budget code (indicator 104), 841-880 OKTMO (105), 881-890 basis (106), 891-910 tax period (107),
// 911-940 basis document number (108), 941-960 its date (109), 961-970 payment type (110).
//
// Links between tables are by value and never cascade: PLA:PAY and PLA:POTREB -> CLI:NOMER (payer and
// payee), PLA:CHEM_VID -> CHE:NUMBER, PLA:VID -> VID:NUMBER, CLI:CVID -> CVI:NUMBER, BIK:TOWN ->
// BTO:NUMBER, KBK:GRUPPA -> GRK:NUMBER, SET:PAY_OUT_DEFAULT -> CLI:NOMER, SET:PROJECT -> VID:NUMBER,
// SET:CHEM_VID -> CHE:NUMBER. A missing record at the other end reads as a blank one.
#include "store/Dictionary.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <deque>
#include <stdexcept>
#include <string>

namespace kovrida {

namespace {

const TableDef kPlatTable{
    "Plat", "PLA", "Plat1", DataFile::Plat, 1085,
    {
        {"NUMBER", FieldType::Long},                 // internal number of the record, auto-numbered; other records refer to a payment order by it
        {"DOCUMENT", FieldType::Group, 0, 0, false, 18}, // group of fields 3 to 20
        {"DATEX", FieldType::Long},                  // date of the document (day number)
        {"YEAR", FieldType::Long},                   // year of the document; the group within which PLA:NOMER is numbered
        {"NOMER", FieldType::Long},                  // document number shown and printed
        {"PAY", FieldType::UShort},                  // payer: counterparty number (CLI:NOMER)
        {"POTREB", FieldType::UShort},               // payee: counterparty number (CLI:NOMER)
        {"S1", FieldType::Decimal, 13, 2},           // amount
        {"USL_1", FieldType::Long},                  // second date of the document (day number), set equal to the document date on a new order
        {"D_BANK", FieldType::Long},                 // date of the bank statement in which the payment passed (day number); 0 = not yet passed
        {"VID", FieldType::UShort},                  // project number (VID:NUMBER); 0 = none
        {"CHEM_VID", FieldType::UShort},             // payment kind number (CHE:NUMBER)
        {"PRINTKPP", FieldType::Byte},
        {"QU1", FieldType::Byte},                    // payment priority ("Очередность"), one digit
        {"SR1", FieldType::Long},                    // payment due date ("Срок платежа"), day number
        {"ERASE_2", FieldType::PString, 26},         // payment identifier (field 22 "Код", УИН/УИП), up to 25 characters
        {"ERASE_3", FieldType::UShort},              // 1 = the payment kind is neither printed nor exported ("Без вида платежа")
        {"KE", FieldType::Byte},                     // number of printed copies ("Кол-во экземпляров")
        {"COLOR", FieldType::UShort},                // colour marker number
        {"STATUS", FieldType::Byte},                 // status of the originator ("Статус"), two digits
        {"REMARK_1", FieldType::String, 1000},       // payment purpose and budget indicators, laid out as below
        {"B1", FieldType::Byte},                     // 1 = do not print the document number
        {"B2", FieldType::Byte},                     // 1 = do not print the document date
        {"SAKZEPT", FieldType::Byte},
        {"ACTION", FieldType::Byte},
        {"MARK", FieldType::UShort},                 // bookmark flag set from the list
        {"DOC_REM", FieldType::Memo, 1000},          // a note to the document (not printed)
        {"NAZ_PL", FieldType::PString, 2},           // income-type code of a transfer of income to a person (field 20), blank for other payments
    },
    {
        {"KEY_1", "Pla:KEY_1", {{"NUMBER"}}, Unique | NoCase | Primary, 0},
        {"KEY_3", "Pla:KEY_3", {{"YEAR"}, {"NOMER"}}, NoCase | Opt, 1},
        {"BY_DATE", "Pla:BY_DATE", {{"DATEX"}, {"NOMER"}}, NoCase | Opt, -1},
        {"BY_VID", "По проекту", {{"VID"}, {"NOMER"}, {"DATEX"}}, NoCase | Opt, -1},
        {"BY_POTREB", "По получателю документа", {{"POTREB"}, {"DATEX"}, {"NOMER"}}, NoCase | Opt, -1},
        {"BY_BANK", "По прохождению банка", {{"D_BANK"}, {"DATEX"}, {"NOMER"}}, Opt, -1},
        {"BY_SUMMA", "По сумме документа", {{"S1"}, {"DATEX"}, {"NOMER"}}, NoCase, -1},
    },
};

const TableDef kClientsTable{
    "Clients", "CLI", "Client2", DataFile::Plat, 1202,
    {
        {"NOMER", FieldType::Long},                  // counterparty number, auto-numbered
        {"INN", FieldType::String, 30},              // INN
        {"KPP", FieldType::String, 30},              // KPP
        {"PAY_1", FieldType::String, 250},           // full name as written in payment orders
        {"BANK1", FieldType::String, 100},           // name of the bank (with its town)
        {"BANK2", FieldType::String, 100},           // second line of the bank name
        {"COUNT1", FieldType::String, 20},           // settlement account
        {"COUNT2", FieldType::String, 20},           // correspondent account of the bank
        {"COUNT3", FieldType::String, 20},           // spare
        {"COUNT4", FieldType::String, 20},           // spare
        {"BIK1", FieldType::String, 20},             // BIK of the bank
        {"BIK2", FieldType::String, 20},             // second bank code
        {"BIK3", FieldType::String, 20},             // spare
        {"BIK4", FieldType::String, 20},             // spare
        {"ADRESS", FieldType::String, 100},          // address
        {"MESSAGEX", FieldType::String, 40},         // reminder shown when the counterparty is put into a document
        {"BLACKLIS", FieldType::Byte},               // 1 = in the black list
        {"PHONE_1", FieldType::String, 30},          // telephone
        {"P_REM_1", FieldType::String, 30},          // note to the telephone
        {"PHONE_2", FieldType::String, 30},          // fax
        {"P_REM_2", FieldType::String, 30},          // note to the fax
        {"HOME", FieldType::Byte},                   // 1 = one of the user's own enterprises
        {"CVID", FieldType::Long},                   // counterparty kind (CVI:NUMBER); 0 = none
        {"NOSTAMP", FieldType::Byte},                // own enterprise: works without a seal
        {"NO2SEAL", FieldType::Byte},                // own enterprise: works without a second signature
        {"FIZIK", FieldType::Byte},                  // 1 = natural person or sole trader
        {"ZB1", FieldType::Byte},                    // spare
        {"ZB2", FieldType::Byte},                    // spare
        {"ZB3", FieldType::Byte},                    // spare
        {"ZB4", FieldType::Byte},                    // spare
        {"COLOR", FieldType::Byte},                  // colour marker number (0 = none)
        {"ZL1", FieldType::Long},                    // spare
        {"ZL2", FieldType::Long},                    // spare
        {"ZL3", FieldType::Long},                    // spare
        {"ZL4", FieldType::Long},                    // spare
        {"ZL5", FieldType::Long},                    // spare
        {"EMAIL", FieldType::String, 40},            // e-mail address
        {"ZS2", FieldType::String, 40},              // spare
        {"ZS3", FieldType::String, 100},             // spare
        {"NAME", FieldType::String, 20},             // short name
        {"ZS5", FieldType::String, 20},              // spare
        {"ZD1", FieldType::Decimal, 13, 2},          // spare
        {"ZD2", FieldType::Decimal, 13, 2},          // spare
    },
    {
        {"BY_NUMBER", "По уникальному номеру", {{"NOMER"}}, Unique | NoCase | Opt | Primary, 0},
        {"BY_NAME", "По наименованию", {{"PAY_1"}}, NoCase, -1},
        {"BY_VID", "По виду клиента", {{"CVID"}, {"PAY_1"}}, NoCase, -1},
        {"BY_BLACKLIST", "По  черному/рабочему списку", {{"BLACKLIS"}, {"PAY_1"}}, NoCase, -1},
        {"BY_HOME", "По своим реквизитам", {{"HOME"}, {"PAY_1"}}, NoCase, -1},
    },
};

const TableDef kChemTable{
    "Chem", "CHE", "Chem1", DataFile::Plat, 23,
    {
        {"NUMBER", FieldType::UShort},               // number of the payment kind, auto-numbered
        {"NAME", FieldType::PString, 21},            // name of the payment kind as printed and exported, up to 20 characters
    },
    {
        {"BY_NUMBER", "Автонумерация", {{"NUMBER"}}, Unique | NoCase | Primary, 0},
        {"BY_NAME", "По наименованию", {{"NAME"}}, NoCase, -1},
    },
};

const TableDef kSetUpTable{
    "SetUp", "SET", "Sets1", DataFile::Plat, 435,
    {
        {"PAY_OUT_DEFAULT", FieldType::UShort},      // default payer enterprise (counterparty number)
        {"CHEM_VID", FieldType::UShort},             // default payment kind (CHE:NUMBER)
        {"DISPLAYNOTE", FieldType::Byte},
        {"SOTA", FieldType::PString, 11},
        {"INCRIMENT_DATE", FieldType::Short},        // "Изменять дату на" (days)
        {"QU", FieldType::Byte},                     // default payment priority ("Очередность")
        {"PERIOD", FieldType::UShort},               // default period of lists ("Период для списков по умолчанию")
        {"ERASE_1", FieldType::PString, 11},
        {"KE", FieldType::UShort},                   // default number of copies ("Кол-во экземпляров")
        {"EXCELSLOW", FieldType::Byte},
        {"NAME_NALOG_1", FieldType::String, 20},     // name of tax 1 for purpose templates
        {"NAME_NALOG_2", FieldType::String, 20},     // name of tax 2
        {"NAME_NALOG_3", FieldType::String, 20},     // name of tax 3
        {"PROCENT_NALOG_1", FieldType::Real},        // percent of tax 1
        {"PROCENT_NALOG_2", FieldType::Real},        // percent of tax 2
        {"PROCENT_NALOG_3", FieldType::Real},        // percent of tax 3
        {"NALOG_VID_1", FieldType::Byte},            // tax 1 is included in the amount ("в том числе")
        {"NALOG_VID_2", FieldType::Byte},            // tax 2 is included in the amount
        {"NALOG_VID_3", FieldType::Byte},            // tax 3 is included in the amount
        {"NDS", FieldType::Real},                    // VAT rate, percent ("Ставка налога (НДС)")
        {"L0", FieldType::UShort},
        {"L1", FieldType::UShort},
        {"L3", FieldType::UShort},
        {"REGISTER", FieldType::Byte},
        {"NEWREZERV5", FieldType::PString, 6},
        {"DOPOLN", FieldType::PString, 61},
        {"NOPRINTVP", FieldType::UShort},            // default of "Без вида платежа"
        {"STATUS", FieldType::UShort},               // default originator status ("Статус")
        {"FLAGSROK", FieldType::UShort},             // "Установить срок платежа"
        {"CHECKBANK", FieldType::UShort},            // "Проверять реквизиты"
        {"F_SALE", FieldType::Byte},
        {"F_SF", FieldType::Byte},
        {"SETWORD1", FieldType::Byte},               // "Не заменять кавычки при экспорте в MS Word"
        {"B2", FieldType::Byte},
        {"B3", FieldType::Byte},
        {"SETKOLVO", FieldType::Byte},
        {"NOCLIENT", FieldType::Byte},               // "Запрашивать указание контрагента при сохранении нового документа"
        {"DOWN", FieldType::Byte},                   // "При открытии списка - перейти на последний документ"
        {"RUR_UE", FieldType::PString, 2},
        {"ENDPOINT", FieldType::Byte},               // "Не ставить точку в конце суммы прописью"
        {"CALC", FieldType::Byte},
        {"PRINTNDS", FieldType::Byte},
        {"PROJECT", FieldType::UShort},              // default project (VID:NUMBER)
        {"FORMATNOMERPP", FieldType::Byte},          // format of the document number ("Формат № платежки")
        {"FORMATS", FieldType::Byte},                // format of the printed amount
        {"NOPROTOCOL", FieldType::Byte},
        {"STR_11", FieldType::PString, 24},
        {"STR_12", FieldType::PString, 24},
        {"STR_13", FieldType::PString, 24},
        {"STR_21", FieldType::PString, 24},
        {"STR_22", FieldType::PString, 24},
        {"STR_23", FieldType::PString, 24},
        {"TYPECOPY", FieldType::Byte},               // how copies of reports are made ("Кол-во копий отчетов задавать")
        {"LOGO", FieldType::Byte},
        {"SCRIPT", FieldType::Byte},
        {"PRESS", FieldType::Byte},
        {"NOTZERROPRINT", FieldType::Byte},          // "Не печатать в сумме прописью '00 копеек'"
        {"CASSATION", FieldType::Byte},
        {"REQOST", FieldType::Byte},
        {"FORMATDATE", FieldType::Byte},             // format of the printed date ("Формат печати даты платежки")
        {"NSP", FieldType::Byte},
        {"SCIDKA", FieldType::Decimal, 7, 3},
        {"NAME", FieldType::PString, 41},            // name of the variant ("Наименование настройки программы")
        {"CURRENTX", FieldType::Byte},               // 1 = this is the current variant
        {"L_KA", FieldType::UShort},
        {"LNOPRINT", FieldType::UShort},
        {"AUTOX", FieldType::UShort},                // number of the variant, auto-numbered
    },
    {
        {"BY_CURRENT", "Для определения текущей настройки", {{"CURRENTX", true}}, 0, -1},
        {"BY_AUTO", "По уникальному номеру", {{"AUTOX"}}, Unique | NoCase | Primary, 0},
    },
};

const TableDef kRemarkTable{
    "Remark", "REM", "Rema1", DataFile::Plat, 1053,
    {
        {"NUMBER", FieldType::UShort},               // number of the template, auto-numbered
        {"NAME", FieldType::PString, 41},            // name of the template
        {"REMARK", FieldType::String, 1000},         // text of the template
        {"TYPE_INS", FieldType::PString, 9},         // insert mode: "Заменить" or "Добавить"
        {"CALC", FieldType::Byte},                   // 1 = expand the placeholders of the text when it is inserted
    },
    {
        {"BY_NUMBER", "Автонумерация", {{"NUMBER"}}, Unique | NoCase | Primary, 0},
        {"BY_NAME", "По наименованию", {{"NAME"}}, NoCase, -1},
    },
};

const TableDef kVidTable{
    "Vid", "VID", "Vids1", DataFile::Plat, 91,
    {
        {"NUMBER", FieldType::UShort},               // number of the project, auto-numbered
        {"NAME", FieldType::PString, 81},            // name of the project, up to 80 characters
        {"DATE_S", FieldType::ULong},                // start date (day number)
        {"DATE_E", FieldType::ULong},                // end date (day number)
        {"REMARK", FieldType::Memo, 1000},           // note to the project
    },
    {
        {"BY_NUMBER", "По уникальному номеру", {{"NUMBER"}}, Unique | NoCase | Opt | Primary, 0},
        {"BY_NAME", "По наименованию вида", {{"NAME"}}, NoCase, -1},
    },
};

const TableDef kCVidTable{
    "CVid", "CVI", "CVid1", DataFile::Plat, 43,
    {
        {"NUMBER", FieldType::UShort},               // number of the kind, auto-numbered
        {"NAME", FieldType::PString, 41},            // name of the kind, up to 40 characters
    },
    {
        {"BY_NUMBER", "По уникальному коду", {{"NUMBER"}}, Unique | NoCase | Opt | Primary, 0},
        {"BY_NAME", "По наименованию", {{"NAME"}}, Unique | NoCase, -1},
    },
};

const TableDef kBIKCodeTable{
    "BIKCode", "BIK", "BIKCode2", DataFile::Plat, 291,
    {
        {"REAL", FieldType::String, 4},
        {"PZN", FieldType::Byte},                    // kind of the entry (the order "По виду" sorts by it)
        {"UER", FieldType::String, 1},
        {"RGN", FieldType::String, 2},
        {"IND", FieldType::String, 6},
        {"TNP", FieldType::String, 1},
        {"ADR", FieldType::String, 30},
        {"RKC", FieldType::String, 9},
        {"NAMEP", FieldType::String, 120},           // name of the bank
        {"NEWNUM", FieldType::String, 9},            // the BIK (9 digits)
        {"NEWKS", FieldType::String, 9},
        {"PERMFO", FieldType::String, 6},
        {"SROK", FieldType::String, 2},
        {"AT1", FieldType::String, 7},
        {"AT2", FieldType::String, 7},
        {"TELEF", FieldType::String, 25},            // telephone
        {"REGN", FieldType::String, 9},
        {"OKPO", FieldType::String, 8},
        {"DT_IZM", FieldType::Date},                 // date (calendar date)
        {"P", FieldType::String, 1},
        {"CKS", FieldType::String, 6},
        {"KSNP", FieldType::String, 20},             // correspondent account of the bank
        {"TOWN", FieldType::Long},                   // town (BTO:NUMBER)
    },
    {
        {"BY_BIK", "По БИК", {{"NEWNUM"}}, Unique | NoCase | Opt | Primary, -1},
        {"BY_KS", "По корсчету", {{"KSNP"}, {"NEWNUM"}}, Unique | NoCase | Opt, -1},
        {"BY_TOWN", "По городу", {{"TOWN"}, {"NEWNUM"}}, Unique | NoCase | Opt, -1},
        {"BY_NAME", "По наименованию банка", {{"NAMEP"}, {"NEWNUM"}}, Unique | NoCase | Opt, -1},
        {"BYVID", "По виду", {{"PZN"}, {"NEWNUM"}}, Unique | NoCase | Opt, -1},
    },
};

const TableDef kBIKTownTable{
    "BIKTown", "BTO", "BIKTown1", DataFile::Plat, 29,
    {
        {"NUMBER", FieldType::Long},                 // number of the town
        {"NAME", FieldType::String, 25},             // name of the town
    },
    {
        {"BYNUMBER", "По уникальному №", {{"NUMBER"}}, Unique | NoCase | Opt | Primary, -1},
        {"BY_NAME", "По наименованию города", {{"NAME"}}, Unique | NoCase | Opt, -1},
    },
};

const TableDef kCodKBKTable{
    "CodKBK", "KBK", "CodKBK", DataFile::CdKbk, 571,
    {
        {"NUMBER", FieldType::String, 40},           // the code (KBK)
        {"NAME", FieldType::String, 250},            // name of the code
        {"REMARK", FieldType::String, 80},           // note
        {"MARK", FieldType::Byte},                   // mark set by the user (the order "По отметке" sorts by it)
        {"GRUPPA", FieldType::Long},                 // group (GRK:NUMBER)
        {"ZB1", FieldType::Byte},                    // spare
        {"ZB2", FieldType::Byte},                    // spare
        {"ZB3", FieldType::Byte},                    // spare
        {"ZB4", FieldType::Byte},                    // spare
        {"ZL1", FieldType::Long},                    // spare
        {"ZL2", FieldType::Long},                    // spare
        {"ZL3", FieldType::Long},                    // spare
        {"ZL4", FieldType::Long},                    // spare
        {"ZR1", FieldType::Real},                    // spare
        {"ZR2", FieldType::Real},                    // spare
        {"ZS1", FieldType::String, 40},              // spare
        {"ZS2", FieldType::String, 120},             // spare
    },
    {
        {"BYNUMBER", "По уникальному №", {{"NUMBER"}}, Unique | NoCase | Primary, -1},
        {"BYMARK", "По отметке", {{"MARK"}, {"NUMBER"}}, NoCase, -1},
        {"BYGRUPPA", "По группе", {{"GRUPPA"}, {"NUMBER"}}, Unique | NoCase, -1},
    },
};

const TableDef kGrKBKTable{
    "GrKBK", "GRK", "GrKBK", DataFile::GrKbk, 464,
    {
        {"NUMBER", FieldType::Long},                 // number of the group
        {"NAME", FieldType::String, 120},            // name of the group
        {"REMARK", FieldType::String, 120},          // note
        {"ZB1", FieldType::Byte},                    // spare
        {"ZB2", FieldType::Byte},                    // spare
        {"ZB3", FieldType::Byte},                    // spare
        {"ZB4", FieldType::Byte},                    // spare
        {"ZL1", FieldType::Long},                    // spare
        {"ZL2", FieldType::Long},                    // spare
        {"ZL3", FieldType::Long},                    // spare
        {"ZL4", FieldType::Long},                    // spare
        {"ZS1", FieldType::String, 40},              // spare
        {"ZS2", FieldType::String, 40},              // spare
        {"ZS3", FieldType::String, 120},             // spare
    },
    {
        {"BY_NUMBER", "Автонумерация", {{"NUMBER"}}, Unique | NoCase | Opt | Primary, -1},
        {"BY_NAME", "По наименованию", {{"NAME"}, {"NUMBER"}}, Unique | NoCase, -1},
    },
};

const TableDef kRArchiveTable{
    "RArchive", "RAR", "RArchive", DataFile::RArchive, 796,
    {
        {"NUMBER", FieldType::Long},                 // number of the archive entry, auto-numbered
        {"CDATE", FieldType::Long},                  // date the entry was made (day number)
        {"CTIME", FieldType::Long},                  // time the entry was made
        {"REPORTNAME", FieldType::String, 120},      // name of the report
        {"GUID", FieldType::String, 36},             // 36-character identifier
        {"SHA1", FieldType::String, 20},
        {"REMARK", FieldType::String, 120},          // note
        {"VERSION", FieldType::Byte},
        {"FSIZE", FieldType::Long},                  // size of the stored report file (checked when the report is opened)
        {"FPAGE", FieldType::Long},
        {"PAROL", FieldType::String, 20},            // password asked before the report is shown
        {"ZL1", FieldType::Long},                    // spare
        {"ZL2", FieldType::Long},                    // spare
        {"ZL3", FieldType::Long},                    // spare
        {"ZL4", FieldType::Long},                    // spare
        {"ZL5", FieldType::Long},                    // spare
        {"ZL6", FieldType::Long},                    // spare
        {"ZL7", FieldType::Long},                    // spare
        {"ZL8", FieldType::Long},                    // spare
        {"ZL9", FieldType::Long},                    // spare
        {"TYPES", FieldType::Byte},                  // kind of the stored report file
        {"ZB2", FieldType::Byte},                    // spare
        {"ZB3", FieldType::Byte},                    // spare
        {"ZB4", FieldType::Byte},                    // spare
        {"ZB5", FieldType::Byte},                    // spare
        {"ZB6", FieldType::Byte},                    // spare
        {"ZB7", FieldType::Byte},                    // spare
        {"ZB8", FieldType::Byte},                    // spare
        {"ZB9", FieldType::Byte},                    // spare
        {"ZS1", FieldType::String, 40},              // spare
        {"ZS2", FieldType::String, 40},              // spare
        {"ZS3", FieldType::String, 40},              // spare
        {"ZS4", FieldType::String, 40},              // spare
        {"ZS5", FieldType::String, 120},             // spare
        {"ZS6", FieldType::String, 120},             // spare
        {"ZD1", FieldType::Decimal, 13, 4},          // spare
        {"ZD2", FieldType::Decimal, 13, 4},          // spare
    },
    {
        {"BYNUMBER", "По уникальному коду", {{"NUMBER"}}, Unique | NoCase | Opt | Primary, 0},
        {"BYDATE", "По дате", {{"CDATE"}, {"CTIME"}, {"NUMBER"}}, NoCase | Opt, -1},
    },
};

const TableDef kBrwSetTable{
    "BrwSet", "BRW", "BrwSet", DataFile::ListFormat, 5037,
    {
        {"IDBROWSE", FieldType::String, 20},         // identifier of the list (for example "BrwSetup")
        {"DEFFORMAT", FieldType::String, 2048},      // default column layout of the list
        {"CURFORMAT", FieldType::String, 2048},      // current column layout
        {"FSETUP", FieldType::Byte},
        {"GRIDCOLOR", FieldType::Byte},
        {"BARCOLOR", FieldType::Byte},
        {"HLINE", FieldType::Byte},
        {"FONTSIZE", FieldType::Byte},
        {"FONTCOD", FieldType::Byte},
        {"WHEELSCROLL", FieldType::Byte},
        {"ZB3", FieldType::Byte},                    // spare
        {"ZB4", FieldType::Byte},                    // spare
        {"ZB5", FieldType::Byte},                    // spare
        {"ZB6", FieldType::Byte},                    // spare
        {"ZB7", FieldType::Byte},                    // spare
        {"ZB8", FieldType::Byte},                    // spare
        {"ZL1", FieldType::Long},                    // spare
        {"ZL2", FieldType::Long},                    // spare
        {"ZL3", FieldType::Long},                    // spare
        {"ZL4", FieldType::Long},                    // spare
        {"ZL5", FieldType::Long},                    // spare
        {"ZL6", FieldType::Long},                    // spare
        {"ZL7", FieldType::Long},                    // spare
        {"ZL8", FieldType::Long},                    // spare
        {"ZR1", FieldType::Real},                    // spare
        {"ZR2", FieldType::Real},                    // spare
        {"ZS1", FieldType::String, 40},              // spare
        {"ZS2", FieldType::String, 40},              // spare
        {"ZS3", FieldType::String, 40},              // spare
        {"ZS4", FieldType::String, 120},             // spare
        {"ZS5", FieldType::String, 120},             // spare
        {"ZS6", FieldType::String, 250},             // spare
        {"ZS7", FieldType::String, 250},             // spare
    },
    {
        {"BYID", "По идентификатору списка", {{"IDBROWSE"}}, Unique | NoCase | Primary, -1},
    },
};

const TableDef kExpTPSTable{
    "ExpTPS", "ETP", "ExpTPS", DataFile::Chosen, 1395,
    {
        {"VID", FieldType::Byte},
        {"NAME", FieldType::String, 1000},
        {"NUM", FieldType::String, 30},
        {"KS", FieldType::String, 30},
        {"TOWN", FieldType::String, 40},
        {"REAL", FieldType::String, 4},
        {"ADRESS", FieldType::String, 120},
        {"ZB1", FieldType::Byte},
        {"ZB2", FieldType::Byte},
        {"ZL1", FieldType::Long},
        {"ZL2", FieldType::Long},
        {"ZS1", FieldType::String, 40},
        {"ZS2", FieldType::String, 120},
    },
    {
    },
};

const TableDef kDRequestTable{
    "DRequest", "DRE", "DRequest", DataFile::Memory, 1900,
    {
        {"ID", FieldType::Long},
        {"NUMBER", FieldType::Long},
        {"TYPE", FieldType::Byte},
        {"DATE", FieldType::Long},
        {"COUNT", FieldType::Long},
        {"SUMMA", FieldType::Decimal, 13, 2},
        {"PROVODKA", FieldType::Byte},
        {"PAY", FieldType::Long},
        {"POTREB", FieldType::Long},
        {"VID", FieldType::Long},
        {"ACTION", FieldType::Byte},
        {"MARK", FieldType::Byte},
        {"NAME", FieldType::String, 200},
        {"OTDEL", FieldType::Long},
        {"OPER", FieldType::Long},
        {"SELECT", FieldType::Byte},
        {"NVID", FieldType::String, 80},
        {"NCLIENT", FieldType::String, 120},
        {"NENT", FieldType::String, 120},
        {"ZAKAZ", FieldType::Byte},
        {"FLAGBACK", FieldType::Byte},
        {"COLOR", FieldType::Byte},
        {"REMARK", FieldType::String, 120},
        {"CALCREC", FieldType::Long},
        {"SERVICE", FieldType::Byte},
        {"NOPER", FieldType::String, 40},
        {"NOTDEL", FieldType::String, 40},
        {"NOMER", FieldType::String, 40},
        {"NAME1", FieldType::String, 250},
        {"NAME2", FieldType::String, 250},
        {"INN1", FieldType::String, 20},
        {"INN2", FieldType::String, 20},
        {"KPP1", FieldType::String, 20},
        {"KPP2", FieldType::String, 20},
        {"BANK1", FieldType::String, 200},
        {"BANK2", FieldType::String, 200},
        {"BIK1", FieldType::String, 20},
        {"BIK2", FieldType::String, 20},
        {"KS1", FieldType::String, 30},
        {"KS2", FieldType::String, 30},
        {"SHET", FieldType::Long},
    },
    {
        {"BY_DATE", "По дате документов", {{"DATE"}, {"NOMER"}}, NoCase | Opt, -1},
        {"BY_TYPE", "По типу документа", {{"TYPE"}, {"DATE"}, {"NOMER"}}, NoCase | Opt, -1},
        {"BY_SELECT", "Выбранные в списке документы", {{"SELECT"}, {"DATE"}, {"NOMER"}}, NoCase | Opt, -1},
        {"BY_NUMBER", "По номеру и виду документа", {{"TYPE"}, {"NUMBER"}}, NoCase | Opt, -1},
        {"BYID", "Автонумерация списка", {{"ID"}}, Unique | NoCase | Opt | Primary, 0},
    },
};

const TableDef kBFormatTable{
    "BFormat", "BFO", "BFormat", DataFile::Memory, 638,
    {
        {"COLNUMBER", FieldType::Long},              // number of the column
        {"COUNT", FieldType::Long},                  // position counter
        {"COLNAME", FieldType::String, 40},          // header text of the column
        {"COLWIDTH", FieldType::Long},               // width
        {"COLRESIZE", FieldType::Byte},
        {"SAVWIDTH", FieldType::Long},               // saved width
        {"GROUPNAME", FieldType::String, 40},        // header text of the column group
        {"BSCOLOR", FieldType::Long},
        {"BCOLOR", FieldType::Long},
        {"COLFORMAT", FieldType::CString, 256},      // format text of the column
        {"FIELDNO", FieldType::Long},
        {"GROUPNO", FieldType::Long},                // number of the column group
        {"GROUPFORMAT", FieldType::CString, 256},    // format text of the group
        {"GROUPCOUNT", FieldType::Long},
        {"COLFIXED", FieldType::Byte},               // fixed column
        {"HCOLOR", FieldType::Long},
        {"TSCOLOR", FieldType::Long},
    },
    {
        {"BYNUMBER", "По номеру", {{"COLNUMBER"}}, Opt, -1},
        {"BYCOUNT", "BFO:ByCount", {{"COUNT"}}, NoCase | Opt, -1},
    },
};

// Clients2 is a second record buffer over the records of Clients: same file, fields and keys.
TableDef makeClients2Table()
{
    TableDef def = kClientsTable;
    def.label = "Clients2";
    def.prefix = "CL2";
    return def;
}

// Appends the fields "<stem>_<first>" to "<stem>_<last>" (two digits each) of one shape.
void appendSlots(TableDef &def, std::deque<std::string> &names, const char *stem, int first, int last, FieldDef shape)
{
    for (int i = first; i <= last; ++i) {
        char label[32];
        std::snprintf(label, sizeof label, "%s_%02d", stem, i);
        shape.name = names.emplace_back(label);
        def.fields.push_back(shape);
    }
}

// The export package for the companion product: each record carries one record of another table,
// named by SAV:FILE, in generic slots whose labels run from 01 without gaps.
TableDef makeSaveTable()
{
    static std::deque<std::string> names; // owns the slot labels; a deque never moves its elements
    TableDef def{"Save", "SAV", "Save", DataFile::Chosen, 4871, {{"FILE", FieldType::Byte}}, {}};
    appendSlots(def, names, "LONG", 1, 44, {{}, FieldType::Long});
    appendSlots(def, names, "REAL", 1, 25, {{}, FieldType::Real});
    appendSlots(def, names, "BYTE", 1, 44, {{}, FieldType::Byte});
    appendSlots(def, names, "STRING40", 1, 32, {{}, FieldType::String, 40});
    appendSlots(def, names, "STRING120", 1, 16, {{}, FieldType::String, 120});
    appendSlots(def, names, "STRING250", 1, 5, {{}, FieldType::String, 250});
    appendSlots(def, names, "MEMO", 1, 4, {{}, FieldType::Memo, 1000, 0, true});
    appendSlots(def, names, "MEMO", 5, 6, {{}, FieldType::Memo, 5000, 0, true});
    appendSlots(def, names, "BLOB", 1, 6, {{}, FieldType::Blob});
    return def;
}

} // namespace

const std::vector<const TableDef *> &allTables()
{
    static const TableDef clients2 = makeClients2Table();
    static const TableDef save = makeSaveTable();
    static const std::vector<const TableDef *> tables{
        &kPlatTable, &kClientsTable, &clients2, &kChemTable, &kSetUpTable, &kRemarkTable, &kVidTable,
        &kCVidTable, &kBIKCodeTable, &kBIKTownTable, &kCodKBKTable, &kGrKBKTable, &kRArchiveTable,
        &kBrwSetTable, &save, &kExpTPSTable, &kDRequestTable, &kBFormatTable,
    };
    return tables;
}

int tableNumber(const TableDef &def)
{
    const auto &tables = allTables();
    auto it = std::find_if(tables.begin(), tables.end(), [&](const TableDef *table) {
        return table->file == def.file && table->innerName == def.innerName;
    });
    return it == tables.end() ? -1 : static_cast<int>(it - tables.begin());
}

const TableDef &tableOf(Field field)
{
    return *allTables().at(static_cast<std::size_t>(field.table));
}

const TableDef *findTable(std::string_view label)
{
    const auto &tables = allTables();
    auto it = std::find_if(tables.begin(), tables.end(), [&](const TableDef *def) {
        return std::equal(label.begin(), label.end(), def->label.begin(), def->label.end(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
    });
    return it == tables.end() ? nullptr : *it;
}

const TableDef &tableDef(std::string_view label)
{
    const TableDef *def = findTable(label);
    if (!def)
        throw std::invalid_argument("no table " + std::string(label));
    return *def;
}

} // namespace kovrida

#pragma once

#include <QRectF>
#include <QStringView>

#include <array>

namespace kovrida::orderform {

// The geometry of bank form 0401060 "Платежное поручение" (Положение Банка России 383-П,
// appendices 2-3, unchanged by 762-П; sizes of the blank as the size drawings of 120-П and 2-П give
// them). Every coordinate is in millimetres from the top left corner of the form, which lies
// inside the form's own margins of the A4 sheet (20 mm on the left, 10 mm at the top); the form is
// 180 mm wide and 200 mm high. x grows to the right, y downwards.
//
// The drawings fix the widths in the title zone (35 mm for each date line, the 7 x 7 mm status box)
// but not where they stand; there the form follows the internet-bank print grid of 5 mm: the
// debit-date line at x 45-80, the date and kind lines at x 85-120 and 125-160 on y 20, a 15 x 5 mm
// frame for the form code and the seal's place at x 25-45, y 181-186.

inline constexpr double kLeftMarginMm = 20.0;
inline constexpr double kTopMarginMm = 10.0;

// A rectangle of the form placed on the sheet.
constexpr QRectF onPage(const QRectF &formRect)
{
    return formRect.translated(kLeftMarginMm, kTopMarginMm);
}

// A point of the form placed on the sheet.
constexpr QPointF onPage(double x, double y)
{
    return QPointF(x + kLeftMarginMm, y + kTopMarginMm);
}

struct FormLine {
    double x1, y1, x2, y2;
};

// Every line of the blank. The blank is open at the top, left and right, and has no line above
// the amount in words.
inline constexpr std::array kLines{
    FormLine{0, 5, 35, 5},       // under the date the bank received the order (62)
    FormLine{45, 5, 80, 5},      // under the date it was debited (71)
    FormLine{85, 20, 120, 20},   // under the date of the order (4)
    FormLine{125, 20, 160, 20},  // under the kind of payment (5)
    FormLine{0, 40, 180, 40},    // amount in words / payer
    FormLine{0, 45, 100, 45},    // under the payer's INN and KPP
    FormLine{100, 55, 180, 55},  // amount / payer's account
    FormLine{0, 70, 115, 70},    // payer / payer's bank
    FormLine{100, 75, 115, 75},  // BIK / account captions
    FormLine{0, 85, 180, 85},    // payer's bank / payee's bank
    FormLine{100, 90, 115, 90},  // BIK / account captions
    FormLine{0, 100, 115, 100},  // payee's bank / payee
    FormLine{0, 105, 100, 105},  // under the payee's INN and KPP
    FormLine{100, 115, 180, 115}, // payee's account / operation block
    FormLine{100, 120, 115, 120}, FormLine{135, 120, 155, 120}, // operation block captions
    FormLine{100, 125, 115, 125}, FormLine{135, 125, 155, 125},
    FormLine{0, 130, 180, 130},  // payee / budget row
    FormLine{0, 135, 180, 135},  // budget row / purpose
    FormLine{0, 165, 180, 165},  // purpose / signatures
    FormLine{60, 180, 120, 180}, // first signature
    FormLine{60, 195, 120, 195}, // second signature
    FormLine{20, 25, 20, 40},    // caption of the amount in words
    FormLine{50, 40, 50, 45},    // payer's INN | KPP
    FormLine{100, 40, 100, 130}, // left of the caption column
    FormLine{115, 40, 115, 130}, // right of the caption column
    FormLine{50, 100, 50, 105},  // payee's INN | KPP
    FormLine{135, 115, 135, 130}, FormLine{155, 115, 155, 130}, // operation block columns
    FormLine{45, 130, 45, 135}, FormLine{75, 130, 75, 135}, FormLine{85, 130, 85, 135}, // budget row
    FormLine{110, 130, 110, 135}, FormLine{145, 130, 145, 135}, FormLine{170, 130, 170, 135},
};

inline constexpr QRectF kCodeFrame{165, 0, 15, 5};   // holds the form's code
inline constexpr QRectF kStatusFrame{173, 13, 7, 7}; // field 101
inline constexpr QStringView kFormCode = u"0401060";

// The sizes of the blank's texts, in points.
inline constexpr double kCaptionPoints = 8.0;
inline constexpr double kLineCaptionPoints = 7.0; // the captions under the date lines
inline constexpr double kCodePoints = 9.0;
inline constexpr double kMinCaptionPoints = 6.0;

// Text keeps this far from the lines of its cell.
inline constexpr double kInsetLeftMm = 1.0;
inline constexpr double kInsetRightMm = 0.5;
inline constexpr double kInsetVerticalMm = 0.5;

// The part of a cell (on the sheet) that text may take.
constexpr QRectF textArea(const QRectF &formCell)
{
    return onPage(formCell).adjusted(kInsetLeftMm, kInsetVerticalMm, -kInsetRightMm, -kInsetVerticalMm);
}

struct FormCaption {
    QRectF cell;
    QStringView text;
    Qt::Alignment alignment;
    double points = kCaptionPoints;
};

inline constexpr Qt::Alignment kLeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment kLeftTop = Qt::AlignLeft | Qt::AlignTop;
inline constexpr Qt::Alignment kCentreTop = Qt::AlignHCenter | Qt::AlignTop;
inline constexpr Qt::Alignment kCentre = Qt::AlignCenter;

// The printed captions of the blank.
inline constexpr std::array kCaptions{
    FormCaption{{0, 5.3, 35, 3.7}, u"Поступ. в банк плат.", kCentreTop, kLineCaptionPoints},
    FormCaption{{45, 5.3, 35, 3.7}, u"Списано со сч. плат.", kCentreTop, kLineCaptionPoints},
    FormCaption{{85, 20.3, 35, 3.7}, u"Дата", kCentreTop, kLineCaptionPoints},
    FormCaption{{125, 20.3, 35, 3.7}, u"Вид платежа", kCentreTop, kLineCaptionPoints},
    FormCaption{{0, 25, 20, 15}, u"Сумма\nпрописью", kLeftTop},
    FormCaption{{0, 40, 8, 5}, u"ИНН", kLeftMiddle},
    FormCaption{{50, 40, 8, 5}, u"КПП", kLeftMiddle},
    FormCaption{{100, 40, 15, 5}, u"Сумма", kLeftMiddle},
    FormCaption{{100, 55, 15, 5}, u"Сч. №", kLeftMiddle},
    FormCaption{{0, 65, 100, 5}, u"Плательщик", kLeftMiddle},
    FormCaption{{100, 70, 15, 5}, u"БИК", kLeftMiddle},
    FormCaption{{100, 75, 15, 5}, u"Сч. №", kLeftMiddle},
    FormCaption{{0, 80, 100, 5}, u"Банк плательщика", kLeftMiddle},
    FormCaption{{100, 85, 15, 5}, u"БИК", kLeftMiddle},
    FormCaption{{100, 90, 15, 5}, u"Сч. №", kLeftMiddle},
    FormCaption{{0, 95, 100, 5}, u"Банк получателя", kLeftMiddle},
    FormCaption{{0, 100, 8, 5}, u"ИНН", kLeftMiddle},
    FormCaption{{50, 100, 8, 5}, u"КПП", kLeftMiddle},
    FormCaption{{100, 100, 15, 5}, u"Сч. №", kLeftMiddle},
    FormCaption{{0, 125, 100, 5}, u"Получатель", kLeftMiddle},
    FormCaption{{100, 115, 15, 5}, u"Вид оп.", kLeftMiddle},
    FormCaption{{100, 120, 15, 5}, u"Наз. пл.", kLeftMiddle},
    FormCaption{{100, 125, 15, 5}, u"Код", kLeftMiddle},
    FormCaption{{135, 115, 20, 5}, u"Срок плат.", kLeftMiddle},
    FormCaption{{135, 120, 20, 5}, u"Очер. плат.", kLeftMiddle},
    FormCaption{{135, 125, 20, 5}, u"Рез. поле", kLeftMiddle},
    FormCaption{{0, 160, 100, 5}, u"Назначение платежа", kLeftMiddle},
    FormCaption{{60, 165.5, 60, 4}, u"Подписи", kCentreTop},
    FormCaption{{120, 165.5, 60, 4}, u"Отметки банка", kCentreTop},
};

// The values the program writes on the form, by the number of their field.
enum class OrderFormField {
    Title,            // 1 and 3: the title with the order's number
    Date,             // 4
    Kind,             // 5
    Status,           // 101
    AmountInWords,    // 6
    PayerInn,         // 60
    PayerKpp,         // 102
    Amount,           // 7
    Payer,            // 8
    PayerAccount,     // 9
    PayerBank,        // 10
    PayerBik,         // 11
    PayerSecondBik,   // right of 11
    PayerBankAccount, // 12
    PayeeBank,        // 13
    PayeeBik,         // 14
    PayeeSecondBik,   // right of 14
    PayeeBankAccount, // 15
    PayeeInn,         // 61
    PayeeKpp,         // 103
    PayeeAccount,     // 17
    Payee,            // 16
    OperationKind,    // 18
    IncomeType,       // 20
    PaymentCode,      // 22
    DueDate,          // 19
    Priority,         // 21
    BudgetCode,       // 104
    Oktmo,            // 105
    Basis,            // 106
    TaxPeriod,        // 107
    DocumentNumber,   // 108
    DocumentDate,     // 109
    PaymentType,      // 110
    Purpose,          // 24
    Stamp,            // 43
    SecondSignature,  // the note above the second signature
};

inline constexpr int kOrderFormFieldCount = static_cast<int>(OrderFormField::SecondSignature) + 1;

// The sizes of the values, in points: a value is set at its size and shrinks in half points down
// to the smallest size still read without effort; a value that does not fit even then is not printed.
inline constexpr double kValuePoints = 10.0;
inline constexpr double kTitlePoints = 12.0;
inline constexpr double kBudgetRowPoints = 9.0;
inline constexpr double kNotePoints = 8.0;
inline constexpr double kMinValuePoints = 7.0;
// A UIN of 25 digits goes into the narrow cell of field 22 on two lines of a smaller size.
inline constexpr double kMinCodePoints = 5.0;

// Where a value goes: the cell it owns, how it sits in it, whether it may take several lines.
struct ValueCell {
    OrderFormField field;
    QRectF cell;
    Qt::Alignment alignment;
    bool wraps = false;
    double points = kValuePoints;
    bool bold = false;
    double minPoints = kMinValuePoints;
};

using enum OrderFormField;

inline constexpr std::array kValueCells{
    ValueCell{Title, {0, 14, 84, 6}, kLeftMiddle, false, kTitlePoints, true},
    ValueCell{Date, {85, 15, 35, 5}, kCentre},
    ValueCell{Kind, {125, 15, 35, 5}, kCentre},
    ValueCell{Status, {173, 13, 7, 7}, kCentre},
    ValueCell{AmountInWords, {20, 25, 160, 15}, kLeftTop, true},
    ValueCell{PayerInn, {8, 40, 42, 5}, kLeftMiddle},
    ValueCell{PayerKpp, {58, 40, 42, 5}, kLeftMiddle},
    ValueCell{Amount, {115, 40, 65, 5}, kLeftMiddle},
    ValueCell{Payer, {0, 45, 100, 20}, kLeftTop, true},
    ValueCell{PayerAccount, {115, 55, 65, 5}, kLeftMiddle},
    ValueCell{PayerBank, {0, 70, 100, 10}, kLeftTop, true},
    ValueCell{PayerBik, {115, 70, 30, 5}, kLeftMiddle},
    ValueCell{PayerSecondBik, {145, 70, 35, 5}, kLeftMiddle},
    ValueCell{PayerBankAccount, {115, 75, 65, 5}, kLeftMiddle},
    ValueCell{PayeeBank, {0, 85, 100, 10}, kLeftTop, true},
    ValueCell{PayeeBik, {115, 85, 30, 5}, kLeftMiddle},
    ValueCell{PayeeSecondBik, {145, 85, 35, 5}, kLeftMiddle},
    ValueCell{PayeeBankAccount, {115, 90, 65, 5}, kLeftMiddle},
    ValueCell{PayeeInn, {8, 100, 42, 5}, kLeftMiddle},
    ValueCell{PayeeKpp, {58, 100, 42, 5}, kLeftMiddle},
    ValueCell{PayeeAccount, {115, 100, 65, 5}, kLeftMiddle},
    ValueCell{Payee, {0, 105, 100, 20}, kLeftTop, true},
    ValueCell{OperationKind, {115, 115, 20, 5}, kLeftMiddle},
    ValueCell{IncomeType, {115, 120, 20, 5}, kLeftMiddle},
    ValueCell{PaymentCode, {115, 125, 20, 5}, kLeftMiddle, true, kValuePoints, false, kMinCodePoints},
    ValueCell{DueDate, {155, 115, 25, 5}, kLeftMiddle},
    ValueCell{Priority, {155, 120, 25, 5}, kLeftMiddle},
    ValueCell{BudgetCode, {0, 130, 45, 5}, kCentre, false, kBudgetRowPoints},
    ValueCell{Oktmo, {45, 130, 30, 5}, kCentre, false, kBudgetRowPoints},
    ValueCell{Basis, {75, 130, 10, 5}, kCentre, false, kBudgetRowPoints},
    ValueCell{TaxPeriod, {85, 130, 25, 5}, kCentre, false, kBudgetRowPoints},
    ValueCell{DocumentNumber, {110, 130, 35, 5}, kCentre, false, kBudgetRowPoints},
    ValueCell{DocumentDate, {145, 130, 25, 5}, kCentre, false, kBudgetRowPoints},
    ValueCell{PaymentType, {170, 130, 10, 5}, kCentre, false, kBudgetRowPoints},
    ValueCell{Purpose, {0, 135, 180, 25}, kLeftTop, true},
    ValueCell{Stamp, {25, 181, 20, 5}, kCentre},
    ValueCell{SecondSignature, {60, 190, 60, 4.5}, kCentre, false, kNotePoints},
};
static_assert(kValueCells.size() == kOrderFormFieldCount, "every field has its cell");
static_assert([] {
    for (std::size_t index = 0; index < kValueCells.size(); ++index)
        if (static_cast<std::size_t>(kValueCells[index].field) != index)
            return false;
    return true;
}(), "the cells follow the order of the fields");

// The cell of `field`.
constexpr const ValueCell &valueCell(OrderFormField field)
{
    return kValueCells[static_cast<std::size_t>(field)];
}

} // namespace kovrida::orderform

#include "payments/ExpandPurpose.h"

#include "payments/Kopecks.h"
#include "payments/PaymentOrderRemark.h"
#include "payments/RequisiteChecks.h"
#include "payments/TaxShare.h"
#include "store/BlankText.h"

#include <vector>

namespace kovrida {

namespace {

enum class Placeholder { Name, Rate, Amount };

QString placeholderText(Placeholder kind, int tax)
{
    const QString number = QString::number(tax + 1);
    switch (kind) {
    case Placeholder::Name:
        return QStringLiteral(u"$Имя_налога_") + number + QStringLiteral(u"_12345$");
    case Placeholder::Rate:
        return QStringLiteral(u"$Проц_") + number + u'$';
    case Placeholder::Amount:
        return QStringLiteral(u"$Сумма_") + number + QStringLiteral(u"_12345$");
    }
    return {};
}

// The text being expanded, as pieces of the original text and pieces written by replacements; only the
// former are searched, so that nothing a replacement writes is replaced again.
class ExpandedText {
public:
    explicit ExpandedText(QStringView text) { mPieces.push_back({text.toString(), false}); }

    // Replaces the first occurrence; false when there is none.
    bool replaceFirst(const QString &placeholder, const QString &value)
    {
        for (std::size_t i = 0; i < mPieces.size(); ++i) {
            if (mPieces[i].written)
                continue;
            const qsizetype at = mPieces[i].text.indexOf(placeholder);
            if (at < 0)
                continue;
            QString before = mPieces[i].text.left(at);
            QString after = mPieces[i].text.mid(at + placeholder.size());
            if (value.isEmpty()) {
                // The text around an empty value joins up and is searched on as one.
                mPieces[i].text = before + after;
            } else {
                mPieces[i].text = before;
                mPieces.insert(mPieces.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                               {Piece {value, true}, Piece {after, false}});
            }
            return true;
        }
        return false;
    }

    QString text() const
    {
        QString result;
        for (const Piece &piece : mPieces)
            result += piece.text;
        return result;
    }

private:
    struct Piece {
        QString text;
        bool written;
    };
    std::vector<Piece> mPieces;
};

std::int64_t percentHundredths(const Decimal &rate)
{
    return toKopecks(rate).value_or(0);
}

bool usesTax(QStringView text, int tax)
{
    for (Placeholder kind : {Placeholder::Name, Placeholder::Rate, Placeholder::Amount}) {
        if (text.contains(placeholderText(kind, tax)))
            return true;
    }
    return false;
}

// The sum of the rates of the contained taxes the text uses.
Decimal containedRates(QStringView text, const PurposeTaxes &taxes)
{
    std::int64_t sum = 0;
    for (int i = 0; i < kPurposeTaxCount; ++i) {
        const PurposeTax &tax = taxes[static_cast<std::size_t>(i)];
        if (tax.contained && usesTax(text, i))
            sum += percentHundredths(tax.rate);
    }
    return Decimal(sum, kPercentPlaces);
}

QString rateText(const Decimal &rate)
{
    const std::int64_t units = percentHundredths(rate);
    return units == 0 ? QString() : QString::fromStdString(Decimal(units, kPercentPlaces).toString()) + QStringLiteral(u" %");
}

QString amountText(const std::optional<Decimal> &amount)
{
    if (!amount || amount->isZero())
        return {};
    return QString::fromStdString(amount->toString()).replace(u'.', u',');
}

} // namespace

QString ExpandPurpose(QStringView purpose, const Decimal &amount, const PurposeTaxes &taxes)
{
    const Decimal contained = containedRates(purpose, taxes);
    std::array<QString, kPurposeTaxCount> names, rates, amounts;
    for (std::size_t i = 0; i < taxes.size(); ++i) {
        names[i] = clipBlanks(taxes[i].name);
        rates[i] = rateText(taxes[i].rate);
        amounts[i] = amountText(taxShare(amount, taxes[i].rate, taxes[i].contained ? contained : Decimal()));
    }
    ExpandedText text(purpose);
    bool replaced = true;
    while (replaced) {
        replaced = false;
        for (Placeholder kind : {Placeholder::Name, Placeholder::Rate, Placeholder::Amount}) {
            const auto &values = kind == Placeholder::Name ? names : kind == Placeholder::Rate ? rates : amounts;
            for (int i = 0; i < kPurposeTaxCount; ++i)
                replaced |= text.replaceFirst(placeholderText(kind, i), values[static_cast<std::size_t>(i)]);
        }
    }
    return trimBlanks(text.text()).toString();
}

std::optional<QString> purposeExample(QStringView templateText, const Decimal &amount, const PurposeTaxes &taxes)
{
    if (amount <= Decimal())
        return std::nullopt;
    return ExpandPurpose(templateText, amount, taxes);
}

} // namespace kovrida

#pragma once

#include "payments/print/OrderFormGeometry.h"

#include <QColor>
#include <QString>

#include <array>
#include <vector>

namespace kovrida {

class ReportPage;

// The texts one payment order prints on form 0401060, each already written as it is printed; an
// empty text leaves its cell blank.
class OrderFormValues {
public:
    QString &operator[](orderform::OrderFormField field) { return mTexts[index(field)]; }
    const QString &operator[](orderform::OrderFormField field) const { return mTexts[index(field)]; }

private:
    static std::size_t index(orderform::OrderFormField field) { return static_cast<std::size_t>(field); }

    std::array<QString, orderform::kOrderFormFieldCount> mTexts;
};

// Writes the values into their cells of the form on `page`, in `fontFamily` and `colour`: each at its size,
// shrunk as far as the smallest readable size when it needs to. A value that does not fit its cell
// even then is left out, never cut or drawn across a line of the form; the fields left out are
// returned, in the order of the form.
std::vector<orderform::OrderFormField> placeOrderValues(ReportPage &page, const OrderFormValues &values,
                                                        const QString &fontFamily, const QColor &colour = Qt::black);

} // namespace kovrida

/*
 * Places each non-empty field text into its cell in the order of kValueCells. Each starts at the
 * cell's size and bold flag and may shrink down to the cell's minimum. Fields that still do not
 * fit are not drawn; they are returned so the caller can refuse the page.
 */
#include "payments/print/OrderFormValues.h"

#include "output/report/TextFit.h"

namespace kovrida {

using namespace orderform;

std::vector<OrderFormField> placeOrderValues(ReportPage &page, const OrderFormValues &values,
                                             const QString &fontFamily, const QColor &colour)
{
    std::vector<OrderFormField> leftOut;
    for (const ValueCell &cell : kValueCells) {
        const QString &text = values[cell.field];
        if (text.isEmpty())
            continue;
        ReportFont font{fontFamily, cell.points};
        font.bold = cell.bold;
        const QRectF area = textArea(cell.cell);
        if (const auto fitted = fitText(text, font, area.size(), cell.minPoints, cell.wraps))
            placeText(page, area, *fitted, cell.alignment, colour);
        else
            leftOut.push_back(cell.field);
    }
    return leftOut;
}

} // namespace kovrida

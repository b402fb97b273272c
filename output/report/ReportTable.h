#pragma once

#include "output/report/ReportPage.h"

#include <QStringList>

#include <vector>

namespace kovrida {

// A column of a tabular report: its heading and its width in millimetres.
struct ReportColumn {
    QString caption;
    double widthMm = 0.0;
};

// A heading over several neighbouring columns ("Банковские реквизиты" over the bank, the accounts
// and the BIK).
struct ReportColumnGroup {
    QString caption;
    int firstColumn = 0;
    int columnCount = 0;
};

// What a tabular report is made of: its title, the sheet, the font of its cells and its columns.
struct ReportTableLayout {
    QString title;
    PageOrientation orientation = PageOrientation::Portrait;
    ReportFont font;
    std::vector<ReportColumn> columns;
    std::vector<ReportColumnGroup> groups = {};
};

// Lays a table out on the pages of a report: the title on the first sheet, the headings ruled in
// boxes on every sheet, each row as high as its longest cell (the cells' text wrapped inside their
// columns, a line break of the text breaking the line) and never split between sheets, and
// "Лист N" at the foot of every sheet.
class ReportTableBuilder {
public:
    explicit ReportTableBuilder(ReportTableLayout layout);

    // Adds a row: one text a column (missing ones are blank).
    void addRow(const QStringList &cells);
    int rowCount() const { return mRows; }

    // The report with the rows added so far; a table without rows still has its sheet of headings.
    Report finish();

private:
    void startPage();
    double headingHeight() const;
    void drawHeadings(ReportPage &page, double top) const;
    QRectF cellBox(int column, double top, double height) const;

    ReportTableLayout mLayout;
    Report mReport;
    double mLeft = 0.0;
    double mTop = 0.0;     // where the next row starts on the current sheet
    double mRowsTop = 0.0; // where the rows start on the current sheet
    int mRows = 0;
};

} // namespace kovrida

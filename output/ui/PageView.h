#pragma once

#include "output/report/ReportPage.h"

#include <QWidget>

namespace kovrida {

// One page of a report drawn as large as the widget allows, its proportions kept, centred on a
// white sheet: a chart in its window looks as it prints.
class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget *parent = nullptr);

    void setPage(ReportPage page);
    const ReportPage &page() const { return mPage; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ReportPage mPage;
};

} // namespace kovrida

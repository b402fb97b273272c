#pragma once

#include "output/report/ReportPage.h"

#include <QWidget>

namespace kovrida {

// The sheets of the preview: a group of pages, `across` side by side and `down` one under another,
// starting at the first page of the group, drawn at the zoom from the report's own drawing (never
// from a picture of it), and only the pages that show on the screen.
class PageCanvas : public QWidget {
    Q_OBJECT

public:
    explicit PageCanvas(const Report &report, QWidget *parent = nullptr);

    // Shows the group of pages that starts with `firstPage` (from 1).
    void showFrom(int firstPage);
    void setLayout(int across, int down);
    // The zoom in percent of the paper's real size on the screen.
    void setZoom(int percent);

    int firstPage() const { return mFirstPage; }
    int across() const { return mAcross; }
    int down() const { return mDown; }
    int zoom() const { return mZoom; }
    int pagesShown() const { return mAcross * mDown; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double pixelsPerMm() const;
    QSizeF cellSize() const;
    QPointF cellOrigin(int slot) const;
    void resizeToGroup();

    const Report &mReport;
    int mFirstPage = 1;
    int mAcross = 1;
    int mDown = 1;
    int mZoom = 100;
};

} // namespace kovrida

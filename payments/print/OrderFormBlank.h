#pragma once

#include <QString>

namespace kovrida {

class ReportPage;

// Draws the blank form 0401060 onto an A4 page: its lines, frames, captions and form code, the
// captions in `fontFamily`.
void drawBlankOrderForm(ReportPage &page, const QString &fontFamily);

} // namespace kovrida

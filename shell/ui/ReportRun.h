#pragma once

#include "output/report/ReportPage.h"
#include "framework/ui/Procedures.h"
#include "output/ui/AskReportDialog.h"

#include <QString>

#include <optional>

class QWidget;

namespace kovrida {

// How a report of the program starts: "Создать отчет ?" (askReport) with the working date and the
// current settings variant, then its pages in the preview or straight on the printer.
class ReportRun {
public:
    // Keeps a copy of `start`. `temporaryFolder` (ending with a separator) takes the documents the preview makes for viewing.
    ReportRun(const ProcedureStart &start, QString temporaryFolder);

    // Asks how to start the report `reportName`; nullopt when the user says no.
    std::optional<ReportStart> ask(const QString &reportName, QWidget *parent) const;

    // The font the user chose for the report.
    static ReportFont font(const ReportStart &start);

    // Shows `report` as `start` asks: the preview window (returned; it deletes itself when closed),
    // or the pages printed at once (nullptr; a printing failure is told to the user).
    QWidget *show(const ReportStart &start, Report report) const;

private:
    ProcedureStart mStart;
    QString mTemporaryFolder;
};

} // namespace kovrida

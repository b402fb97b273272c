#pragma once

#include "output/DateDialogContext.h"
#include "output/PrintSettings.h"
#include "output/PrinterStatus.h"
#include "output/ReportStartChoice.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QSpinBox;

namespace kovrida {

class PeriodFields;

// The report a start dialog is asked for: its name, and its period when it has one (a period the
// caller leaves empty opens on the stored one).
struct ReportStartRequest {
    QString reportName;
    bool hasPeriod = false;
    Period period;
    QString printerName; // the printer the dialog opens on; empty: the system's default one
};

// What the user chose to start a report with.
struct ReportStart {
    ReportStartChoice choice;
    PrintSettings printing;
};

// The status word of a printer by its name; nullopt when it cannot be told.
using PrinterStatusSource = std::function<std::optional<std::uint32_t>(const QString &printer)>;

// "Создать отчет ?": the report's name, the copies and their collation, the preview before
// printing, the report's font and colour, the printer with its status, and for reports with a
// period the period (hidden for the others). "&1. Да" starts the report, "&2. Нет" cancels it.
class AskReportDialog : public QDialog {
    Q_OBJECT

public:
    AskReportDialog(const ReportStartRequest &request, const ReportStartChoice &opening,
                    const DateDialogContext &context, PrinterStatusSource printerStatus, QWidget *parent = nullptr);

    ReportStart start() const;

private:
    QWidget *createReportGroup(const ReportStartRequest &request);
    QWidget *createPrinterGroup();
    QWidget *createPeriodGroup(const ReportStartRequest &request, const DateDialogContext &context);
    void chooseFont();
    void chooseColour();
    void choosePrinter();
    void showFont();
    void showPrinter();

    ReportStartChoice mChoice;
    PrinterStatusSource mPrinterStatus;
    QString mPrinterName;
    QSpinBox *mCopies = nullptr;
    QCheckBox *mCollate = nullptr;
    QCheckBox *mPreview = nullptr;
    QLabel *mFont = nullptr;
    QLabel *mPrinter = nullptr;
    QLabel *mStatus = nullptr;
    PeriodFields *mPeriod = nullptr;
};

// Asks how to start the report, opening on the choices kept in the user's preferences (see
// loadReportStartChoice; the default period start comes from `context`). On "&1. Да" keeps the
// choices (the period only for reports with one) and returns them; nullopt when the user cancels.
std::optional<ReportStart> askReport(const ReportStartRequest &request, const DateDialogContext &context,
                                     QWidget *parent = nullptr, PrinterStatusSource printerStatus = cupsPrinterStatus);

} // namespace kovrida

/*
 * Registers three procedures whose reports go through startReport, each named and built with the
 * font name and colour chosen at start. Calc_Banknot and CalcBig open windows whose print
 * callbacks later run printBanknotes or printTape. Report_Banknot runs printBanknotes at once with
 * the procedure's argument.
 */
#include "tools/ui/ToolsProcedures.h"

#include "framework/MessageBox.h"
#include "framework/MessageRequests.h"
#include "framework/ui/Procedures.h"
#include "shell/CurrentDates.h"
#include "shell/ui/ReportStart.h"
#include "tools/BanknoteReport.h"
#include "tools/CalculatorTape.h"
#include "tools/ui/BanknoteCounterWindow.h"
#include "tools/ui/CalculatorWindow.h"

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

// Report_Banknot: the report of the counts of `parameter`, started as every report is.
void printBanknotes(const ProcedureStart &start, const QString &temporaryFolder, const QString &parameter)
{
    // Counts that fail to parse stop here with an error notice, and no report is started.
    const std::optional<BanknoteCounts> counts = parseBanknoteParameter(parameter);
    if (!counts) {
        start.box.show(noticeRequest(u" Неверные данные о банкнотах и монетах для отчета «Покупюрка» !"_s, MessageIcon::Error));
        return;
    }
    // The builder receives the start's chosen font and formats the already parsed counts.
    startReport(start, temporaryFolder, {.reportName = u"Покупюрка"_s}, [&counts](const ReportStart &chosen) {
        return banknoteReport(*counts, chosen.choice.fontName, chosen.choice.fontColour);
    });
}

// The report "Лента калькулятора" of the tape, started as every report is.
void printTape(const ProcedureStart &start, const QString &temporaryFolder, const std::vector<TapeLine> &tape)
{
    startReport(start, temporaryFolder, {.reportName = u"Лента калькулятора"_s}, [&tape](const ReportStart &chosen) {
        return calculatorTapeReport(tape, chosen.choice.fontName, chosen.choice.fontColour);
    });
}

} // namespace

void registerToolsProcedures(Procedures &procedures, const QString &temporaryFolder)
{
    // Each window's callback holds its own copies of start and temporaryFolder, so printing still
    // works after this lambda has returned.
    procedures.add(u"Calc_Banknot"_s, [temporaryFolder](const ProcedureStart &start) -> QWidget * {
        return new BanknoteCounterWindow([start, temporaryFolder](const QString &parameter) {
            printBanknotes(start, temporaryFolder, parameter);
        }, start.frame);
    });
    procedures.add(u"CalcBig"_s, [temporaryFolder](const ProcedureStart &start) -> QWidget * {
        // The large-keys setting is read anew each time the calculator opens.
        const bool largeKeys = currentDateDialogContext(start.paths, start.box).largeKeys;
        return new CalculatorWindow(largeKeys, [start, temporaryFolder](const std::vector<TapeLine> &tape) {
            printTape(start, temporaryFolder, tape);
        }, start.frame);
    });
    procedures.add(u"Report_Banknot"_s, [temporaryFolder](const ProcedureStart &start) -> QWidget * {
        // Runs the report directly and returns no window.
        printBanknotes(start, temporaryFolder, start.argument);
        return nullptr;
    });
}

} // namespace kovrida

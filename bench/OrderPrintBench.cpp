// A group print of 500 payment orders on form 0401060: read from the store, checked, laid out and
// written to PDF by the report engine, and the same sent through the printer's PDF driver (QPrinter
// in PdfFormat), beside the same pages drawn by hand onto QPdfWriter from orders already in memory.
#include "bench/BenchFolder.h"
#include "bench/DirectPdf.h"
#include "directories/BikDirectory.h"
#include "directories/KbkDirectory.h"
#include "output/report/PageFilter.h"
#include "output/report/ReportFiles.h"
#include "output/ui/ReportPrinting.h"
#include "payments/print/OrderFormFill.h"
#include "payments/print/OrderFormGeometry.h"
#include "payments/print/OrderPrintRun.h"
#include "shell/SettingsVariants.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <benchmark/benchmark.h>


namespace kovrida {
namespace {

using namespace orderform;

// The number of orders stored, the page count each group print must reach, and the pages counted
// per iteration.
constexpr int kOrders = 500;
// The day of the first order, as a DayNumber; every order day is this plus a whole number of days.
constexpr DayNumber kFirstDay = 81500;
// Ten orders share each day, so the 500 orders span 50 days: orders 0–9 fall on kFirstDay and
// order 499 on kFirstDay + 49.
constexpr int kOrdersADay = 10;
constexpr int kResolution = 1200;
// One long purpose shared by every stored order and by the hand-drawn order, so the engine and the
// hand drawing lay out the same text.
const QString kPurpose = QStringLiteral(u"Оплата по счету № 1542 от 03.12.2026 за поставку оборудования, монтажные работы "
                                        u"и пусконаладку согласно договору подряда № 77/26-П. В том числе НДС 22%.");

// Fills one client card with the given name, INN and account, and a fixed KPP, BIK, correspondent
// account and bank. It then adds the card with addNumbered and returns CLI::NOMER as read
// afterwards; the orders use that value as their payer and payee.
std::int64_t addParty(Table &clients, const QString &name, const QString &inn, const QString &account)
{
    clients.prime();
    // card is a reference into the table's current record, so the NOMER read after addNumbered
    // comes from the same record.
    Record &card = clients.record();
    card.setText(CLI::PAY_1, name);
    card.setText(CLI::INN, inn);
    card.setText(CLI::KPP, QStringLiteral("773601001"));
    card.setText(CLI::BIK1, QStringLiteral("044525225"));
    card.setText(CLI::COUNT2, QStringLiteral("30101810400000000225"));
    card.setText(CLI::COUNT1, account);
    card.setText(CLI::BANK1, QStringLiteral("ПАО Сбербанк г. Москва"));
    clients.addNumbered();
    return card.integer(CLI::NOMER);
}

// A data folder with a current variant and 500 orders over 50 days, from one enterprise to one payee.
struct OrderStore {
    // The members, including the session, are already built when this body runs. It writes the
    // settings record first, then the two clients, then the orders that refer to them.
    OrderStore()
    {
        Table setup(session, tableDef("SetUp"));
        setup.open();
        primeNewVariant(setup);
        // Marks variant 1 as current on the newly primed settings record before it is put.
        setup.record().setInteger(SET::CURRENTX, 1);
        setup.put();
        Table clients(session, tableDef("Clients"));
        clients.open();
        const std::int64_t payer = addParty(clients, QStringLiteral("ООО «Ромашка»"), QStringLiteral("7707083893"),
                                            QStringLiteral("40702810938000000001"));
        const std::int64_t payee = addParty(clients, QStringLiteral("АО «Поставщик»"), QStringLiteral("7712345671"),
                                            QStringLiteral("40702810938000000001"));
        Table plat(session, tableDef("Plat"));
        plat.open();
        // Order i gets day kFirstDay + i / 10 and amount money(100000 + i). For example, order 37
        // lands on kFirstDay + 3 with money(100037). YEAR and QU1 are the same on every order.
        for (int order = 0; order < kOrders; ++order) {
            plat.prime();
            Record &record = plat.record();
            record.setInteger(PLA::DATEX, kFirstDay + order / kOrdersADay);
            record.setInteger(PLA::YEAR, 2023);
            record.setInteger(PLA::PAY, payer);
            record.setInteger(PLA::POTREB, payee);
            record.setDecimal(PLA::S1, money(100000 + order));
            record.setInteger(PLA::QU1, 5);
            record.setText(PLA::REMARK_1, kPurpose);
            plat.addNumbered();
        }
    }

    // folder must be declared before session, because session is built from folder.paths and
    // members are initialised in declaration order.
    BenchFolder folder;
    Session session{folder.paths, folder.messages.storeHandlers()};
    // The period runs from kFirstDay to kFirstDay + 500 / 10 = kFirstDay + 50, which reaches past
    // kFirstDay + 49, the last day holding orders.
    const OrderPrintSelection group{0, Period{kFirstDay, kFirstDay + kOrders / kOrdersADay}};
};

// Both directories are built from the session on every call, so their loading is timed with each
// print. The filter lambda accepts every order.
OrderPrint groupPrint(OrderStore &store)
{
    const BikDirectory banks(store.session);
    const KbkDirectory budgetCodes(store.session);
    return buildOrderPrint(store.session, store.group, OrderPrintLook{},
                           {banks, budgetCodes, [](const PrintedOrder &, const QString &) { return true; }});
}

void countPages(benchmark::State &state)
{
    // kIsRate divides the value by the benchmark's elapsed time, giving 500 pages × iterations per
    // second.
    state.counters["pages/s"] = benchmark::Counter(double(kOrders) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_GroupPrintToPdf(benchmark::State &state)
{
    // The store is built before the loop, so filling it is not part of the timed work. Each
    // iteration reads, lays out and writes the same orders into the same file.
    OrderStore store;
    const QString fileName = store.folder.folder.filePath(QStringLiteral("orders.pdf"));
    for (auto _ : state) {
        const OrderPrint print = groupPrint(store);
        // Anything but exactly 500 pages marks the run as failed.
        if (print.report.pages.size() != kOrders)
            state.SkipWithError("not every order was printed");
        if (OutputResult failure = writePdf(print.report, PageFilter{}.pages(kOrders), fileName))
            state.SkipWithError(failure->message.toStdString().c_str());
    }
    countPages(state);
}
BENCHMARK(BM_GroupPrintToPdf)->Unit(benchmark::kMillisecond);

void BM_GroupPrintToPrinterPdfDriver(benchmark::State &state)
{
    OrderStore store;
    // Only the output file is set; every other print setting keeps its default.
    PrintSettings printer;
    printer.pdfFile = store.folder.folder.filePath(QStringLiteral("printer.pdf"));
    for (auto _ : state) {
        const OrderPrint print = groupPrint(store);
        if (OutputResult failure = printReport(print.report, PageFilter{}.pages(kOrders), printer))
            state.SkipWithError(failure->message.toStdString().c_str());
    }
    countPages(state);
}
BENCHMARK(BM_GroupPrintToPrinterPdfDriver)->Unit(benchmark::kMillisecond);

// One order's page drawn with QPainter calls of its own: the blank's lines, frames and captions, and
// each value in its cell at its size, wrapped by Qt where the cell takes several lines (no fitting).
void drawOrderDirectly(QPainter &painter, const QPdfWriter &writer, const OrderFormValues &values)
{
    // Device units per millimetre: at a resolution of 1200 this is 1200 / 25.4 ≈ 47.24.
    const double mm = writer.resolution() / 25.4;
    // Scales both the corner and the size of a rectangle given in millimetres. Points are scaled
    // by multiplying them by mm directly.
    const auto scaled = [mm](const QRectF &rect) { return QRectF(rect.topLeft() * mm, rect.size() * mm); };
    painter.setPen(QPen(Qt::black, kHairlineMm * mm));
    for (const FormLine &line : kLines)
        painter.drawLine(onPage(line.x1, line.y1) * mm, onPage(line.x2, line.y2) * mm);
    painter.drawRect(scaled(onPage(kCodeFrame)));
    painter.drawRect(scaled(onPage(kStatusFrame)));
    // A single QFont is reused for everything. Captions are drawn before any value sets boldness,
    // so they keep the font's default weight.
    QFont font(ReportFont{}.family);
    for (const FormCaption &caption : kCaptions) {
        font.setPointSizeF(caption.points);
        painter.setFont(font);
        painter.drawText(scaled(textArea(caption.cell)), int(caption.alignment) | Qt::TextWordWrap, caption.text.toString());
    }
    for (const ValueCell &cell : kValueCells) {
        font.setPointSizeF(cell.points);
        font.setBold(cell.bold);
        painter.setFont(font);
        // A value wraps only where its cell allows it. Each value is looked up by its cell's
        // field.
        painter.drawText(scaled(textArea(cell.cell)), int(cell.alignment) | (cell.wraps ? Qt::TextWordWrap : 0),
                         values[cell.field]);
    }
}

void BM_QPdfWriterByHand(benchmark::State &state)
{
    OrderStore store;
    const QString fileName = store.folder.folder.filePath(QStringLiteral("direct.pdf"));
    // The order is built once, outside the timing. Only its number and amount change from page to
    // page, while fillOrderForm runs for every page inside the loop.
    OrderPrintData order;
    order.number = 1;
    order.date = kFirstDay;
    order.amount = money(100000);
    order.remark.purpose = kPurpose;
    order.priority = 5;
    order.payer = {QStringLiteral("ООО «Ромашка»"), QStringLiteral("7707083893"), QStringLiteral("773601001"),
                   QStringLiteral("40702810938000000001"), QStringLiteral("ПАО Сбербанк г. Москва"),
                   QStringLiteral("044525225"), {}, QStringLiteral("30101810400000000225")};
    // The payee copies all of the payer's requisites and then gets its own name.
    order.payee = order.payer;
    order.payee.name = QStringLiteral("АО «Поставщик»");
    for (auto _ : state) {
        // A new DirectPdf is made in each iteration, so every pass starts a fresh file.
        DirectPdf pdf(fileName, kResolution);
        for (int page = 0; page < kOrders; ++page) {
            // A new page comes before every page but the first, because the writer starts with one
            // page open.
            if (page > 0)
                pdf.writer.newPage();
            // Page 0 gets number 1 and money(100000), the same values as stored order 0.
            order.number = page + 1;
            order.amount = money(100000 + page);
            drawOrderDirectly(pdf.painter, pdf.writer, fillOrderForm(order, {}));
        }
    }
    countPages(state);
}
BENCHMARK(BM_QPdfWriterByHand)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kovrida

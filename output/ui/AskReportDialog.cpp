#include "output/ui/AskReportDialog.h"

#include "framework/ButtonCaptions.h"
#include "framework/ui/HelpViewer.h"
#include "output/UserPreferences.h"
#include "output/ui/PeriodFields.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kHelpTopic = u"AskReport.htm"_s;
const QString kFontDialogTitle = u"Выберите шрифт и цвет для отчета ..."_s;
// The report's font is shown, and chosen, at 10 points of normal weight.
constexpr int kFontPointSize = 10;
constexpr int kMostCopies = 999;

QPushButton *sideButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QFont reportFont(const QString &family)
{
    QFont font(family, kFontPointSize, QFont::Normal);
    return font;
}

void paintText(QLabel *label, const QColor &colour)
{
    QPalette palette = label->parentWidget()->palette();
    if (colour.isValid())
        palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

AskReportDialog::AskReportDialog(const ReportStartRequest &request, const ReportStartChoice &opening,
                                 const DateDialogContext &context, PrinterStatusSource printerStatus, QWidget *parent)
    : QDialog(parent), mChoice(opening), mPrinterStatus(std::move(printerStatus)),
      mPrinterName(request.printerName.isEmpty() ? QPrinterInfo::defaultPrinterName() : request.printerName)
{
    setWindowTitle(u"Создать отчет ?"_s);
    auto *yes = new QPushButton(buttonCaption(StandardButton::Yes), this);
    yes->setObjectName(u"yes"_s);
    yes->setDefault(true);
    auto *no = sideButton(buttonCaption(StandardButton::No), u"no"_s, this);
    auto *help = sideButton(u"Справка"_s, u"help"_s, this);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { showHelp(this, kHelpTopic); });
    installHelp(this, kHelpTopic);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    buttons->addWidget(help);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(createReportGroup(request));
    layout->addWidget(createPrinterGroup());
    layout->addWidget(createPeriodGroup(request, context));
    layout->addLayout(buttons);
    showFont();
    showPrinter();
    yes->setFocus();
}

QWidget *AskReportDialog::createReportGroup(const ReportStartRequest &request)
{
    auto *box = new QGroupBox(u"Отчет"_s, this);
    auto *name = new QLabel(request.reportName, box);
    name->setObjectName(u"reportName"_s);
    name->setWordWrap(true);
    mCopies = new QSpinBox(box);
    mCopies->setObjectName(u"copies"_s);
    mCopies->setRange(1, kMostCopies);
    mCollate = new QCheckBox(u"Сортировать копии в подбор"_s, box);
    mCollate->setObjectName(u"collate"_s);
    mPreview = new QCheckBox(u"Просмотр перед печатью"_s, box);
    mPreview->setObjectName(u"preview"_s);
    mPreview->setChecked(mChoice.preview);
    mFont = new QLabel(box);
    mFont->setObjectName(u"font"_s);
    auto *chooseFont = sideButton(u"&Шрифт..."_s, u"chooseFont"_s, box);
    auto *chooseColour = sideButton(u"&Цвет..."_s, u"chooseColour"_s, box);
    connect(chooseFont, &QPushButton::clicked, this, &AskReportDialog::chooseFont);
    connect(chooseColour, &QPushButton::clicked, this, &AskReportDialog::chooseColour);
    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(mFont, 1);
    fontRow->addWidget(chooseFont);
    fontRow->addWidget(chooseColour);

    auto *rows = new QFormLayout(box);
    rows->addRow(name);
    auto *copiesLabel = new QLabel(u"&Копий"_s, box);
    copiesLabel->setBuddy(mCopies);
    rows->addRow(copiesLabel, mCopies);
    rows->addRow(mCollate);
    rows->addRow(mPreview);
    rows->addRow(u"Шрифт"_s, fontRow);
    return box;
}

QWidget *AskReportDialog::createPrinterGroup()
{
    auto *box = new QGroupBox(u"Принтер"_s, this);
    mPrinter = new QLabel(box);
    mPrinter->setObjectName(u"printer"_s);
    mStatus = new QLabel(box);
    mStatus->setObjectName(u"printerStatus"_s);
    auto *choose = sideButton(u"&Принтер..."_s, u"choosePrinter"_s, box);
    connect(choose, &QPushButton::clicked, this, &AskReportDialog::choosePrinter);
    auto *printerRow = new QHBoxLayout;
    printerRow->addWidget(mPrinter, 1);
    printerRow->addWidget(choose);
    auto *rows = new QFormLayout(box);
    rows->addRow(u"Принтер"_s, printerRow);
    rows->addRow(u"Статус"_s, mStatus);
    return box;
}

QWidget *AskReportDialog::createPeriodGroup(const ReportStartRequest &request, const DateDialogContext &context)
{
    auto *box = new QGroupBox(u"Отчет за период"_s, this);
    box->setObjectName(u"periodGroup"_s);
    mPeriod = new PeriodFields(mChoice.period, context, box);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(mPeriod);
    box->setVisible(request.hasPeriod);
    return box;
}

void AskReportDialog::chooseFont()
{
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, reportFont(mChoice.fontName), this, kFontDialogTitle);
    if (!chosen)
        return;
    mChoice.fontName = font.family();
    showFont();
}

void AskReportDialog::chooseColour()
{
    const QColor colour = QColorDialog::getColor(mChoice.fontColour, this, kFontDialogTitle);
    if (!colour.isValid())
        return;
    mChoice.fontColour = colour;
    showFont();
}

void AskReportDialog::choosePrinter()
{
    QPrinter printer;
    if (!mPrinterName.isEmpty())
        printer.setPrinterName(mPrinterName);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(u"Выберите принтер ..."_s);
    if (dialog.exec() != QDialog::Accepted)
        return;
    mPrinterName = printer.printerName();
    showPrinter();
}

void AskReportDialog::showFont()
{
    mFont->setText(mChoice.fontName);
    mFont->setFont(reportFont(mChoice.fontName));
    paintText(mFont, mChoice.fontColour);
}

void AskReportDialog::showPrinter()
{
    mPrinter->setText(mPrinterName.isEmpty() ? u"(не выбран)"_s : mPrinterName);
    const PrinterStatusText status = printerStatusText(mPrinterStatus(mPrinterName));
    mStatus->setText(status.text);
    paintText(mStatus, status.colour);
}

ReportStart AskReportDialog::start() const
{
    ReportStart chosen{mChoice, {}};
    chosen.choice.preview = mPreview->isChecked();
    chosen.choice.period = mPeriod->period();
    chosen.printing.printerName = mPrinterName;
    chosen.printing.copies = mCopies->value();
    chosen.printing.collate = mCopies->value() > 1 && mCollate->isChecked();
    return chosen;
}

std::optional<ReportStart> askReport(const ReportStartRequest &request, const DateDialogContext &context,
                                     QWidget *parent, PrinterStatusSource printerStatus)
{
    const std::unique_ptr<QSettings> preferences = openUserPreferences();
    const ReportStartChoice opening = loadReportStartChoice(
        *preferences, request.hasPeriod ? request.period : Period{}, context.defaultPeriodStart, context.today);
    AskReportDialog dialog(request, opening, context, std::move(printerStatus), parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const ReportStart chosen = dialog.start();
    saveReportStartChoice(*preferences, chosen.choice, request.hasPeriod);
    return chosen;
}

} // namespace kovrida

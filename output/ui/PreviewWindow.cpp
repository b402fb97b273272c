#include "output/ui/PreviewWindow.h"

#include "framework/MessageRequests.h"
#include "framework/ui/HelpViewer.h"
#include "output/NewIdentifier.h"
#include "output/report/ReportExport.h"
#include "output/ui/ExportDialog.h"
#include "output/ui/GoToPageDialog.h"
#include "output/ui/PageCanvas.h"
#include "output/ui/PageSelectionDialog.h"
#include "output/ui/PreviewLayoutDialog.h"
#include "output/ui/ReportPrinting.h"

#include <QActionGroup>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolBar>

#include <algorithm>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kHelpTopic = u"Preview.htm"_s;
constexpr int kZoomSteps[] = {50, 75, 100, 125, 150, 200};
constexpr int kOpeningZoom = 100;

QString layoutText(int across, int down)
{
    return QString::number(across) + u" x "_s + QString::number(down);
}

} // namespace

PreviewWindow::PreviewWindow(Report report, PreviewServices services, MessageBox &box, QWidget *parent)
    : QMainWindow(parent), mReport(std::move(report)), mServices(std::move(services)), mBox(box)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Предварительный просмотр -> ("_s + mReport.title + u')');
    mCanvas = new PageCanvas(mReport, this);
    mCanvas->setObjectName(u"pages"_s);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(u"pageArea"_s);
    scroll->setWidget(mCanvas);
    scroll->setAlignment(Qt::AlignHCenter);
    setCentralWidget(scroll);

    createOperationsMenu();
    createViewMenu();
    createToolBar();
    installHelp(this, kHelpTopic);
    setZoom(kOpeningZoom);
    showPage(1);
}

PreviewWindow::~PreviewWindow() = default;

QAction *PreviewWindow::addAction(QMenu *menu, const QString &text, const QString &name, const QKeySequence &key)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcut(key);
    return action;
}

void PreviewWindow::createOperationsMenu()
{
    QMenu *menu = menuBar()->addMenu(u"&Операции"_s);
    mPrintAll = addAction(menu, u"&Печать отчета"_s, u"printAll"_s, Qt::Key_F2);
    mPrintCurrent = addAction(menu, u"&Печать текущего листа"_s, u"printCurrent"_s, Qt::Key_F3);
    QAction *printSelected = addAction(menu, u"Страницы &для печати..."_s, u"printSelected"_s, Qt::Key_F5);
    menu->addSeparator();
    mExportWord = addAction(menu, u"&Экспорт в MS Word"_s, u"exportWord"_s, Qt::Key_F4);
    mExportWriter = addAction(menu, u"Экспорт &в Writer"_s, u"exportWriter"_s, Qt::Key_F6);
    mExportPdf = addAction(menu, u"Экспорт в &Adobe PDF"_s, u"exportPdf"_s, Qt::Key_F7);
    mSendByMail = addAction(menu, u"Отправить по E-Mail"_s, u"sendByMail"_s, Qt::Key_F8);
    mArchive = addAction(menu, u"Добавить в архив"_s, u"addToArchive"_s, Qt::Key_F9);
    QAction *saveAs = addAction(menu, u"Сохранить &как ..."_s, u"saveAs"_s);
    menu->addSeparator();
    QAction *html = addAction(menu, u"Просмотр в HTML"_s, u"viewHtml"_s);
    QAction *text = addAction(menu, u"Просмотр в TXT"_s, u"viewText"_s);
    QAction *pdfWord = addAction(menu, u"Просмотр в PDF (MS Word)"_s, u"viewPdfWord"_s);
    QAction *pdfWriter = addAction(menu, u"Просмотр в PDF (OO / Libre Writer)"_s, u"viewPdfWriter"_s);
    menu->addSeparator();
    mClose = addAction(menu, u"&Закрыть"_s, u"close"_s);

    connect(mPrintAll, &QAction::triggered, this, [this] { print(PageFilter{}.pages(pageCount())); });
    connect(mPrintCurrent, &QAction::triggered, this, [this] { print({currentPage()}); });
    connect(printSelected, &QAction::triggered, this, &PreviewWindow::printSelected);
    connect(mExportWord, &QAction::triggered, this, [this] { exportDocument({ExportProgram::Word, {}}); });
    connect(mExportWriter, &QAction::triggered, this, [this] { exportDocument({ExportProgram::Writer, {}}); });
    connect(mExportPdf, &QAction::triggered, this, [this] { exportDocument({{}, ExportFormat::Pdf}); });
    mSendByMail->setEnabled(bool(mServices.sendByMail));
    connect(mSendByMail, &QAction::triggered, this, [this] { mServices.sendByMail(this, mReport, currentPage()); });
    mArchive->setEnabled(bool(mServices.addToArchive));
    connect(mArchive, &QAction::triggered, this, [this] { mServices.addToArchive(this, mReport, currentPage()); });
    connect(saveAs, &QAction::triggered, this, &PreviewWindow::saveAs);
    connect(html, &QAction::triggered, this, [this] { view(u".htm"_s); });
    connect(text, &QAction::triggered, this, [this] { view(u".txt"_s); });
    connect(pdfWord, &QAction::triggered, this, [this] { view(u".pdf"_s); });
    connect(pdfWriter, &QAction::triggered, this, [this] { view(u".pdf"_s); });
    connect(mClose, &QAction::triggered, this, &QWidget::close);
}

void PreviewWindow::createViewMenu()
{
    QMenu *menu = menuBar()->addMenu(u"П&росмотр"_s);
    QAction *next = addAction(menu, u"&Следующий лист(-ы)"_s, u"nextSheet"_s, Qt::Key_PageDown);
    QAction *previous = addAction(menu, u"&Предыдущий лист(-ы)"_s, u"previousSheet"_s, Qt::Key_PageUp);
    QAction *first = addAction(menu, u"Первый лист"_s, u"firstSheet"_s, Qt::Key_Home);
    QAction *last = addAction(menu, u"Последний лист"_s, u"lastSheet"_s, Qt::Key_End);
    QAction *goTo = addAction(menu, u"&Перейти на страницу"_s, u"goToPage"_s);
    QAction *layout = addAction(menu, u"&Изменить экран"_s, u"changeLayout"_s);
    QMenu *zoom = menu->addMenu(u"&Масштаб"_s);
    zoom->setObjectName(u"zoomMenu"_s);
    auto *zooms = new QActionGroup(this);
    for (const int percent : kZoomSteps) {
        QAction *step = addAction(zoom, QString::number(percent) + u" %"_s, u"zoom"_s + QString::number(percent));
        step->setCheckable(true);
        step->setChecked(percent == kOpeningZoom);
        zooms->addAction(step);
        connect(step, &QAction::triggered, this, [this, percent] { setZoom(percent); });
    }
    connect(next, &QAction::triggered, this, [this] {
        if (currentPage() + mCanvas->pagesShown() <= pageCount())
            showPage(currentPage() + mCanvas->pagesShown());
    });
    connect(previous, &QAction::triggered, this, [this] { showPage(currentPage() - mCanvas->pagesShown()); });
    connect(first, &QAction::triggered, this, [this] { showPage(1); });
    connect(last, &QAction::triggered, this, [this] { showPage(pageCount() - mCanvas->pagesShown() + 1); });
    connect(goTo, &QAction::triggered, this, &PreviewWindow::goToPage);
    connect(layout, &QAction::triggered, this, &PreviewWindow::changeLayout);
}

void PreviewWindow::createToolBar()
{
    QToolBar *bar = addToolBar(u"Отчет"_s);
    bar->setObjectName(u"toolBar"_s);
    bar->setMovable(false);
    const std::pair<QAction *, QString> buttons[] = {
        {mPrintAll, u"Печать"_s},   {mPrintCurrent, u"Текущий"_s}, {mClose, u"Закрыть"_s}, {mSendByMail, u"E-Mail"_s},
        {mArchive, u"Архив"_s},     {mExportWord, u"Word"_s},   {mExportWriter, u"Writer"_s}, {mExportPdf, u"PDF"_s},
    };
    for (const auto &[action, text] : buttons) {
        action->setIconText(text);
        action->setToolTip(QString(action->text()).remove(u'&') + u"  "_s + action->shortcut().toString());
        bar->addAction(action);
    }
    bar->addSeparator();
    bar->addWidget(new QLabel(u" Лист "_s, bar));
    mSheet = new QSpinBox(bar);
    mSheet->setObjectName(u"sheet"_s);
    mSheet->setRange(1, std::max(1, pageCount()));
    mSheet->setSuffix(u" из "_s + QString::number(pageCount()));
    mSheet->setKeyboardTracking(false);
    bar->addWidget(mSheet);
    bar->addWidget(new QLabel(u"  Раскладка "_s, bar));
    mLayout = new QLabel(layoutText(1, 1), bar);
    mLayout->setObjectName(u"layout"_s);
    bar->addWidget(mLayout);
    connect(mSheet, &QSpinBox::valueChanged, this, [this](int page) {
        if (page != currentPage())
            showPage(page);
    });
}

int PreviewWindow::pageCount() const
{
    return static_cast<int>(mReport.pages.size());
}

int PreviewWindow::currentPage() const
{
    return mCanvas->firstPage();
}

void PreviewWindow::showPage(int page)
{
    mCanvas->showFrom(std::clamp(page, 1, std::max(1, pageCount())));
    mSheet->setValue(currentPage());
}

void PreviewWindow::showLayout(int across, int down)
{
    mCanvas->setLayout(across, down);
    mLayout->setText(layoutText(across, down));
}

void PreviewWindow::setZoom(int percent)
{
    mCanvas->setZoom(percent);
}

void PreviewWindow::print(const QList<int> &pages)
{
    if (const OutputResult failure = printReport(mReport, pages, mServices.printing))
        tell(failure->message);
}

void PreviewWindow::printSelected()
{
    PageSelectionDialog dialog(pageCount(), mBox, this);
    if (dialog.exec() == QDialog::Accepted)
        print(dialog.pages());
}

void PreviewWindow::exportDocument(const ExportPreset &preset)
{
    const ExportFolders folders{mServices.temporaryFolder,
                                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)};
    ExportDialog dialog(mReport, currentPage(), preset, folders, mBox, mServices.openFile, this);
    dialog.exec();
}

void PreviewWindow::saveAs()
{
    QFileDialog dialog(this, u"Сохранение отчета"_s);
    dialog.setObjectName(u"saveAsDialog"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({u"Adobe Acrobat/Reader (*.pdf)"_s, u"HTML (*.htm)"_s, u"Текст (*.txt)"_s,
                           u"Рисунки PNG (*.png)"_s});
    dialog.setDefaultSuffix(u"pdf"_s);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    if (const ExportedReport written = exportReport(mReport, {}, dialog.selectedFiles().constFirst()); written.failure)
        tell(written.failure->message);
}

void PreviewWindow::view(const QString &extension)
{
    const QString file = mServices.temporaryFolder + newIdentifier() + extension;
    if (const ExportedReport written = exportReport(mReport, {}, file); written.failure) {
        tell(written.failure->message);
        return;
    }
    if (!mServices.openFile(file))
        tell(u" Невозможно открыть файл: "_s + file);
}

void PreviewWindow::goToPage()
{
    GoToPageDialog dialog(currentPage(), pageCount(), this);
    if (dialog.exec() == QDialog::Accepted)
        showPage(dialog.page());
}

void PreviewWindow::changeLayout()
{
    PreviewLayoutDialog dialog(mCanvas->across(), mCanvas->down(), this);
    if (dialog.exec() == QDialog::Accepted)
        showLayout(dialog.across(), dialog.down());
}

void PreviewWindow::tell(const QString &text)
{
    mBox.show(noticeRequest(text, MessageIcon::Warning));
}

} // namespace kovrida

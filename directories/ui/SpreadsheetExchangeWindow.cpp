#include "directories/ui/SpreadsheetExchangeWindow.h"

#include "framework/MessageBox.h"
#include "framework/MessageRequests.h"
#include "framework/ui/DialogButtons.h"
#include "framework/ui/JobDialog.h"
#include "framework/ui/Procedures.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kHelpTopic = u"ClientsSheet.htm"_s;

// What differs between the two windows: the words of the suite, the file and its filters.
struct SuiteTexts {
    QString caption;
    QString fileLabel;
    QString defaultFile;
    QString filters;
    QString format; // as the operations name it
    QString helpTopic;
};

SuiteTexts textsOf(SheetSuite suite)
{
    if (suite == SheetSuite::Calc)
        return {u"Выгрузка / загрузка справочника контрагентов (формат ODS)"_s, u"Имя файла в формате OO / Libre Calc (ODS)"_s,
                u"Clients.ods"_s, u"OO / Libre Calc (*.ods);;MS Excel (*.xls);;Все файлы (*.*)"_s, u"ODS"_s, kHelpTopic};
    return {u"Выгрузка / загрузка справочника контрагентов (формат XLS)"_s, u"Имя файла в формате Microsoft Excel (XLS)"_s,
            u"Clients.xls"_s, u"MS Excel (*.xls);;MS Excel 2007 (*.xlsx);;Все файлы (*.*)"_s, u"XLS"_s, kHelpTopic};
}

const QString kImportWarning =
    u" Выполнение операций по изменению содержания БД| может привести к нарушениям в работе программы !||"
    u" Рекомендуем отменить выполнение операции и создать| резервную копию БД или выполнить выгрузку данных.||"
    u" Выполнить загрузку информации из файла ?"_s;

MessageBoxRequest captioned(const QString &title, const QString &text, MessageIcon icon)
{
    MessageBoxRequest request = noticeRequest(text, icon);
    request.title = title;
    return request;
}

QRadioButton *operationButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QRadioButton(text, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

SpreadsheetExchangeWindow::SpreadsheetExchangeWindow(SheetSuite suite, StorePaths paths, MessageBox &box, DocumentOpener open,
                                                     QWidget *parent)
    : QDialog(parent), mSuite(suite), mPaths(std::move(paths)), mBox(box), mOpen(std::move(open))
{
    const SuiteTexts texts = textsOf(suite);
    setWindowTitle(texts.caption);
    auto *tabs = new QTabWidget(this);
    tabs->addTab(buildParameters(), u" &Параметры операции"_s);
    const DialogButtons buttons = DialogButtons::forOperation(this, texts.helpTopic);
    buttons.ok->setObjectName(u"execute"_s);
    connect(buttons.ok, &QPushButton::clicked, this, &SpreadsheetExchangeWindow::execute);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons.row);
    mFile->setFocus();
}

QWidget *SpreadsheetExchangeWindow::buildParameters()
{
    const SuiteTexts texts = textsOf(mSuite);
    auto *page = new QWidget(this);
    mFile = new QLineEdit(QDir::home().filePath(texts.defaultFile), page);
    mFile->setObjectName(u"fileName"_s);
    auto *label = new QLabel(u"&"_s + texts.fileLabel, page);
    label->setBuddy(mFile);
    auto *choose = new QToolButton(page);
    choose->setText(u"..."_s);
    choose->setToolTip(u"Выбор файла для операции"_s);
    connect(choose, &QToolButton::clicked, this, &SpreadsheetExchangeWindow::chooseFile);
    auto *view = new QPushButton(u"&Просмотр"_s, page);
    view->setObjectName(u"view"_s);
    view->setToolTip(u"Открыть файл для просмотра"_s);
    connect(view, &QPushButton::clicked, this, &SpreadsheetExchangeWindow::view);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(mFile, 1);
    fileRow->addWidget(choose);
    fileRow->addWidget(view);

    auto *group = new QGroupBox(u" Выполнить операцию "_s, page);
    mOperation = new QButtonGroup(this);
    mOperation->addButton(operationButton(u"header"_s, u"&1. Создать шаблон загрузки (заголовок таблицы %1)"_s.arg(texts.format), group), Header);
    mOperation->addButton(operationButton(u"directory"_s, u"&2. Выгрузить весь справочник из БД в файл %1"_s.arg(texts.format), group), Directory);
    mOperation->addButton(operationButton(u"import"_s, u"&3. Добавить записи о контрагентах в БД из файла %1"_s.arg(texts.format), group), Import);
    mOperation->button(Directory)->setChecked(true);
    mSkipDuplicates = new QCheckBox(u"Не загружать &дублирование наименований"_s, group);
    mSkipDuplicates->setObjectName(u"skipDuplicates"_s);
    mSkipDuplicates->setEnabled(false);
    connect(mOperation, &QButtonGroup::idToggled, this, [this] { mSkipDuplicates->setEnabled(mOperation->checkedId() == Import); });
    auto *choices = new QVBoxLayout(group);
    for (QAbstractButton *button : mOperation->buttons())
        choices->addWidget(button);
    choices->addWidget(mSkipDuplicates);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(label);
    layout->addLayout(fileRow);
    layout->addWidget(group);
    layout->addStretch();
    return page;
}

QString SpreadsheetExchangeWindow::fileName() const
{
    return mFile->text().trimmed();
}

void SpreadsheetExchangeWindow::chooseFile()
{
    const QString chosen = QFileDialog::getSaveFileName(this, u"Укажите имя файла"_s, fileName(), textsOf(mSuite).filters, nullptr,
                                                        QFileDialog::DontConfirmOverwrite);
    if (!chosen.isEmpty())
        mFile->setText(QDir::toNativeSeparators(chosen));
}

void SpreadsheetExchangeWindow::view()
{
    if (!QFileInfo(fileName()).isFile()) {
        mBox.show(noticeRequest(u" Отсутствует файл для просмотра !"_s, MessageIcon::Warning));
        return;
    }
    if (!mOpen || !mOpen(fileName()))
        mBox.show(noticeRequest(u" Не удалось открыть файл в OO / Libre Calc:| "_s + fileName(), MessageIcon::Warning));
}

void SpreadsheetExchangeWindow::execute()
{
    if (fileName().isEmpty())
        return;
    const int operation = mOperation->checkedId();
    if (operation == Import) {
        import();
        accept();
    } else if (write(operation == Header ? SheetContent::Header : SheetContent::Directory)) {
        accept();
        view();
    }
}

bool SpreadsheetExchangeWindow::write(SheetContent content)
{
    const QString file = fileName();
    std::optional<QString> failure;
    JobDialog progress(windowTitle(), mPaths, mBox,
                       [&](Session &session, MessageBox &, const ProgressReport &report, const std::atomic<bool> &cancel) {
                           OfficeRunOptions office;
                           office.cancel = &cancel;
                           failure = exportCounterparties(session, file, content, mSuite, office, report);
                       },
                       this);
    progress.run();
    if (failure)
        mBox.show(captioned(u"Ошибка"_s, *failure, MessageIcon::Error));
    return !failure;
}

void SpreadsheetExchangeWindow::import()
{
    if (mBox.show(questionRequest(kImportWarning, u"Предупреждение"_s)) != 0)
        return;
    const QString file = fileName();
    SheetImportResult result;
    JobDialog progress(windowTitle(), mPaths, mBox,
                       [&](Session &session, MessageBox &, const ProgressReport &report, const std::atomic<bool> &cancel) {
                           SheetImportOptions options;
                           options.skipDuplicateNames = mSkipDuplicates->isChecked();
                           options.office.cancel = &cancel;
                           options.progress = report;
                           result = importCounterparties(session, file, options);
                       },
                       this);
    progress.run();
    if (result.failure)
        mBox.show(noticeRequest(*result.failure, MessageIcon::Warning));
    else
        mBox.show(captioned(u"Информация"_s, importReport(result), MessageIcon::Information));
}

void registerSpreadsheetProcedures(Procedures &procedures, DocumentOpener openInCalc, DocumentOpener openByDesktop)
{
    for (const auto &[name, suite, open] : {std::tuple{u"Ask_ODS"_s, SheetSuite::Calc, openInCalc},
                                            std::tuple{u"Ask_XLS"_s, SheetSuite::Excel, openByDesktop}}) {
        procedures.add(name, [suite, open](const ProcedureStart &start) -> QWidget * {
            return new SpreadsheetExchangeWindow(suite, start.paths, start.box, open, start.frame);
        });
    }
}

} // namespace kovrida

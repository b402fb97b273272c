#include "output/ui/ExportDialog.h"

#include "framework/MessageRequests.h"
#include "framework/ui/BackgroundJob.h"
#include "framework/ui/DialogButtons.h"
#include "framework/ui/JobProgress.h"
#include "output/NewIdentifier.h"
#include "output/UserPreferences.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kHelpTopic = u"Preview.htm"_s;
constexpr int kPercent = 100;
// The percent is written in three places, as "Выполнено  50%".
constexpr int kPercentWidth = 3;

struct Choice {
    int id;
    const char16_t *text;
    const char16_t *name;
};

// A group of radio buttons, one a line, each with its object name and its choice's number.
QGroupBox *radioGroup(const QString &title, std::initializer_list<Choice> choices, QButtonGroup *group, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    auto *layout = new QVBoxLayout(box);
    for (const Choice &choice : choices) {
        auto *button = new QRadioButton(QString::fromUtf16(choice.text), box);
        button->setObjectName(QString::fromUtf16(choice.name));
        group->addButton(button, choice.id);
        layout->addWidget(button);
    }
    return box;
}

constexpr ExportFormat kFormats[] = {ExportFormat::Doc, ExportFormat::Odt, ExportFormat::Pdf, ExportFormat::Xps};

QString programTitle(ExportProgram program)
{
    return program == ExportProgram::Writer ? u"Формирование Writer документа"_s : u"Формирование MS Word документа"_s;
}

} // namespace

ExportDialog::ExportDialog(const Report &report, int currentPage, const ExportPreset &preset,
                           const ExportFolders &folders, MessageBox &box, DocumentOpener opener, QWidget *parent)
    : QDialog(parent),
      mReport(report),
      mCurrentPage(currentPage),
      mFolders(folders),
      mBox(box),
      mOpener(std::move(opener))
{
    setWindowTitle(u"Выполнить экспорт отчета ?"_s);
    const DialogButtons buttons = DialogButtons::forOperation(this, kHelpTopic);
    mRun = buttons.ok;
    mRun->setObjectName(u"run"_s);
    mCancel = buttons.cancel;
    connect(mRun, &QPushButton::clicked, this, &ExportDialog::run);

    auto *grid = new QGridLayout;
    grid->addWidget(createPagesGroup(), 0, 0);
    grid->addWidget(createProgramGroup(), 0, 1);
    grid->addWidget(createFormatGroup(), 1, 0);
    grid->addWidget(createFolderGroup(), 1, 1);
    mShowDocument = new QCheckBox(u"Открыть документ для просмотра"_s, this);
    mShowDocument->setObjectName(u"showDocument"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(mShowDocument);
    layout->addWidget(createProgress());
    layout->addLayout(buttons.row);

    ExportChoice opening = loadExportChoice(*openUserPreferences(), report.title);
    opening.program = preset.program.value_or(opening.program);
    opening.format = preset.format.value_or(opening.format);
    showChoice(opening);
    mPages->button(static_cast<int>(PageFilter::Kind::All))->setChecked(true);
}

ExportDialog::~ExportDialog() = default;

QWidget *ExportDialog::createPagesGroup()
{
    mPages = new QButtonGroup(this);
    using Kind = PageFilter::Kind;
    QGroupBox *box = radioGroup(u" Cтраницы "_s,
                                {{static_cast<int>(Kind::All), u"Все", u"pagesAll"},
                                 {static_cast<int>(Kind::Current), u"Текущая", u"pagesCurrent"},
                                 {static_cast<int>(Kind::Range), u"Диапазон", u"pagesRange"},
                                 {static_cast<int>(Kind::Even), u"Четные", u"pagesEven"},
                                 {static_cast<int>(Kind::Odd), u"Нечетные", u"pagesOdd"}},
                                mPages, this);
    const int pageCount = std::max(1, static_cast<int>(mReport.pages.size()));
    mFirst = new QSpinBox(box);
    mFirst->setObjectName(u"rangeFirst"_s);
    mLast = new QSpinBox(box);
    mLast->setObjectName(u"rangeLast"_s);
    for (QSpinBox *end : {mFirst, mLast})
        end->setRange(1, pageCount);
    mLast->setValue(pageCount);
    auto *range = new QHBoxLayout;
    range->addWidget(new QLabel(u"с"_s, box));
    range->addWidget(mFirst);
    range->addWidget(new QLabel(u"по"_s, box));
    range->addWidget(mLast);
    static_cast<QVBoxLayout *>(box->layout())->insertLayout(3, range);
    return box;
}

QWidget *ExportDialog::createProgramGroup()
{
    mProgram = new QButtonGroup(this);
    return radioGroup(u"Программа обработки"_s,
                      {{static_cast<int>(ExportProgram::Word), u"Microsoft Word", u"programWord"},
                       {static_cast<int>(ExportProgram::Writer), u"OO / Libre Writer", u"programWriter"}},
                      mProgram, this);
}

QWidget *ExportDialog::createFormatGroup()
{
    mFormat = new QButtonGroup(this);
    return radioGroup(u"Формат документа"_s,
                      {{static_cast<int>(ExportFormat::Doc), u"DOC (Microsoft Word 2003)", u"formatDoc"},
                       {static_cast<int>(ExportFormat::Odt), u"ODT (OO / Libre Writer)", u"formatOdt"},
                       {static_cast<int>(ExportFormat::Pdf), u"PDF (Adobe Acrobat/Reader)", u"formatPdf"},
                       {static_cast<int>(ExportFormat::Xps), u"XPS (документ Microsoft XPS)", u"formatXps"}},
                      mFormat, this);
}

QWidget *ExportDialog::createFolderGroup()
{
    mFolder = new QButtonGroup(this);
    QGroupBox *box = radioGroup(u" Папка и имя файла "_s,
                                {{static_cast<int>(ExportFolder::Temporary), u"TEMP", u"folderTemp"},
                                 {static_cast<int>(ExportFolder::Documents), u"Документы", u"folderDocuments"},
                                 {static_cast<int>(ExportFolder::Desktop), u"Рабочий стол", u"folderDesktop"},
                                 {static_cast<int>(ExportFolder::File), u"Файл", u"folderFile"}},
                                mFolder, this);
    mFileName = new QLineEdit(box);
    mFileName->setObjectName(u"fileName"_s);
    auto *choose = new QPushButton(u"Выбрать"_s, box);
    choose->setObjectName(u"chooseFile"_s);
    connect(choose, &QPushButton::clicked, this, &ExportDialog::chooseFile);
    auto *file = new QHBoxLayout;
    file->addWidget(mFileName);
    file->addWidget(choose);
    box->layout()->addItem(file);
    return box;
}

QWidget *ExportDialog::createProgress()
{
    auto *area = new QWidget(this);
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins({});
    mProgressText = new QLabel(area);
    mProgressText->setObjectName(u"progressText"_s);
    mProgressBar = new QProgressBar(area);
    mProgressBar->setObjectName(u"progress"_s);
    layout->addWidget(mProgressText);
    layout->addWidget(mProgressBar);
    mProgressBar->hide();
    return area;
}

void ExportDialog::showChoice(const ExportChoice &choice)
{
    mProgram->button(static_cast<int>(choice.program))->setChecked(true);
    mFormat->button(static_cast<int>(choice.format))->setChecked(true);
    mFolder->button(static_cast<int>(choice.folder))->setChecked(true);
    mFileName->setText(choice.fileName);
    mShowDocument->setChecked(choice.showDocument);
}

ExportChoice ExportDialog::choice() const
{
    return {static_cast<ExportProgram>(mProgram->checkedId()), static_cast<ExportFormat>(mFormat->checkedId()),
            static_cast<ExportFolder>(mFolder->checkedId()), mFileName->text().trimmed(), mShowDocument->isChecked()};
}

PageFilter ExportDialog::pageFilter() const
{
    return {static_cast<PageFilter::Kind>(mPages->checkedId()), mCurrentPage, mFirst->value(), mLast->value()};
}

void ExportDialog::chooseFile()
{
    QFileDialog dialog(this, u"Выберите файл для экспорта отчета ..."_s, mFileName->text());
    dialog.setObjectName(u"exportFileDialog"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList filters;
    for (const ExportFormat format : kFormats)
        filters << exportFileFilter(format);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(exportFileFilter(static_cast<ExportFormat>(mFormat->checkedId())));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const ExportFormat format = kFormats[std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()))];
    ExportChoice chosen = choice();
    chosen.format = format;
    chosen.folder = ExportFolder::File;
    chosen.fileName = dialog.selectedFiles().constFirst();
    // Word makes every format, so its extension is the format's own.
    chosen.fileName = exportTarget(chosen, std::get<QString>(exportExtension(ExportProgram::Word, format)), mFolders,
                                   QString());
    showChoice(chosen);
}

void ExportDialog::run()
{
    const ExportChoice chosen = choice();
    if (chosen.folder == ExportFolder::File && chosen.fileName.isEmpty()) {
        tell(u" Укажите имя файла для экспорта отчета !"_s);
        return;
    }
    const auto extension = exportExtension(chosen.program, chosen.format);
    if (const auto *refusal = std::get_if<ExportRefusal>(&extension)) {
        tell(refusal->message);
        return;
    }
    const QString target = exportTarget(chosen, std::get<QString>(extension), mFolders, newIdentifier());
    if (const auto format = reportFileFormat(target); std::holds_alternative<OutputFailure>(format)) {
        tell(std::get<OutputFailure>(format).message);
        return;
    }
    if (QFile::exists(target) && !QFile::remove(target)) {
        tell(u" Нет доступа к файлу: "_s + target, u"У нас проблема !"_s);
        return;
    }
    saveExportChoice(*openUserPreferences(), mReport.title, chosen);
    start(target, chosen);
}

void ExportDialog::start(const QString &target, const ExportChoice &chosen)
{
    const PageFilter filter = pageFilter();
    mJob = new BackgroundJob(StorePaths{}, mBox,
                             [this, target, filter](Session &, MessageBox &, const ProgressReport &progress,
                                                    const std::atomic<bool> &cancel) {
                                 const auto total = static_cast<std::int64_t>(filter.pages(int(mReport.pages.size())).size());
                                 progress(0, total);
                                 const auto placed = [&progress](int page, int pageCount) { progress(page, pageCount); };
                                 mResult = exportReport(mReport, filter, target, placed, &cancel);
                                 progress(total, total);
                             },
                             this);
    mProgressBar->show();
    startProgress(*mJob, mProgressBar, {mRun, mShowDocument}, mCancel);
    mProgressText->setText(programTitle(chosen.program));
    connect(mJob, &BackgroundJob::progressed, this, &ExportDialog::showProgress);
    connect(mJob, &BackgroundJob::finished, this,
            [this, target, open = chosen.showDocument] { finish(target, open); });
    mJob->start();
}

void ExportDialog::showProgress(qint64 done, qint64 total)
{
    const qint64 page = std::min(done + 1, std::max<qint64>(total, 1));
    const qint64 percent = total > 0 ? done * kPercent / total : 0;
    mProgressText->setText(programTitle(static_cast<ExportProgram>(mProgram->checkedId())) + u'\n' +
                           u"Формирование страницы "_s + QString::number(page) + u" из "_s + QString::number(total) +
                           u'\n' + u"Выполнено "_s + QString::number(percent).rightJustified(kPercentWidth) + u'%');
}

void ExportDialog::finish(const QString &target, bool open)
{
    if (mResult.failure) {
        tell(mResult.failure->message);
        reject();
        return;
    }
    mProgressText->setText(mProgressText->text() + u'\n' + u"Документ создан"_s);
    if (open && !mOpener(target))
        tell(u" Невозможно открыть файл: "_s + target);
    accept();
}

void ExportDialog::tell(const QString &text, const QString &title)
{
    MessageBoxRequest request = noticeRequest(text, MessageIcon::Warning);
    if (!title.isEmpty())
        request.title = title;
    mBox.show(request);
}

} // namespace kovrida

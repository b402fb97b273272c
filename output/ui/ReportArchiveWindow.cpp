#include "output/ui/ReportArchiveWindow.h"

#include "framework/DisplayPicture.h"
#include "framework/MessageBox.h"
#include "framework/MessageRequests.h"
#include "framework/ui/ListPicking.h"
#include "framework/ui/UpperCaseTyping.h"
#include "output/archive/ArchiveDeletion.h"
#include "output/archive/ArchiveFormat.h"
#include "output/archive/ArchivedFile.h"
#include "output/archive/ArchivedReportOpening.h"
#include "output/ui/DateField.h"
#include "output/ui/PasswordDialog.h"
#include "output/ui/PeriodDialog.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolButton>


namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kCaption = u"Архив отчетов"_s;
constexpr int kSearchLength = 40;
constexpr int kMarkColumn = 0;

QString formatName(const Record &entry)
{
    return archivedDocumentExtension(static_cast<int>(entry.integer(RAR::VERSION))).mid(1).toUpper();
}

std::vector<ListColumn> archiveColumns()
{
    const auto none = [](const Record &) { return QString(); };
    return {
        {QString(), {}, u"@s1"_s, 24, none},
        {u"Дата"_s, RAR::CDATE, u"@d6.b"_s, 80},
        {u"Время"_s, RAR::CTIME, u"@t04"_s, 70},
        {u"Наименование отчета"_s, RAR::REPORTNAME, u"@s120"_s, 220},
        {u"Примечание"_s, RAR::REMARK, u"@s120"_s, 150},
        {u"Листов"_s, RAR::FPAGE, u"@n_6"_s, 50},
        {u"Размер"_s, RAR::FSIZE, u"@n12"_s, 80},
        {u"Формат"_s, {}, u"@s4"_s, 55, formatName},
    };
}

bool isEnter(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

struct ReportArchiveWindow::State {
    DayNumber start = kNoDate;
    DayNumber end = kNoDate;
    QString search;
};

ReportArchiveWindow::ReportArchiveWindow(ArchiveContext context, QWidget *parent)
    : ReportArchiveWindow(context, parent, std::make_shared<State>())
{
}

ReportArchiveWindow::ReportArchiveWindow(ArchiveContext context, QWidget *parent, std::shared_ptr<State> state)
    : ListWindow(context.window,
                 [&] {
                     const auto from = [state](Record &record) { record.setInteger(RAR::CDATE, state->start); };
                     const auto to = [state](Record &record) { record.setInteger(RAR::CDATE, state->end); };
                     const auto searched = [state](const Record &record) { return matchesArchiveSearch(record, state->search); };
                     return ListDescription{
                         &tableDef("RArchive"),
                         kCaption,
                         {},
                         u"Список архивных отчетов"_s,
                         u"BrowseRArchive.htm"_s,
                         archiveColumns(),
                         {{u"&1. По дате"_s, "BYDATE", {1, from, to}, searched}},
                     };
                 }(),
                 ListMode::View, parent),
      mContext(context), mState(std::move(state)), mPicking(new ListPicking(*this, context.window.box, kMarkColumn))
{
    setObjectName(u"Browse_RArchive"_s);
    keepFormat(u"BrwRArchPDF"_s);
    const DateDialogContext &dates = mContext.dates;
    mState->start = dates.defaultPeriodStart == kNoDate ? dates.today : dates.defaultPeriodStart;
    mState->end = dates.today;
    buildBar();
    buildMenu();
    connect(mPicking, &ListPicking::countChanged, this, &ReportArchiveWindow::showTitle);
}

ReportArchiveWindow::~ReportArchiveWindow() = default;

bool ReportArchiveWindow::start()
{
    if (!ListWindow::start())
        return false;
    showLast();
    return true;
}

void ReportArchiveWindow::buildBar()
{
    auto *bar = new QWidget(this);
    mStart = new DateField(mContext.dates, bar);
    mStart->setObjectName(u"periodStart"_s);
    mStart->setDate(mState->start);
    mEnd = new DateField(mContext.dates, bar);
    mEnd->setObjectName(u"periodEnd"_s);
    mEnd->setDate(mState->end);
    connect(mStart, &DateField::dateEntered, this, [this](DayNumber start) { showPeriod(period().withStart(start)); });
    connect(mEnd, &DateField::dateEntered, this, [this](DayNumber end) { showPeriod(period().withEnd(end)); });
    auto *period = new QToolButton(bar);
    period->setObjectName(u"choosePeriod"_s);
    period->setText(u"Период"_s);
    period->setToolTip(u"Выбор периода"_s);
    connect(period, &QToolButton::clicked, this, &ReportArchiveWindow::choosePeriod);

    auto *searchLabel = new QLabel(u"Поиск"_s, bar);
    mSearch = new QLineEdit(bar);
    mSearch->setObjectName(u"search"_s);
    mSearch->setMaxLength(kSearchLength);
    mSearch->setToolTip(u"Введите строку для поиска в наименовании и примечании и нажмите клавишу ENTER"_s);
    mSearch->installEventFilter(this);
    searchLabel->setBuddy(mSearch);
    typeInUpperCase(mSearch);

    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(u"Период с"_s, bar));
    layout->addWidget(mStart);
    layout->addWidget(new QLabel(u"по"_s, bar));
    layout->addWidget(mEnd);
    layout->addWidget(period);
    layout->addStretch();
    layout->addWidget(searchLabel);
    layout->addWidget(mSearch, 1);
    addBar(bar);
}

void ReportArchiveWindow::buildMenu()
{
    view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view(), &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu menu(this);
        menu.addAction(u" Просмотр\tEnter"_s, this, &ReportArchiveWindow::viewReport);
        menu.addAction(u" Обновить\tF5"_s, mPicking, &ListPicking::refresh);
        menu.addAction(u" Удалить\tDel"_s, this, &ReportArchiveWindow::deleteReports);
        menu.exec(view()->viewport()->mapToGlobal(at));
    });
}

void ReportArchiveWindow::search()
{
    mState->search = mSearch->text().trimmed();
    setCurrentTab(currentTab()); // reads the list again and moves the focus to it
}

Period ReportArchiveWindow::period() const
{
    return {mState->start, mState->end};
}

void ReportArchiveWindow::showPeriod(const Period &period)
{
    mState->start = period.start;
    mState->end = period.end;
    mStart->setDate(period.start);
    mEnd->setDate(period.end);
    setCurrentTab(currentTab());
}

void ReportArchiveWindow::choosePeriod()
{
    Period chosen = period();
    if (askPeriod(chosen.start, chosen.end, mContext.dates, this))
        showPeriod(chosen);
}

void ReportArchiveWindow::showTitle()
{
    const int picked = mPicking->count();
    setWindowTitle(picked > 0 ? kCaption + u" ( выбрано: %1 )"_s.arg(picked) : kCaption);
}

void ReportArchiveWindow::tell(const QString &text)
{
    mContext.window.box.show(noticeRequest(text, MessageIcon::Information));
}

void ReportArchiveWindow::viewReport()
{
    using Result = ArchivedReportCopy::Result;
    const auto entry = currentRecord();
    if (!entry)
        return;
    const ArchivedReportCopy copy = copyArchivedReport(*entry, mContext.window.session.paths().dataFolder,
                                                       mContext.temporaryFolder, passwordDialogPrompt(this));
    if (copy.sizeChanged)
        mContext.window.box.show(noticeRequest(u" Внимание ! Нарушен размер файла с архивом отчета !"_s, MessageIcon::Warning));
    switch (copy.result) {
    case Result::Copied: mContext.showDocument(copy.file); return;
    case Result::FileMissing: tell(u" Нет доступа к файлу: "_s + copy.file + u" !"_s); return;
    case Result::WrongPassword: tell(u" Неправильно указан пароль для просмотра отчета !"_s); return;
    case Result::SizeUnknown: tell(u" Ошибка определнения длины файла файла !"_s); return;
    case Result::OutdatedFormat: tell(u" Устаревший формат архивного файла !"_s); return;
    case Result::CopyFailed: tell(u" Ошибка при копировании файла: "_s + copy.error); return;
    }
}

void ReportArchiveWindow::deleteReports()
{
    if (mPicking->count() > 0)
        deletePicked();
    else
        deleteCurrent();
    refresh();
}

void ReportArchiveWindow::deletePicked()
{
    const DisplayPicture countPicture(u"n_8");
    MessageBoxRequest question = questionRequest(u" Удалить из архива отчетов записи выбранные в списке ( "_s +
                                                 countPicture.format(std::int64_t{mPicking->count()}) + u" ) ?"_s);
    question.defaultButton = 1;
    if (mContext.window.box.show(question) != 0)
        return;
    // From the last pick to the first.
    const std::vector<Record> picked(mPicking->picked().rbegin(), mPicking->picked().rend());
    std::vector<std::int64_t> numbers;
    for (const Record &entry : picked)
        numbers.push_back(entry.integer(RAR::NUMBER));
    const ArchiveDeletion deletion = deleteArchivedReports(mContext.window.session, numbers);
    if (deletion.result == ArchiveDeletion::Result::Deleted) {
        for (const Record &entry : picked)
            mPicking->unpick(entry);
    } else if (deletion.result == ArchiveDeletion::Result::NotStarted) {
        tell(u" Нет доступа к данным для выполнения операции !"_s);
    } else {
        tell(u" Не удалось выполнить операцию !"_s);
    }
    if (mPicking->count() > 0)
        tell(u" Невозможно удалить записи из архива -> %1 !"_s.arg(mPicking->count()));
}

void ReportArchiveWindow::deleteCurrent()
{
    const auto entry = currentRecord();
    if (!entry) {
        tell(u" Нет доступа к записи для удаления !"_s);
        return;
    }
    MessageBoxRequest question = questionRequest(u" Удалить текущую запись из архива отчетов ?"_s);
    question.defaultButton = 1;
    if (mContext.window.box.show(question) != 0)
        return;
    switch (deleteArchivedReports(mContext.window.session, {entry->integer(RAR::NUMBER)}).result) {
    case ArchiveDeletion::Result::Deleted: return;
    case ArchiveDeletion::Result::NotStarted: tell(u" Нет доступа к данным для выполнения операции !"_s); return;
    case ArchiveDeletion::Result::EntryMissing: tell(u" Нет доступа для удаления записи !"_s); return;
    case ArchiveDeletion::Result::Failed: tell(u" Не удалось выполнить операцию !"_s); return;
    }
}

void ReportArchiveWindow::enterOnRows()
{
    viewReport();
}

void ReportArchiveWindow::keyPressEvent(QKeyEvent *event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (event->key() == Qt::Key_Delete && plain)
        deleteReports();
    else
        ListWindow::keyPressEvent(event);
}

bool ReportArchiveWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mSearch && event->type() == QEvent::KeyPress && isEnter(*static_cast<QKeyEvent *>(event))) {
        search();
        return true;
    }
    return ListWindow::eventFilter(watched, event);
}

} // namespace kovrida

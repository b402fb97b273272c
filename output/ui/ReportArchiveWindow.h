#pragma once

#include "framework/ui/ListWindow.h"
#include "output/Period.h"
#include "output/ui/ArchiveContext.h"

#include <memory>

class QLineEdit;

namespace kovrida {

class DateField;
class ListPicking;

// Browse_RArchive, "Архив отчетов": the archived reports of a period (the default list period at
// first; the dates with their calendars and the period dialog), searched in their names and remarks,
// with picks and ranges of picks; the title counts the picks. Enter shows the highlighted report with
// the desktop's program (behind its password), Del deletes the picked reports, or the highlighted
// one when none is picked, with their files; F5 reads the list again.
class ReportArchiveWindow : public ListWindow {
    Q_OBJECT
public:
    ReportArchiveWindow(ArchiveContext context, QWidget *parent = nullptr);
    ~ReportArchiveWindow() override;

    // Opens the archive and shows its newest reports; false when it cannot be opened.
    bool start();

    void viewReport();
    void deleteReports();

protected:
    void enterOnRows() override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct State; // what the list's range and filter read when the list is read again

    ReportArchiveWindow(ArchiveContext context, QWidget *parent, std::shared_ptr<State> state);
    void buildBar();
    void buildMenu();
    void search();
    Period period() const;
    void showPeriod(const Period &period);
    void choosePeriod();
    void deletePicked();
    void deleteCurrent();
    void showTitle();
    void tell(const QString &text);

    ArchiveContext mContext;
    std::shared_ptr<State> mState;
    ListPicking *mPicking;
    DateField *mStart = nullptr;
    DateField *mEnd = nullptr;
    QLineEdit *mSearch = nullptr;
};

} // namespace kovrida

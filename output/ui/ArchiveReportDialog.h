#pragma once

#include "output/archive/ReportArchiving.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;

namespace kovrida {

struct ArchiveContext;
struct Report;

// The archive dialog "Добавить отчет в архив ?": the format of the archived document (six choices,
// chosen with Alt+1 ... Alt+6), "Наименование" (preset to the report's name), "Примечание" and
// "Пароль"; "Да" (Enter) archives, "Нет" (Esc) does not.
class ArchiveReportDialog : public QDialog {
    Q_OBJECT
public:
    ArchiveReportDialog(const QString &reportName, ArchiveFormat format, QWidget *parent = nullptr);

    // What the user gave.
    ArchiveEntry entry() const;

private:
    QButtonGroup *mFormats;
    QLineEdit *mName;
    QLineEdit *mRemark;
    QLineEdit *mPassword;
};

// Archives `report` as the user asks in the archive dialog, opened on the format chosen last for
// this report (kept in the user's preferences once the user confirms), and tells the user when it
// fails. Returns whether the report was archived.
bool archiveReportWithDialog(QWidget *parent, const Report &report, const ArchiveContext &context);

} // namespace kovrida

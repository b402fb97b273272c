/*
 * Runs importBankStatement on a file path, either typed or picked in a file chooser, and shows a
 * summary of the outcome and the statement documents that matched nothing. Each successful import
 * adds its marked orders to mMarked. mMarked keeps accumulating over repeated imports in the same
 * window, and runStatementImport reads it after the modal loop ends. A blank path or a failed
 * import is reported through MessageBox and leaves the summary, the list and the count as they
 * were.
 */
#include "payments/ui/StatementImportDialog.h"

#include "framework/MessageBox.h"
#include "framework/MessageRequests.h"
#include "framework/ui/DialogButtons.h"
#include "payments/exchange/StatementImport.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kHelpTopic = u"ImportStatement.htm"_s;

} // namespace

StatementImportDialog::StatementImportDialog(Session &session, MessageBox &box, QWidget *parent)
    : QDialog(parent)
    , mSession(session)
    , mBox(box)
    , mFile(new QLineEdit(this))
    , mImport(rowButton(u"&Загрузить"_s, u"Отметить платёжки, прошедшие по выписке"_s, u"import"_s, this))
    , mSummary(new QLabel(this))
    , mUnmatched(new QListWidget(this))
{
    setObjectName(u"Import_Statement"_s);
    setWindowTitle(u"Загрузка выписки банка"_s);
    mFile->setObjectName(u"file"_s);
    mFile->setToolTip(u"Файл выписки из клиент-банка (1CClientBankExchange)"_s);
    auto *fileLabel = new QLabel(u"&Файл выписки"_s, this);
    fileLabel->setBuddy(mFile);
    QPushButton *browse = rowButton(u"&Обзор..."_s, u"Выбрать файл выписки"_s, u"browse"_s, this);
    mSummary->setObjectName(u"summary"_s);
    mSummary->setText(u"Укажите файл выписки и нажмите «Загрузить»."_s);
    mUnmatched->setObjectName(u"unmatched"_s);
    auto *unmatchedLabel = new QLabel(u"&Не найдены среди платёжек:"_s, this);
    unmatchedLabel->setBuddy(mUnmatched);

    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(mFile, 1);
    fileRow->addWidget(browse);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addWidget(mSummary);
    layout->addWidget(unmatchedLabel);
    layout->addWidget(mUnmatched, 1);
    layout->addLayout(toolButtonRow(this, kHelpTopic, {mImport}));
    // As the default button, Enter in the file field starts the import.
    mImport->setDefault(true);
    resize(640, 360);

    connect(browse, &QPushButton::clicked, this, &StatementImportDialog::chooseFile);
    connect(mImport, &QPushButton::clicked, this, &StatementImportDialog::importFile);
    mFile->setFocus();
}

void StatementImportDialog::chooseFile()
{
    // The current field text is the chooser's starting point. A cancelled chooser returns an empty
    // string and leaves the field unchanged.
    const QString chosen = QFileDialog::getOpenFileName(this, u"Укажите файл выписки банка ..."_s, mFile->text(),
                                                        u"Выписки (*.txt);;Все файлы (*)"_s);
    if (!chosen.isEmpty())
        mFile->setText(chosen);
}

void StatementImportDialog::importFile()
{
    // A blank path is refused before any import is attempted, and focus goes back to the field.
    if (mFile->text().trimmed().isEmpty()) {
        mBox.show(noticeRequest(u" Не указан файл выписки !"_s, MessageIcon::Warning));
        mFile->setFocus();
        return;
    }
    // The trimmed path is imported, so surrounding spaces in the field don't matter.
    const StatementImportOutcome outcome = importBankStatement(mSession, mFile->text().trimmed());
    // On failure the message comes from statementImportFailureMessage under the title "Ошибка",
    // and nothing on screen is changed.
    if (outcome.failure != StatementImportFailure::None) {
        MessageBoxRequest refusal = noticeRequest(statementImportFailureMessage(outcome), MessageIcon::Warning);
        refusal.title = u"Ошибка"_s;
        mBox.show(refusal);
        mFile->setFocus();
        return;
    }
    // Counted only after success and summed over runs: imports marking 3 and then 2 orders leave
    // mMarked at 5.
    mMarked += static_cast<int>(outcome.marked.size());
    mSummary->setText(statementImportSummary(outcome).join(u'\n'));
    // The list shows only the latest import's unmatched documents.
    mUnmatched->clear();
    for (const StatementDocument &document : outcome.unmatched)
        mUnmatched->addItem(statementDocumentText(document));
    // When there are unmatched documents, the first is selected and focused so the list can be
    // read with the keyboard at once.
    if (mUnmatched->count() > 0) {
        mUnmatched->setCurrentRow(0);
        mUnmatched->setFocus();
    }
}

bool runStatementImport(Session &session, MessageBox &box, QWidget *parent)
{
    StatementImportDialog dialog(session, box, parent);
    dialog.exec();
    // The dialog's result code is ignored. The answer depends only on whether any import marked
    // orders, even if the window was then cancelled.
    return dialog.markedOrders() > 0;
}

} // namespace kovrida

#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QLineEdit;

namespace kovrida {

class MessageBox;

// "Страницы для печати": a range "2-5" or a list "2,6,9" and the odd or even pages. "&OK" takes
// the pages only when they make sense (otherwise it says why and the dialog stays), "&Сброс"
// clears the choice, "&Отменить" closes the dialog.
class PageSelectionDialog : public QDialog {
    Q_OBJECT

public:
    PageSelectionDialog(int pageCount, MessageBox &box, QWidget *parent = nullptr);

    // The pages taken by "&OK", ascending.
    QList<int> pages() const { return mPages; }

private:
    void takePages();
    void reset();

    int mPageCount;
    MessageBox &mBox;
    QLineEdit *mText;
    QCheckBox *mOdd;
    QCheckBox *mEven;
    QList<int> mPages;
};

} // namespace kovrida

#pragma once

#include <QDialog>

class QSpinBox;

namespace kovrida {

// "Переход на указанную страницу отчёта": the page number ("&Стр.") from 1 to the page count.
class GoToPageDialog : public QDialog {
    Q_OBJECT

public:
    GoToPageDialog(int current, int pageCount, QWidget *parent = nullptr);

    int page() const;

private:
    QSpinBox *mPage;
};

} // namespace kovrida

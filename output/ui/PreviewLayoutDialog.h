#pragma once

#include <QDialog>

class QSpinBox;

namespace kovrida {

// "Изменение отображения отчёта на экране": how many pages the preview shows side by side
// ("С лева направо") and one under another ("С верху вниз").
class PreviewLayoutDialog : public QDialog {
    Q_OBJECT

public:
    PreviewLayoutDialog(int across, int down, QWidget *parent = nullptr);

    int across() const;
    int down() const;

private:
    QSpinBox *mAcross;
    QSpinBox *mDown;
};

} // namespace kovrida

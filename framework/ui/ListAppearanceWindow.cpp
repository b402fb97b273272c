#include "framework/ui/ListAppearanceWindow.h"

#include "framework/ButtonCaptions.h"
#include "framework/MessageBox.h"
#include "framework/ui/DialogButtons.h"
#include "framework/ui/ListFormatKeeper.h"
#include "framework/ui/PaletteChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kovrida {

namespace {

QSpinBox *sizeBox(int low, int high, const QString &name, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setRange(low, high);
    box->setObjectName(name);
    return box;
}

} // namespace

ListAppearanceWindow::ListAppearanceWindow(ListFormatKeeper &keeper, QWidget *parent) : QDialog(parent), mKeeper(keeper)
{
    setObjectName(QStringLiteral("SetBrwExtended"));
    setWindowTitle(QStringLiteral("Настройка оформления списка"));
    buildWindow();
    const auto kept = ListFormats(keeper.context().session).appearance(keeper.list());
    if (!kept)
        keeper.context().box.show({QStringLiteral("У нас проблема"),
                                   QStringLiteral("Нет доступа к информации о настройках формата списка !"),
                                   MessageIcon::Error, {buttonCaption(StandardButton::Close)}, 0});
    showValues(kept ? kept->validated() : ListAppearance{});
}

void ListAppearanceWindow::buildWindow()
{
    mInForce = new QCheckBox(QStringLiteral(" &Дополнительные настройки"), this);
    mInForce->setObjectName(QStringLiteral("inForce"));
    mRowHeight = sizeBox(ListAppearance::kMinSize, ListAppearance::kMaxSize, QStringLiteral("rowHeight"), this);
    mFontSize = sizeBox(ListAppearance::kMinSize, ListAppearance::kMaxSize, QStringLiteral("fontSize"), this);
    mGridColour = paletteBox(QStringLiteral("нет"), QStringLiteral("gridColour"), this);
    mBarColour = paletteBox(QStringLiteral("системный"), QStringLiteral("barColour"), this);
    mWheel = sizeBox(ListAppearance::kMinWheel, ListAppearance::kMaxWheel, QStringLiteral("wheel"), this);
    mWheel->setToolTip(QStringLiteral("3 строки = 40, 1 строка = 200"));
    mFont = new QComboBox(this);
    mFont->setObjectName(QStringLiteral("font"));
    for (int font = 1; font <= ListAppearance::kFonts; ++font)
        mFont->addItem(listFontName(font));

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("&Высота строк в списке (8 - 40)"), mRowHeight);
    fields->addRow(QStringLiteral("&Размер шрифта в списке (8 - 40)"), mFontSize);
    fields->addRow(QStringLiteral("&Шрифт"), mFont);
    fields->addRow(QStringLiteral("&Цвет сетки для списка"), mGridColour);
    fields->addRow(QStringLiteral("Цвет &засветки для списка"), mBarColour);
    fields->addRow(QStringLiteral("Чувствительность &колёсика мышки"), mWheel);
    fields->addRow(QString(), new QLabel(QStringLiteral("3 строки = 40, 1 строка = 200"), this));

    auto *reset = rowButton(QStringLiteral(" &По умолчанию"),
                            QStringLiteral("Восстановить ширину и расположение колонок по умолчанию"), QStringLiteral("reset"), this);
    reset->setAutoDefault(false);
    const DialogButtons buttons(this, QStringLiteral("SetBrwExtended.htm"));
    buttons.row->insertWidget(0, reset);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mInForce);
    layout->addLayout(fields);
    layout->addLayout(buttons.row);

    connect(mInForce, &QCheckBox::toggled, this, &ListAppearanceWindow::enableFields);
    connect(reset, &QPushButton::clicked, this, &ListAppearanceWindow::resetLayout);
}

void ListAppearanceWindow::showValues(const ListAppearance &appearance)
{
    mInForce->setChecked(appearance.inForce);
    mRowHeight->setValue(appearance.rowHeight);
    mFontSize->setValue(appearance.fontSize);
    mGridColour->setCurrentIndex(appearance.gridColour);
    mBarColour->setCurrentIndex(appearance.barColour);
    mWheel->setValue(appearance.wheel);
    mFont->setCurrentIndex(appearance.font - 1);
    enableFields();
}

ListAppearance ListAppearanceWindow::shown() const
{
    return {mInForce->isChecked(), mGridColour->currentIndex(), mBarColour->currentIndex(), mRowHeight->value(),
            mFontSize->value(), mFont->currentIndex() + 1, mWheel->value()};
}

void ListAppearanceWindow::enableFields()
{
    for (QWidget *field : std::initializer_list<QWidget *>{mRowHeight, mFontSize, mGridColour, mBarColour, mWheel, mFont})
        field->setEnabled(mInForce->isChecked());
}

void ListAppearanceWindow::resetLayout()
{
    constexpr int kYes = 0;
    constexpr int kNo = 1;
    const MessageBoxRequest question{QStringLiteral("Вопрос"),
                                     QStringLiteral("Восстановить ширину и расположение колонок по умолчанию ?"),
                                     MessageIcon::Question, buttonCaptions({StandardButton::Yes, StandardButton::No}), kNo};
    if (mKeeper.context().box.show(question) == kYes)
        mKeeper.resetLayout();
}

void ListAppearanceWindow::accept()
{
    mKeeper.changeAppearance(shown());
    QDialog::accept();
}

} // namespace kovrida

#include "payments/ui/ClientBankExportSettingsPage.h"

#include "framework/MarkerPalette.h"
#include "framework/MessageBox.h"
#include "framework/MessageRequests.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <set>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

constexpr int kMostDays = 999999;   // the picture n_6b
constexpr int kFileNameLength = 255;
constexpr QSize kMarkerBoxSize(24, 18);
constexpr std::array kFormats {ExchangeFormat::V102, ExchangeFormat::V103};
constexpr int kAccountColumn = 0;
constexpr int kAccountFormatColumn = 1;
constexpr int kAccountRowsShown = 4; // more scroll

QSpinBox *daysField(const QString &name, const QString &tip, QWidget *parent)
{
    auto *field = new QSpinBox(parent);
    field->setObjectName(name);
    field->setRange(0, kMostDays);
    field->setSuffix(u" дн."_s);
    field->setToolTip(tip);
    return field;
}

// The choice of the version of one account: the common one (no data) or its own.
QComboBox *accountFormatChoice(const QString &account, QWidget *parent)
{
    auto *choice = new QComboBox(parent);
    choice->setObjectName(u"accountFormat_"_s + account);
    choice->setAccessibleName(u"Версия формата для счета "_s + account);
    choice->addItem(u"как для всех"_s);
    for (ExchangeFormat format : kFormats)
        choice->addItem(exchangeFormatText(format), static_cast<int>(format));
    return choice;
}

// The accounts the user pays from and those the settings keep a version for, each once, in order.
std::vector<QString> listedAccounts(const std::vector<QString> &payerAccounts, const ExchangeFormats &formats)
{
    std::set<QString> accounts(payerAccounts.begin(), payerAccounts.end());
    for (const auto &[account, format] : formats.byAccount)
        accounts.insert(account);
    return {accounts.begin(), accounts.end()};
}

// A table of `accounts` with the choice of the version of each; Tab goes from choice to choice, the
// table itself takes no focus.
QTableWidget *accountFormatsTable(const std::vector<QString> &accounts, QWidget *parent)
{
    auto *table = new QTableWidget(static_cast<int>(accounts.size()), 2, parent);
    table->setObjectName(u"accountFormats"_s);
    table->setHorizontalHeaderLabels({u"Счёт плательщика"_s, u"Версия формата"_s});
    table->verticalHeader()->hide();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setFocusPolicy(Qt::NoFocus);
    table->setTabKeyNavigation(false);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString &account = accounts[static_cast<std::size_t>(row)];
        table->setItem(row, kAccountColumn, new QTableWidgetItem(account));
        table->setCellWidget(row, kAccountFormatColumn, accountFormatChoice(account, table));
    }
    table->resizeColumnsToContents();
    const int rowsShown = std::min(table->rowCount(), kAccountRowsShown);
    const int scrollBarWidth = table->rowCount() > rowsShown ? table->verticalScrollBar()->sizeHint().width() : 0;
    table->setFixedSize(table->horizontalHeader()->length() + scrollBarWidth + 2 * table->frameWidth(),
                        table->horizontalHeader()->sizeHint().height()
                            + rowsShown * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth());
    return table;
}

QComboBox *formatChoice(const QTableWidget &table, int row)
{
    return qobject_cast<QComboBox *>(table.cellWidget(row, kAccountFormatColumn));
}

} // namespace

ClientBankExportSettingsPage::ClientBankExportSettingsPage(const QString &dataFolder,
                                                           const std::vector<QString> &payerAccounts, MessageBox &box,
                                                           ChooseMarker chooseMarker, QWidget *parent)
    : QWidget(parent), mDataFolder(dataFolder), mBox(box), mChooseMarker(std::move(chooseMarker))
{
    const ClientBankSettings kept = readClientBankSettings(mDataFolder);
    mDaysBefore = daysField(u"daysBefore"_s, u"Уменьшить период от текущей даты"_s, this);
    mDaysAfter = daysField(u"daysAfter"_s, u"Увеличить период от текущей даты"_s, this);
    mCheckRequisites = new QCheckBox(u"&Проверять банковские реквизиты контрагентов"_s, this);
    mCheckRequisites->setObjectName(u"checkRequisites"_s);
    mFormat = new QComboBox(this);
    mFormat->setObjectName(u"formatVersion"_s);
    for (ExchangeFormat format : kFormats)
        mFormat->addItem(exchangeFormatText(format), static_cast<int>(format));
    mFormat->setToolTip(u"Версия формата 1CClientBankExchange для всех счетов: 1.03 передает код вида дохода (поле 20)"_s);
    mAccountFormats = accountFormatsTable(listedAccounts(payerAccounts, kept.formats), this);
    auto *accountFormatsCaption = new QLabel(u"Версия формата по с&четам плательщика:"_s, this);
    mFileName = new QLineEdit(this);
    mFileName->setObjectName(u"fileName"_s);
    mFileName->setMaxLength(kFileNameLength);
    auto *fileButton = new QToolButton(this);
    fileButton->setObjectName(u"chooseFile"_s);
    fileButton->setText(u"..."_s);
    fileButton->setToolTip(u"Выбрать файл обмена"_s);
    mMarkExported = new QCheckBox(u"П&ри записи платёжки в файл обмена установить для нее маркер"_s, this);
    mMarkExported->setObjectName(u"markExported"_s);
    mMarker = new QSpinBox(this);
    mMarker->setObjectName(u"marker"_s);
    mMarker->setRange(0, kMarkerColours);
    mMarkerBox = new QLabel(this);
    mMarkerBox->setObjectName(u"markerBox"_s);
    mMarkerBox->setFixedSize(kMarkerBoxSize);
    mMarkerChooser = new QToolButton(this);
    mMarkerChooser->setObjectName(u"chooseMarker"_s);
    mMarkerChooser->setText(u"..."_s);
    mMarkerChooser->setToolTip(u"Выбор цветового маркера"_s);
    mMarkerChooser->setEnabled(static_cast<bool>(mChooseMarker));
    auto *saveButton = new QPushButton(u"&Сохранить настройку"_s, this);
    saveButton->setObjectName(u"save"_s);
    saveButton->setAutoDefault(false);

    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(mFileName, 1);
    fileRow->addWidget(fileButton);
    auto *markerRow = new QHBoxLayout;
    markerRow->addWidget(mMarker);
    markerRow->addWidget(mMarkerBox);
    markerRow->addWidget(mMarkerChooser);
    markerRow->addStretch();
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(u"&Уменьшить период от текущей даты:"_s, mDaysBefore);
    form->addRow(u"У&величить период от текущей даты:"_s, mDaysAfter);
    form->addRow(mCheckRequisites);
    form->addRow(u"Версия формата о&бмена:"_s, mFormat);
    auto *fileCaption = new QLabel(u"Наименование &файла обмена"_s, this);
    fileCaption->setBuddy(mFileName);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(accountFormatsCaption);
    layout->addWidget(mAccountFormats, 0, Qt::AlignLeft);
    layout->addWidget(fileCaption);
    layout->addLayout(fileRow);
    mMarking = new QFormLayout;
    mMarking->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    mMarking->addRow(mMarkExported);
    auto *markerCaption = new QLabel(u"&Маркер:"_s, this);
    markerCaption->setBuddy(mMarker);
    mMarking->addRow(markerCaption, markerRow);
    layout->addLayout(mMarking);
    layout->addStretch();
    layout->addWidget(saveButton, 0, Qt::AlignLeft);

    connect(fileButton, &QToolButton::clicked, this, &ClientBankExportSettingsPage::chooseFile);
    connect(mMarkExported, &QCheckBox::toggled, this, &ClientBankExportSettingsPage::showMarker);
    connect(mMarker, &QSpinBox::valueChanged, this, &ClientBankExportSettingsPage::showMarker);
    connect(mMarkerChooser, &QToolButton::clicked, this, &ClientBankExportSettingsPage::chooseMarker);
    connect(saveButton, &QPushButton::clicked, this, &ClientBankExportSettingsPage::save);

    chainAccountFormats(accountFormatsCaption);
    show(kept);
}

void ClientBankExportSettingsPage::chainAccountFormats(QLabel *caption)
{
    QWidget *previous = mFormat;
    for (int row = 0; row < mAccountFormats->rowCount(); ++row) {
        QComboBox *choice = formatChoice(*mAccountFormats, row);
        choice->installEventFilter(this);
        setTabOrder(previous, choice);
        previous = choice;
    }
    setTabOrder(previous, mFileName);
    const bool listed = mAccountFormats->rowCount() > 0;
    caption->setBuddy(listed ? formatChoice(*mAccountFormats, 0) : nullptr);
    caption->setVisible(listed);
    mAccountFormats->setVisible(listed);
}

ClientBankSettings ClientBankExportSettingsPage::settings() const
{
    ExchangeFormats formats {static_cast<ExchangeFormat>(mFormat->currentData().toInt()), {}};
    for (int row = 0; row < mAccountFormats->rowCount(); ++row) {
        const QVariant own = formatChoice(*mAccountFormats, row)->currentData();
        if (own.isValid())
            formats.byAccount[mAccountFormats->item(row, kAccountColumn)->text()] = static_cast<ExchangeFormat>(own.toInt());
    }
    return {mDaysBefore->value(), mDaysAfter->value(), mFileName->text(), mCheckRequisites->isChecked(),
            mMarkExported->isChecked(), mMarker->value(), formats};
}

void ClientBankExportSettingsPage::show(const ClientBankSettings &settings)
{
    mDaysBefore->setValue(settings.daysBefore);
    mDaysAfter->setValue(settings.daysAfter);
    mCheckRequisites->setChecked(settings.checkRequisites);
    mFileName->setText(settings.fileName);
    mMarkExported->setChecked(settings.markExported);
    mMarker->setValue(settings.marker);
    mFormat->setCurrentIndex(mFormat->findData(static_cast<int>(settings.formats.common)));
    showAccountFormats(settings.formats.byAccount);
    showMarker();
}

void ClientBankExportSettingsPage::showAccountFormats(const std::map<QString, ExchangeFormat> &byAccount)
{
    for (int row = 0; row < mAccountFormats->rowCount(); ++row) {
        const auto own = byAccount.find(mAccountFormats->item(row, kAccountColumn)->text());
        QComboBox *choice = formatChoice(*mAccountFormats, row);
        choice->setCurrentIndex(own == byAccount.end() ? 0 : choice->findData(static_cast<int>(own->second)));
    }
}

bool ClientBankExportSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        for (int row = 0; row < mAccountFormats->rowCount(); ++row) {
            if (formatChoice(*mAccountFormats, row) == watched)
                mAccountFormats->scrollToItem(mAccountFormats->item(row, kAccountColumn));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ClientBankExportSettingsPage::showMarker()
{
    const bool shown = mMarkExported->isChecked();
    mMarking->setRowVisible(1, shown);
    const auto colour = markerColour(mMarker->value());
    mMarkerBox->setVisible(shown && colour);
    if (colour)
        mMarkerBox->setStyleSheet(u"background-color: %1; border: 1px solid gray;"_s.arg(colour->name()));
}

void ClientBankExportSettingsPage::chooseFile()
{
    QFileDialog dialog(this, u"Укажите имя файла для экспорта платежных документов ..."_s);
    dialog.setObjectName(u"exchangeFileDialog"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({u"TXT (*.txt)"_s, u"Все файлы (*.*)"_s});
    dialog.selectFile(mFileName->text());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    mFileName->setText(exchangeFileName(dialog.selectedFiles().constFirst()));
}

void ClientBankExportSettingsPage::chooseMarker()
{
    if (const auto chosen = mChooseMarker(this, mMarker->value()))
        mMarker->setValue(*chosen);
}

void ClientBankExportSettingsPage::save()
{
    if (!writeClientBankSettings(mDataFolder, settings())) {
        mBox.show(noticeRequest(u" Не удалось сохранить настройку в файле "_s + clientBankSettingsPath(mDataFolder)
                                    + u" !"_s,
                                MessageIcon::Warning));
        return;
    }
    mBox.show(noticeRequest(u" Настройка операции успешно сохранена !"_s, MessageIcon::Information));
}

} // namespace kovrida

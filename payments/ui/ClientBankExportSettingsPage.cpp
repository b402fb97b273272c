#include "payments/ui/ClientBankExportSettingsPage.h"

#include "framework/MarkerPalette.h"
#include "framework/MessageBox.h"
#include "framework/MessageRequests.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

constexpr int kMostDays = 999999;   // the picture n_6b
constexpr int kFileNameLength = 255;
constexpr QSize kMarkerBoxSize(24, 18);

QSpinBox *daysField(const QString &name, const QString &tip, QWidget *parent)
{
    auto *field = new QSpinBox(parent);
    field->setObjectName(name);
    field->setRange(0, kMostDays);
    field->setSuffix(u" дн."_s);
    field->setToolTip(tip);
    return field;
}

} // namespace

ClientBankExportSettingsPage::ClientBankExportSettingsPage(const QString &dataFolder, MessageBox &box,
                                                           ChooseMarker chooseMarker, QWidget *parent)
    : QWidget(parent), mDataFolder(dataFolder), mBox(box), mChooseMarker(std::move(chooseMarker))
{
    mDaysBefore = daysField(u"daysBefore"_s, u"Уменьшить период от текущей даты"_s, this);
    mDaysAfter = daysField(u"daysAfter"_s, u"Увеличить период от текущей даты"_s, this);
    mCheckRequisites = new QCheckBox(u"&Проверять банковские реквизиты контрагентов"_s, this);
    mCheckRequisites->setObjectName(u"checkRequisites"_s);
    mFormat = new QComboBox(this);
    mFormat->setObjectName(u"formatVersion"_s);
    for (ExchangeFormat format : {ExchangeFormat::V102, ExchangeFormat::V103})
        mFormat->addItem(exchangeFormatText(format), static_cast<int>(format));
    mFormat->setToolTip(u"Версия формата 1CClientBankExchange: 1.03 передает код вида дохода (поле 20)"_s);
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
    show(readClientBankSettings(mDataFolder));
}

ClientBankSettings ClientBankExportSettingsPage::settings() const
{
    ExchangeFormats formats = mFormats;
    formats.common = static_cast<ExchangeFormat>(mFormat->currentData().toInt());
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
    mFormats = settings.formats;
    mFormat->setCurrentIndex(mFormat->findData(static_cast<int>(settings.formats.common)));
    showMarker();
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

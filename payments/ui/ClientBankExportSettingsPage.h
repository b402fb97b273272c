#pragma once

#include "payments/exchange/ClientBankSettings.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace kovrida {

class MessageBox;

// The tab " &2. Настройка" of the export to the client-bank: the days before and after the working
// date, the check of the parties' requisites, the exchange file (typed, or chosen in the save dialog,
// ".txt" added as the rule says), and the colour marker every exported order gets (its number, box
// and chooser shown only while "При записи платёжки ..." is on). "Сохранить настройку" keeps the six
// settings in the data folder; until then the fields are what the export uses, never saved.
class ClientBankExportSettingsPage : public QWidget {
    Q_OBJECT
public:
    using ChooseMarker = std::function<std::optional<int>(QWidget *parent, int current)>;

    // `chooseMarker` is the colour marker chooser; without one its button is disabled.
    ClientBankExportSettingsPage(const QString &dataFolder, MessageBox &box, ChooseMarker chooseMarker,
                                 QWidget *parent = nullptr);

    // The settings as the fields show them now.
    ClientBankSettings settings() const;

private:
    void show(const ClientBankSettings &settings);
    void showMarker();
    void chooseFile();
    void chooseMarker();
    void save();

    QString mDataFolder;
    MessageBox &mBox;
    ChooseMarker mChooseMarker;
    QFormLayout *mMarking; // its second row, the marker, shows only while marking is on
    QSpinBox *mDaysBefore;
    QSpinBox *mDaysAfter;
    QCheckBox *mCheckRequisites;
    QComboBox *mFormat;
    ExchangeFormats mFormats; // the versions of single accounts are kept as the file holds them
    QLineEdit *mFileName;
    QCheckBox *mMarkExported;
    QSpinBox *mMarker;
    QLabel *mMarkerBox;
    QToolButton *mMarkerChooser;
};

} // namespace kovrida

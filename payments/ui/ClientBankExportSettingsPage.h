#pragma once

#include "payments/exchange/ClientBankSettings.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace kovrida {

class MessageBox;

// The tab " &2. Настройка" of the export to the client-bank: the days before and after the working
// date, the check of the parties' requisites, the exchange file (typed, or chosen in the save dialog,
// ".txt" added as the rule says), the colour marker every exported order gets (its number, box and
// chooser shown only while "При записи платёжки ..." is on), the version of the exchange format for
// all accounts and, in a table of the payer accounts, the version of single accounts ("как для всех"
// or their own). "Сохранить настройку" keeps the settings in the data folder; until then the fields are
// what the export uses, never saved.
class ClientBankExportSettingsPage : public QWidget {
    Q_OBJECT
public:
    using ChooseMarker = std::function<std::optional<int>(QWidget *parent, int current)>;

    // `payerAccounts` are the accounts the user pays from (those of the settings variants); the table
    // lists them and every account the settings name a version for. `chooseMarker` is the colour
    // marker chooser; without one its button is disabled.
    ClientBankExportSettingsPage(const QString &dataFolder, const std::vector<QString> &payerAccounts, MessageBox &box,
                                 ChooseMarker chooseMarker, QWidget *parent = nullptr);

    // The settings as the fields show them now.
    ClientBankSettings settings() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(const ClientBankSettings &settings);
    void showAccountFormats(const std::map<QString, ExchangeFormat> &byAccount);
    // Puts the choices of the accounts between the common version and the file name in the Tab order
    // and gives `caption`'s accelerator to the first; without accounts the table and caption hide.
    void chainAccountFormats(QLabel *caption);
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
    QTableWidget *mAccountFormats; // an account and the choice of its version in each row
    QLineEdit *mFileName;
    QCheckBox *mMarkExported;
    QSpinBox *mMarker;
    QLabel *mMarkerBox;
    QToolButton *mMarkerChooser;
};

} // namespace kovrida

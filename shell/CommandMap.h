#pragma once

#include <QString>

#include <vector>

namespace kovrida {

// One command of the frame: a menu item or a toolbar button and the procedure it starts.
struct Command {
    QString caption;    // "Платежные документы"; empty for a separator
    QString shortcut;   // "F2", "Alt+F8"; empty when none
    QString procedure;  // "Browse_Plat"
    QString argument;   // what the procedure is started with ("0" for Browse_Client), often empty

    bool isSeparator() const { return caption.isEmpty(); }
};

struct Menu {
    QString title;      // "&Документы"
    std::vector<Command> commands;
};

// The menus of the frame that start procedures, in their order ("&Окно" holds preferences and is
// built by the frame itself, after these).
const std::vector<Menu> &commandMenus();

// The help menu, which comes after "&Окно".
const Menu &helpMenu();

// The toolbar, left to right: the command each button gives (its caption is the button's tip).
const std::vector<Command> &toolbarCommands();

// Procedures that are not procedures of their own but actions of the frame.
inline const QString kExitProcedure = QStringLiteral("Exit");
inline const QString kHelpContentsProcedure = QStringLiteral("HelpContents");
inline const QString kOpenAddressProcedure = QStringLiteral("OpenAddress"); // argument: the address
inline const QString kPrinterSetupProcedure = QStringLiteral("PrinterSetup");
inline const QString kEditProcedure = QStringLiteral("Edit");               // argument: undo, cut, copy, paste

// The maker's addresses.
inline const QString kMakerSite = QStringLiteral("https://www.veltrano.ru/kovrida/");
inline const QString kMakerForum = QStringLiteral("https://forum.veltrano.ru/");
inline const QString kSupportCall = QStringLiteral("skype:veltrano.support?call");
inline const QString kSupportMail = QStringLiteral("support@veltrano.ru");
inline const QString kSalesMail = QStringLiteral("sales@veltrano.ru");

} // namespace kovrida

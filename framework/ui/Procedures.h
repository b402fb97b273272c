#pragma once

#include "store/StorePaths.h"

#include <QString>

#include <functional>
#include <map>

class QWidget;

namespace kovrida {

class MessageBox;
struct TableDef;

// What a procedure is started with.
struct ProcedureStart {
    QString argument;      // the command's argument ("0" for Browse_Client), often empty
    StorePaths paths;      // the data files; the procedure opens its own session over them
    MessageBox &box;       // how it talks to the user
    QWidget *frame;        // the main frame, parent of its dialogs
    bool silent = false;   // started by the program itself, not by the user (the update check)
    std::function<void(const TableDef &table)> written = {}; // told of the records its session writes
};

// Makes the procedure's window (the frame shows it among its open windows), or does its work at once
// (a dialog) and returns nullptr.
using ProcedureFactory = std::function<QWidget *(const ProcedureStart &)>;

// The procedures the frame's commands start, by name ("Browse_Plat"). Subsystems register theirs at
// start-up; a command whose procedure is not registered tells the user so.
class Procedures {
public:
    void add(const QString &name, ProcedureFactory factory) { mFactories[name] = std::move(factory); }
    const ProcedureFactory *find(const QString &name) const
    {
        auto it = mFactories.find(name);
        return it == mFactories.end() ? nullptr : &it->second;
    }

private:
    std::map<QString, ProcedureFactory> mFactories;
};

} // namespace kovrida

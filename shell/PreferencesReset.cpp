/*
 * Resets the program's preferences to their defaults after a yes/no question. resetPreferences
 * asks through confirmed, clears and syncs the QSettings, then removes the list-format file. When
 * that file stays, it empties the file's BrwSet records through eraseListFormats. If the layouts
 * cannot be removed, the user gets a warning and the outcome is ListFormatsKept.
 */
#include "shell/PreferencesReset.h"

#include "framework/ButtonCaptions.h"
#include "framework/MessageBox.h"
#include "store/Dictionary.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QFile>
#include <QSettings>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

bool confirmed(MessageBox &box)
{
    // The buttons are Yes then No, so index 1 makes No the default, and show() answering 0 means
    // Yes was pressed.
    constexpr int kNo = 1;
    const MessageBoxRequest question{
        u"Вопрос"_s,
        u" Восстановить настройки окон и списков программы по умолчанию ?|| ВНИМАНИЕ ! Перед выполнением операции закройте все окна программы."_s,
        MessageIcon::Question, buttonCaptions({StandardButton::Yes, StandardButton::No}), kNo};
    constexpr int kYes = 0;
    return box.show(question) == kYes;
}

// Deletes every list layout from the file another window keeps open; true when none is left.
bool eraseListFormats(Session &session)
{
    Table formats(session, tableDef("BrwSet"));
    if (!formats.open())
        return false;
    // set() starts the scan at the first record; any erase that fails stops the loop and reports
    // layouts left.
    formats.set();
    while (formats.next())
        if (!formats.erase())
            return false;
    // An unknown record count counts as records left.
    const auto left = formats.records();
    return left && *left == 0;
}

} // namespace

ResetOutcome resetPreferences(QSettings &preferences, Session &session, MessageBox &box)
{
    if (!confirmed(box))
        return ResetOutcome::Declined;
    preferences.clear();
    preferences.sync();
    const QString listFormats = session.paths().listFormatFile;
    // The file counts as reset when it is deleted or already absent; only a file that still exists
    // has its records erased.
    if (QFile::remove(listFormats) || !QFile::exists(listFormats) || eraseListFormats(session))
        return ResetOutcome::Reset;
    // "Нe" has always been written with a Latin "e" in this message.
    box.show({u"Предупреждение"_s,
              u" Нe удалось установить настройку форматов списков по умолчанию !| Закройте все окна программы и повторите выполнение операции."_s,
              MessageIcon::Warning, {}, 0});
    return ResetOutcome::ListFormatsKept;
}

} // namespace kovrida

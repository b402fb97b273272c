/*
 * Holds the 53 record-handling messages in one constant table and gives them out either as the
 * whole table in stored order or one entry at a time by id. The ids run from 1 to 56 with 16, 17
 * and 26 left out. They are not sorted, so the stored order is no help for lookup. Each entry's
 * text keeps its placeholders (%File, %ErrorText, %Message, %Field) untouched here. The table is
 * constexpr with static storage, so every pointer and span handed out stays valid for the whole
 * run.
 */
#include "framework/MessageCatalogue.h"

#include <algorithm>
#include <array>

namespace kovrida {

namespace {

// The order is the stored one; callers refer to the messages by id only.
constexpr std::array<CatalogueEntry, 53> kCatalogue = {{
    {33, MessageLevel::Notice, "Неверный ключ",
     "Файл %File - ключ испорчен. Ключ необходимо перестроить."},
    {32, MessageLevel::Fatal, "Ключ не построен",
     "Ошибка: (%ErrorText) восстановления ключа для %File."},
    {12, MessageLevel::Fatal, "Ошибка создания файла",
     "Ошибка: (%ErrorText) создания %File."},
    {30, MessageLevel::Notice, "Процедура не определена",
     "Процедура %Message не была определена."},
    {21, MessageLevel::Notice, "Ошибка интервала",
     "Значение %Field должно быть меньше чем %Message."},
    {22, MessageLevel::Notice, "Ошибка интервала",
     "Значение %Field должно быть больше чем %Message."},
    {20, MessageLevel::Notice, "Ошибка интервала",
     "Значение поля %Field должно быть в диапазоне %Message."},
    {18, MessageLevel::Notice, "Ошибка содержимого поля",
     "Значение поля %Field должно находиться в файле %Message."},
    {37, MessageLevel::Notice, "Ошибка обновления связанной записи",
     "Эта запись связана с файлом %File. Связанные поля не позволили произвести изменения и были установлены в свои оригинальные значения."},
    {36, MessageLevel::Notice, "Ошибка удаления связанной записи",
     "Эта запись связана с файлом %File. Удаление записи невозможно пока существует эта связь."},
    {4, MessageLevel::Notice, "Ошибка добавления записи",
     "Возникла ошибка при создании записи. Ошибка: %ErrorText."},
    {7, MessageLevel::Notice, "Запись не обновляется",
     "Запись была изменена другой рабочей станцией."},
    {8, MessageLevel::Notice, "Запись не обновляется",
     "Эта запись была изменена другой рабочей станцией. Эти изменения сейчас отображены на экране."
     " Чтобы вернуть свои изменения, нажмите кнопку \"Ditto\" или Ctrl+\"."},
    {40, MessageLevel::Question, "Ошибка перезаписи",
     "Возникла ошибка при изменений записи. Желаете попробовать записать еще раз?"},
    {39, MessageLevel::Question, "Ошибка удаления записи",
     "Возникла ошибка при удалении записи. Желаете попробовать удалить еще раз?"},
    {25, MessageLevel::Notice, "Неверный запрос",
     "Эта форма не может быть использована для добавления записи"},
    {44, MessageLevel::Notice, "Неверный запрос",
     "Эта форма не может быть использована для изменения записи"},
    {14, MessageLevel::Notice, "Неверный запрос",
     "Эта форма не может быть использована для удаления записи"},
    {10, MessageLevel::Question, "Изменения будут потеряны!",
     "Вы уверены что желаете отменить?"},
    {15, MessageLevel::Notice, "Ошибка дублирования в ключе",
     "Добавление этой записи создает дублирование для ключа: %Message"},
    {38, MessageLevel::Question, "Ошибка автоматического увеличения",
     "Попытка автоматического нумерования этой записи привела к ошибке: %ErrorText. Попробовать еще раз?"},
    {23, MessageLevel::Notice, "Ошибка загрузки файла",
     "%File File Load Error.  Error: %ErrorText."},
    {42, MessageLevel::Question, "Ошибка начала файла",
     "Достигнуто начало файла. Желаете начать снова с конца файла?"},
    {43, MessageLevel::Question, "Ошибка \"Конец Файла\"",
     "Достигнут конец файла. Желаете начать снова с начала файла?"},
    {6, MessageLevel::Notice, "Ошибка доступа к файлу",
     "Файл %File не может быть закрыт.  Ошибка: %ErrorText."},
    {29, MessageLevel::Fatal, "Ошибка доступа к файлу",
     "Файл %File не может быть открыт.  Ошибка: %ErrorText."},
    {31, MessageLevel::Notice, "Запись не обновляется",
     "Возникла ошибка (%ErrorText) при внесении изменений в файл %File."},
    {13, MessageLevel::Notice, "Запись не удаляется",
     "Возникла ошибка (%ErrorText) при удалении записи из %File файла."},
    {11, MessageLevel::Question, "Подтвердите Удаление",
     "Вы уверены что желаете удалить выделенную запись?"},
    {41, MessageLevel::Question, "Сохранение записи",
     "Вы хотите записать изменения для этой записи?"},
    {27, MessageLevel::Notice, "Транзакция отменена",
     "Ошибка: (%ErrorText) невозможно выполнить транзакцию для %File."},
    {1, MessageLevel::Notice, "Ошибка доступа к записи",
     "Ошибка: (%ErrorText) возникла при доступе к файлу %File.  Возвращаемся к предыдущему окну."},
    {46, MessageLevel::Notice, "Ошибка открытия представления",
     "Ошибка: (%ErrorText) возникла при открытии текущего представления. Проигнорирован фильтр и интервал (Filter and Range Limits)."},
    {3, MessageLevel::Question, "Запись добавлена",
     "Эта запись была добавлена к файлу. Желаете добавить еще одну?"},
    {34, MessageLevel::Notice, "Запись не читается",
     "Запись захвачена другой рабочей станцией, невозможно чтение файла %File."},
    {5, MessageLevel::Notice, "Добавить новую запись?",
     "Нужная запись не найдена, добавить новую запись?"},
    {19, MessageLevel::Notice, "Ошибка значения",
     "Значение %Field должно быть в списке: %Message."},
    {28, MessageLevel::Notice, "Нет записей",
     "Нет записей доступных процессу."},
    {2, MessageLevel::Notice, "Доступ запрещен",
     "Невозможно производить запись в файл %File поэтому осуществляется только чтение."},
    {45, MessageLevel::ProgramError, "Ошибка использования файла",
     "Попытка работы с файлом (%File) до его открытия"},
    {35, MessageLevel::Notice, "Достигнуто разрешенное количество записей",
     "Невозможна запись в файл %File. Файл был открыт только для чтения."},
    {47, MessageLevel::Notice, "Неподдерживаемый столбец фильтра",
     "Сохранённый столбец фильтра %Field не поддерживается. Будет удалён из запроса."},
    {48, MessageLevel::Notice, "Ошибка SMTP",
     "Произошла ошибка SMTP: %Message "},
    {49, MessageLevel::Notice, "Ошибка NNTP",
     "%Message "},
    {50, MessageLevel::Notice, "Ошибка Winsock",
     "%Message "},
    {52, MessageLevel::Fatal, "Ошибка разборки отчёта",
     "Файл %File - это не правильный файл WMF."},
    {24, MessageLevel::Fatal, "Ошибка разборки отчёта",
     "Чтение следующей записи из файла %File неудачно."},
    {54, MessageLevel::Fatal, "Ошибка разборки отчёта",
     "Не найдено имя %Field при разборке %File."},
    {53, MessageLevel::Fatal, "Ошибка разборки отчёта",
     "Неверный объект %Field при разборке %File."},
    {51, MessageLevel::Fatal, "Ошибка разборки отчёта",
     "Не удалось добавить запись в очередь при разборке %File."},
    {55, MessageLevel::Notice, "Ошибка генератора отчётов",
     "Неверно сформированное примечание \"%Message\" в позиции %Field."},
    {56, MessageLevel::Notice, "Ошибка Генератора Отчётов",
     "Неизвестное свойство %Message."},
    {9, MessageLevel::Notice, "Ошибка чтения записи",
     "Запись изменена или удалена с другого компьютера.|Ошибка: (%ErrorText)  Попытка доступа к записи файла %File."},
}};

} // namespace

// Returns a view over the table itself, in stored order, not a copy.
std::span<const CatalogueEntry> messageCatalogue()
{
    // The count 53 is part of the array's type, so adding an entry means raising it. A count above
    // the number of initialisers would leave trailing entries with id 0 and null title and text.
    return kCatalogue;
}

// Scans the table from the start and returns the first entry with a matching id. Since each id
// occurs once, the first match is the only one. A lookup of 9, which is stored last, reads all 53
// entries. A lookup of 16, 17, 26, 0 or anything above 56 finds nothing and gives nullptr, which
// must be checked before title or text are read.
const CatalogueEntry *findCatalogueEntry(std::uint16_t id)
{
    const auto found = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                                    [id](const CatalogueEntry &entry) { return entry.id == id; });
    // The address points into the static table, so it outlives the call and must not be freed.
    return found == kCatalogue.end() ? nullptr : &*found;
}

} // namespace kovrida

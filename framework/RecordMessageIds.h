#pragma once

#include <cstdint>

// The record-handling messages by what they say; the numbers are their ids in the catalogue.
namespace kovrida::RecordMessage {

inline constexpr std::uint16_t AccessError = 1;       // "Ошибка доступа к записи"
inline constexpr std::uint16_t OpenedReadOnly = 2;    // "Доступ запрещен": the file opens for reading only
inline constexpr std::uint16_t AddFailed = 4;         // "Ошибка добавления записи"
inline constexpr std::uint16_t ChangedElsewhere = 7;  // "Запись была изменена другой рабочей станцией."
inline constexpr std::uint16_t ChangedOrDeleted = 9;  // "Запись изменена или удалена с другого компьютера."
inline constexpr std::uint16_t LoseChanges = 10;      // "Изменения будут потеряны!"
inline constexpr std::uint16_t ConfirmDelete = 11;    // "Подтвердите Удаление"
inline constexpr std::uint16_t CannotCreate = 12;     // "Ошибка создания файла" (fatal)
inline constexpr std::uint16_t DeleteFailed = 13;     // "Запись не удаляется"
inline constexpr std::uint16_t DuplicateKey = 15;     // "Ошибка дублирования в ключе"
inline constexpr std::uint16_t CannotOpen = 29;       // "Файл ... не может быть открыт" (fatal)
inline constexpr std::uint16_t UpdateFailed = 31;     // "Запись не обновляется"
inline constexpr std::uint16_t KeysNotRebuilt = 32;   // "Ключ не построен" (fatal)
inline constexpr std::uint16_t KeysDamaged = 33;      // "Неверный ключ"
inline constexpr std::uint16_t WriteToReadOnly = 35;  // "Невозможна запись в файл ... только для чтения."
inline constexpr std::uint16_t NumberingFailed = 38;  // "Ошибка автоматического увеличения"
inline constexpr std::uint16_t NotOpen = 45;          // "Попытка работы с файлом ... до его открытия"

} // namespace kovrida::RecordMessage

#include "store/StoreError.h"

namespace kovrida {

QString errorCodeText(ErrorCode code)
{
    switch (code) {
    case ErrorCode::None: return QString();
    case ErrorCode::FileNotFound: return QStringLiteral("Файл не найден");
    case ErrorCode::PathNotFound: return QStringLiteral("Путь не найден");
    case ErrorCode::AccessDenied: return QStringLiteral("Нет доступа");
    case ErrorCode::FileLocked: return QStringLiteral("Файл заблокирован другой рабочей станцией");
    case ErrorCode::RecordNotFound: return QStringLiteral("Запись не найдена");
    case ErrorCode::FileNotOpen: return QStringLiteral("Файл не открыт");
    case ErrorCode::DuplicateKey: return QStringLiteral("Недопустимое повторение ключа");
    case ErrorCode::KeysDamaged: return QStringLiteral("Необходимо перестроить ключ");
    case ErrorCode::BadValue: return QStringLiteral("Недопустимое значение поля");
    case ErrorCode::RecordChanged: return QStringLiteral("Запись изменена другой рабочей станцией");
    case ErrorCode::DriverError: return QStringLiteral("Ошибка файловой системы");
    case ErrorCode::ServerUnreachable: return QStringLiteral("Сервер базы данных недоступен");
    case ErrorCode::AuthenticationRefused: return QStringLiteral("Сервер базы данных отклонил имя пользователя или пароль");
    case ErrorCode::DatabaseMissing: return QStringLiteral("На сервере нет такой базы данных");
    }
    return QString();
}

} // namespace kovrida

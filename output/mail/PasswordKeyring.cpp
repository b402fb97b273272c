#include "output/mail/PasswordKeyring.h"

// GLib names a structure member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

namespace kovrida {

namespace {

const SecretSchema &mailSchema()
{
    static const SecretSchema schema = {
        "ru.veltrano.Kovrida.Mail", SECRET_SCHEMA_NONE,
        {{"account", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return schema;
}

class SecretServiceKeyring : public PasswordKeyring {
public:
    bool store(const QString &account, const QString &password) override
    {
        GError *error = nullptr;
        const QByteArray name = account.toUtf8();
        const QByteArray label = "Kovrida: " + name;
        const gboolean stored = secret_password_store_sync(&mailSchema(), SECRET_COLLECTION_DEFAULT, label.constData(),
                                                           password.toUtf8().constData(), nullptr, &error,
                                                           "account", name.constData(), nullptr);
        g_clear_error(&error);
        return stored;
    }

    std::optional<QString> read(const QString &account) override
    {
        GError *error = nullptr;
        gchar *password = secret_password_lookup_sync(&mailSchema(), nullptr, &error, "account",
                                                      account.toUtf8().constData(), nullptr);
        g_clear_error(&error);
        if (!password)
            return std::nullopt;
        QString text = QString::fromUtf8(password);
        secret_password_free(password);
        return text;
    }
};

} // namespace

std::unique_ptr<PasswordKeyring> desktopKeyring()
{
    return std::make_unique<SecretServiceKeyring>();
}

} // namespace kovrida

#pragma once

#include "output/mail/PasswordKeyring.h"

#include <map>

namespace kovrida::test {

// A keyring in memory that takes passwords or, like a desktop without one, refuses them.
class MemoryKeyring : public PasswordKeyring {
public:
    explicit MemoryKeyring(bool answers) : mAnswers(answers) {}

    bool store(const QString &account, const QString &password) override
    {
        if (mAnswers)
            mPasswords[account] = password;
        return mAnswers;
    }
    std::optional<QString> read(const QString &account) override
    {
        const auto it = mPasswords.find(account);
        return it == mPasswords.end() ? std::nullopt : std::optional(it->second);
    }

private:
    bool mAnswers;
    std::map<QString, QString> mPasswords;
};

} // namespace kovrida::test

#pragma once

// Collects what QAbstractItemModelTester reports, so that a test can fail on it.
#include <QAbstractItemModelTester>
#include <QStringList>

namespace kovrida::test {

class ModelWarnings {
public:
    ModelWarnings();
    ~ModelWarnings();
    ModelWarnings(const ModelWarnings &) = delete;
    ModelWarnings &operator=(const ModelWarnings &) = delete;

    const QStringList &reported() const;
};

} // namespace kovrida::test

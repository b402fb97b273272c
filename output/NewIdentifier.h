#pragma once

#include <QString>
#include <QUuid>

#include <functional>

namespace kovrida {

// A source of random numbers from 0 to 9999.
using DigitGroupSource = std::function<int()>;

// A fresh identifier for temporary names: a GUID as 36 characters without braces.
QString newIdentifier();

// The text of `uuid`; when the system could not make one (a null uuid), a substitute of the same
// shape, "ABnnnnCD-nnnn-nnnn-nnnn-EEnnnnnnFFFF", whose digit groups are numbers from `randomGroup`
// written with leading zeros.
QString identifierText(const QUuid &uuid, const DigitGroupSource &randomGroup);

} // namespace kovrida

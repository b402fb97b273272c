#pragma once

namespace kovrida {

// What a record form is opened for.
enum class FormRequest { Insert, Change, Delete, View };

} // namespace kovrida

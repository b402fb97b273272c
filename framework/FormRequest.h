#pragma once

namespace kovrida {

// What a record form is opened for: the list asks its form to add, change, delete or show a record.
enum class FormRequest { Insert, Change, Delete, View };

} // namespace kovrida

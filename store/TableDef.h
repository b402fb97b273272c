#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kovrida {

// The types a field can have. Widths are bytes and are also the limits of what a field holds.
enum class FieldType : std::uint8_t {
    Byte,    // unsigned 8-bit integer (flags are 0/1)
    Short,   // signed 16-bit integer
    UShort,  // unsigned 16-bit integer
    Long,    // signed 32-bit integer; also dates (day numbers) and times of day
    ULong,   // unsigned 32-bit integer
    Real,    // 8-byte double
    Date,    // calendar date, kept as a day number
    Decimal, // signed decimal of `size` digits, `places` after the point
    String,  // up to `size` characters, trailing blanks carry no meaning
    PString, // up to `size` - 1 characters
    CString, // up to `size` - 1 characters
    Memo,    // text of up to `size` bytes attached to the record (binary when `binary`)
    Blob,    // bytes of any length attached to the record
    Group,   // a name for the fields that follow it; holds nothing itself
};

struct FieldDef {
    std::string_view name; // without the table prefix: "DATEX"
    FieldType type;
    int size = 0;          // characters for text, digits for decimals, bytes for memos
    int places = 0;        // decimals only
    bool binary = false;   // memos only: bytes, not text
    int groupSize = 0;     // groups only: how many of the following fields the group covers
};

// Key attributes.
enum KeyFlag : std::uint8_t {
    Unique = 1,  // no two records share the key's values (otherwise duplicates are allowed)
    NoCase = 2,  // text components compare without regard to letter case
    Opt = 4,     // a record whose components are all blank or zero is left out of the key
    Primary = 8, // the unique key a record is found again by
};

struct KeyComponent {
    std::string_view field;
    bool descending = false;
};

struct KeyDef {
    std::string_view name;        // without the table prefix: "BY_DATE"
    std::string_view description; // names the key in messages: "По дате документов"
    std::vector<KeyComponent> components;
    std::uint8_t flags = 0;
    int autoNumber = -1; // index of the component numbered on insert; -1 when the key numbers nothing

    bool has(KeyFlag flag) const { return (flags & flag) != 0; }
};

// Which file a table lives in.
enum class DataFile : std::uint8_t {
    Plat,       // plat.dat in the data folder: the container of nine tables
    CdKbk,      // CdKBK.dat in the data folder
    GrKbk,      // GrKBK.dat in the data folder
    RArchive,   // RArchive/RArchive.dat in the data folder
    ListFormat, // ListFormat.kvb in the user's settings folder
    Memory,     // private to the connection (thread) that opened it, gone with it
    Chosen,     // a file whose name is chosen when it is opened (export package, distribution)
};

struct TableDef {
    std::string_view label;     // "Plat"
    std::string_view prefix;    // "PLA"
    std::string_view innerName; // the table's name inside its file: "Plat1"
    DataFile file;
    int recordSize;             // bytes of the fixed record (attachments excluded)
    std::vector<FieldDef> fields;
    std::vector<KeyDef> keys;

    // Index of the field or key by name, with or without the prefix ("PLA:DATEX" or "DATEX"); -1 if none.
    int fieldIndex(std::string_view name) const;
    int keyIndex(std::string_view name) const;
    // "PLA:DATEX"
    std::string qualified(std::string_view name) const;

    // Whether a text field compares without regard to letter case: it does everywhere (in every key
    // and search) when any case-insensitive key holds it.
    bool ignoresCase(std::string_view field) const;
};

} // namespace kovrida

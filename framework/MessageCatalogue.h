#pragma once

#include <cstdint>
#include <span>

namespace kovrida {

// What a record-handling message does once shown.
enum class MessageLevel : std::uint8_t { Question = 1, ProgramError = 2, Fatal = 3, Notice = 5 };

// One message of the catalogue. Title and text are UTF-8; the text holds placeholders such as
// "%File" and "%ErrorText", and a "|" in it starts a new line.
struct CatalogueEntry {
    std::uint16_t id;
    MessageLevel level;
    const char *title;
    const char *text;
};

// The 53 record-handling messages, in their stored order.
std::span<const CatalogueEntry> messageCatalogue();

// The entry with this id; nullptr when the catalogue has none.
const CatalogueEntry *findCatalogueEntry(std::uint16_t id);

} // namespace kovrida

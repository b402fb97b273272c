#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace kovrida {

// One text to find in a document and the text to put in its place.
struct TextReplacement {
    QString text;
    QString replacement;
};

// Replaces every occurrence of each text in the paragraphs and headings of a flat OpenDocument
// text (.fodt), the replacements in their order, and returns the document. A text is found even
// when the formatting splits it (part of it bold, or cut into runs by the word processor); the
// replacement takes the formatting of the occurrence's first character. A text is not found
// across two paragraphs. Replacements are plain text: tabs, line breaks and runs of spaces keep
// their meaning, and a paragraph separator (U+2029) ends the paragraph there and starts another
// of the same formatting. The rest of the document is left as it was, byte for byte. Returns nullopt when
// the document is not well-formed XML.
std::optional<QString> replaceInFlatOdt(const QString &document, const std::vector<TextReplacement> &replacements);

} // namespace kovrida

#pragma once

#include "output/office/DocumentConversion.h"
#include "output/office/FlatOdtReplacement.h"

#include <optional>
#include <vector>

namespace kovrida {

// Fills a word-processor document (a template whose tags, like "#NOMER#", stand for values):
// replaces every occurrence of each text (see replaceInFlatOdt) in a copy of `source` and writes the
// copy as `target`, in the format of its extension or filter. The source is never changed.
std::optional<OfficeError> replaceInDocument(const QString &source, const std::vector<TextReplacement> &replacements,
                                             const DocumentTarget &target, const OfficeRunOptions &options);

} // namespace kovrida

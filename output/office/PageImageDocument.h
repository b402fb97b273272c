#pragma once

#include "output/office/DocumentConversion.h"
#include "output/office/PageImages.h"

#include <optional>

namespace kovrida {

// Makes a document of the pages through LibreOffice, one image per A4 page with margins 0 and a
// page break between pages (see writePageImageFlatOdt), written as `target`: ODT, DOC, DOCX, RTF or
// PDF by its extension. Reports each page placed; `options.cancel` stops the operation at the next
// page, or LibreOffice while it writes. The target is written only when the whole document is made.
std::optional<OfficeError> makePageImageDocument(const PageImages &pages, const DocumentTarget &target,
                                                 const OfficeRunOptions &options, const PageProgress &progress = {});

} // namespace kovrida

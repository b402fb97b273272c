#pragma once

#include "output/office/OfficeError.h"
#include "output/office/PageImages.h"

#include <QString>

#include <atomic>
#include <optional>

namespace kovrida {

// Writes a flat OpenDocument text (.fodt) of the pages: A4 in their orientation with every margin
// 0, each page image filling its page (the images embedded in the file), a page break between
// pages. Reports each page placed; stops as cancelled when `cancel` becomes true. The images keep
// their format (PNG, JPEG, BMP, TIFF...).
std::optional<OfficeError> writePageImageFlatOdt(const PageImages &pages, const QString &path,
                                                 const PageProgress &progress = {},
                                                 const std::atomic<bool> *cancel = nullptr);

} // namespace kovrida

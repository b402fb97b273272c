#include "output/office/PageImageDocument.h"

#include "output/office/OfficeWorkFolder.h"
#include "output/office/PageImageFlatOdt.h"

namespace kovrida {

std::optional<OfficeError> makePageImageDocument(const PageImages &pages, const DocumentTarget &target,
                                                 const OfficeRunOptions &options, const PageProgress &progress)
{
    const OfficeWorkFolder work;
    if (auto failure = work.error())
        return failure;
    const QString flatOdt = work.filePath(QStringLiteral("pages.fodt"));
    if (auto failure = writePageImageFlatOdt(pages, flatOdt, progress, options.cancel))
        return failure;
    return convertDocument({flatOdt, {}}, target, options);
}

} // namespace kovrida

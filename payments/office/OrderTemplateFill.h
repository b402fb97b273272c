#pragma once

#include "output/office/OfficeRun.h"
#include "payments/office/OrderTemplateTags.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kovrida {

class Session;

// The template's file name in the program folder.
inline constexpr char16_t kOrderTemplateName[] = u"plat01.doc";

// The template in `programFolder`.
QString orderTemplatePath(const QString &programFolder);

// One payment order written into a copy of the template.
struct OrderTemplateRequest {
    std::int64_t orderId = 0;  // PLA:NUMBER
    OfficeSuite suite = OfficeSuite::WordProcessor;
    QString templatePath;      // plat01.doc in the program folder
    QString temporaryFolder;   // the working files' folder, ending with a separator
    // The document to write, its format by the extension (.doc, .odt, .pdf …); empty: a .doc in the
    // temporary folder, a new one for the word processor and the working file itself for Writer.
    QString target;
    OrderTemplateMoment moment;
    OfficeRunOptions office;
};

// Why no document was written, and the message that tells the user ("|" breaks lines).
struct OrderTemplateFailure {
    enum class Kind {
        Template, // plat01.doc is not in the program folder
        Copy,     // the working file could not be made
        Order,    // the order cannot be read
        Office,   // LibreOffice did not start or could not write the document
        Cancelled, // the user stopped the work
    };
    Kind kind;
    QString message;
};

// The document written, or why there is none.
struct OrderTemplateResult {
    QString document;
    std::optional<OrderTemplateFailure> failure;
};

// Copies the template to a working file under a new name in the temporary folder (".tmp" for the
// word processor, ".doc" for Writer), reads the order with its parties, payment kind and the current
// settings variant from `session`, and replaces the tags through LibreOffice. The template itself is
// never changed; a working file of the word processor goes once the document is written, one left
// by a failure stays. Blocks for the seconds LibreOffice takes.
OrderTemplateResult fillOrderTemplate(Session &session, const OrderTemplateRequest &request);

// Why the template cannot be opened for editing in `suite`; nullopt when it is there.
std::optional<QString> templateMissingForEditing(const QString &templatePath, OfficeSuite suite);

// What the user is told when the office suite cannot be started.
QString officeStartFailure(OfficeSuite suite);

} // namespace kovrida

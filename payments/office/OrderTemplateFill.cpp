#include "payments/office/OrderTemplateFill.h"

#include "output/NewIdentifier.h"
#include "output/office/DocumentReplacement.h"
#include "payments/exchange/OrderLookups.h"
#include "payments/print/OrderPrintSource.h"
#include "shell/SettingsVariants.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kovrida {

namespace {

const QString kWordFilter = QStringLiteral("MS Word 97");

QString missingForWordProcessor()
{
    return QStringLiteral(" В папке программы отсутствует файл plat01.doc с шаблоном платежки в формате MS Word !");
}

QString copyFailure(OfficeSuite suite, const QString &error, const QString &source, const QString &working)
{
    const QString head = suite == OfficeSuite::WordProcessor ? QStringLiteral(" Ошибка при копировании шаблона в документ MS Word:| ")
                                                             : QStringLiteral(" Ошибка при копировании шаблона отчета:| ");
    return head + error + QStringLiteral("||") + QStringLiteral(" Расположение шаблона-источника:| ") + source
        + QStringLiteral("||") + QStringLiteral(" Расположение документа-получателя:| ") + working + u'|';
}

// What a failed LibreOffice run means to the user: the suite did not start, or (Writer) could not
// open the working file; LibreOffice's own explanation follows.
QString officeFailure(OfficeSuite suite, const OfficeError &error)
{
    QString message = officeStartFailure(suite);
    if (error.kind != OfficeErrorKind::Missing && suite == OfficeSuite::Writer)
        message = QStringLiteral(" Неудалось открыть файл с шаблоном в OO / Libre Writer !");
    return message + QStringLiteral("|| ") + error.message;
}

// What the current settings variant gives the template: the print's part, which also expands the
// purpose, and the word processor's quotation marks. Empty without a variant.
struct TemplateVariant {
    OrderPrintVariant print;
    bool keepQuotationMarks = false;
};

TemplateVariant currentVariant(Session &session)
{
    TemplateVariant variant;
    Table setup(session, tableDef("SetUp"));
    if (setup.open() && loadCurrentVariant(setup)) {
        variant.print = orderPrintVariantOf(setup.record());
        variant.keepQuotationMarks = setup.record().integer(SET::SETWORD1) != 0;
    }
    return variant;
}

std::optional<Record> cardOf(const Record *card)
{
    return card ? std::optional<Record>(*card) : std::nullopt;
}

// The order with its parties; nullopt when it cannot be read.
std::optional<OrderTemplateOrder> readOrder(Session &session, std::int64_t orderId, const OrderPrintVariant &variant)
{
    Table plat(session, tableDef("Plat"));
    if (!plat.open())
        return std::nullopt;
    plat.record().setInteger(PLA::NUMBER, orderId);
    if (!plat.get(plat.key("KEY_1")))
        return std::nullopt;
    const Record &stored = plat.record();
    OrderLookups lookups(session);
    OrderTemplateOrder order;
    order.print = readOrderToPrint(stored, lookups, variant).data;
    order.recordNumber = stored.integer(PLA::NUMBER);
    order.note = stored.text(PLA::DOC_REM);
    order.payer = cardOf(lookups.counterparty(stored.integer(PLA::PAY)));
    order.payee = cardOf(lookups.counterparty(stored.integer(PLA::POTREB)));
    return order;
}

QString workingFile(const OrderTemplateRequest &request)
{
    const QString extension = request.suite == OfficeSuite::WordProcessor ? QStringLiteral(".tmp") : QStringLiteral(".doc");
    return request.temporaryFolder + newIdentifier() + extension;
}

QString targetOf(const OrderTemplateRequest &request, const QString &working)
{
    if (!request.target.isEmpty())
        return request.target;
    return request.suite == OfficeSuite::Writer ? working : request.temporaryFolder + newIdentifier() + QStringLiteral(".doc");
}

OrderTemplateResult failed(OrderTemplateFailure::Kind kind, const QString &message)
{
    return {{}, OrderTemplateFailure{kind, message}};
}

} // namespace

QString orderTemplatePath(const QString &programFolder)
{
    return QDir(programFolder).filePath(QString::fromUtf16(kOrderTemplateName));
}

QString officeStartFailure(OfficeSuite suite)
{
    return suite == OfficeSuite::WordProcessor ? QStringLiteral(" Неудачная попытка запуска MS Word !")
                                               : QStringLiteral(" Неудачная попытка запуска OO / Libre Writer !");
}

std::optional<QString> templateMissingForEditing(const QString &templatePath, OfficeSuite suite)
{
    if (QFileInfo::exists(templatePath))
        return std::nullopt;
    if (suite == OfficeSuite::WordProcessor)
        return missingForWordProcessor();
    return QStringLiteral(" В папке программы отсутствует файл plat01.doc с шаблоном платежки для OO / Libre Writer !");
}

OrderTemplateResult fillOrderTemplate(Session &session, const OrderTemplateRequest &request)
{
    if (!QFileInfo::exists(request.templatePath))
        return failed(OrderTemplateFailure::Kind::Template, missingForWordProcessor());
    const QString working = workingFile(request);
    QFile source(request.templatePath);
    if (!source.copy(working))
        return failed(OrderTemplateFailure::Kind::Copy, copyFailure(request.suite, source.errorString(), request.templatePath, working));
    const TemplateVariant variant = currentVariant(session);
    const auto order = readOrder(session, request.orderId, variant.print);
    if (!order)
        return failed(OrderTemplateFailure::Kind::Order, QStringLiteral(" Нет доступа к платежному документу !"));

    const QString target = targetOf(request, working);
    const OrderTemplateSettings settings{variant.print.settings, variant.keepQuotationMarks};
    const auto tags = orderTemplateTags(*order, settings, request.moment, request.suite);
    const bool word = QFileInfo(target).suffix().compare(QStringLiteral("doc"), Qt::CaseInsensitive) == 0;
    if (auto error = replaceInDocument(working, tags, {target, word ? kWordFilter : QString(), {}}, request.office)) {
        if (error->kind == OfficeErrorKind::Cancelled)
            return failed(OrderTemplateFailure::Kind::Cancelled, error->message);
        return failed(OrderTemplateFailure::Kind::Office, officeFailure(request.suite, *error));
    }
    if (target != working)
        QFile::remove(working);
    return {target, std::nullopt};
}

} // namespace kovrida

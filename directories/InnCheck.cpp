#include "directories/InnCheck.h"

#include "framework/ButtonCaptions.h"
#include "framework/MessageRequests.h"
#include "payments/RequisiteChecks.h"
#include "shell/HttpDownload.h"
#include "shell/MakerServers.h"
#include "store/Fields.h"
#include "store/Record.h"

#include <QSettings>

#include <array>

namespace kovrida {

namespace {

const QString kUrlKey = QStringLiteral("InnCheckUrl");
const QString kTimeoutKey = QStringLiteral("InnCheckTimeout");
const QString kScript = QStringLiteral("/fns2.php");

const QByteArray kMarker = QByteArrayLiteral("//---Veltrano-Request--->\r\n");
constexpr qsizetype kAnswerLength = 28; // the marker line and one digit

const QString kNoInn = QStringLiteral(u"Для контрагента не указан ИНН");
const QString kFaultyPrefix = QStringLiteral(u"Ошибка в реквизитах: ");
const QString kNoAnswerText = QStringLiteral(u"Не удалось выполнить запрос в ФНС России");
const QString kNoStatusText = QStringLiteral(u"Не удалось получить статус контрагента в ФНС России");
const QString kProblemTitle = QStringLiteral(u"У нас проблема !");

struct StatusTexts {
    const char16_t *person;
    const char16_t *organisation;
};

// The texts of the status digits 0..4 for a natural person (ИП) and an organisation (ЮЛ).
constexpr std::array<StatusTexts, 5> kStatusTexts{{
    {u"Налогоплательщик ИП зарегистрирован в ЕГРН и имел статус действующего в интервале ± 6 дней от даты запроса",
     u"Налогоплательщик ЮЛ зарегистрирован в ЕГРН и имел статус действующего в интервале ± 6 дней от даты запроса"},
    {u"Налогоплательщик ИП зарегистрирован в ЕГРН, но не имел статус действующего в интервале ± 6 дней от даты запроса",
     u"Налогоплательщик ЮЛ зарегистрирован в ЕГРН, но не имел статус действующего в интервале ± 6 дней от даты запроса"},
    {u"Налогоплательщик ИП зарегистрирован в ЕГРН (в запросе не указана дата)",
     u"Налогоплательщик ЮЛ зарегистрирован в ЕГРН| (в запросе не была указана дата)"},
    {u"Неправильный статус для налогоплательщика ИП",
     u"Налогоплательщик ЮЛ с указанным ИНН зарегистрирован в ЕГРН, КПП или не соответствует ИНН или не указан"},
    {u"Налогоплательщик ИП с указанным ИНН не зарегистрирован в ЕГРН",
     u"Налогоплательщик ЮЛ с указанными ИНН и КПП не зарегистрирован в ЕГРН"},
}};

InnCheckResult failed(InnCheckOutcome outcome, const QString &text, QString reason = {})
{
    return {outcome, -1, text, std::move(reason), {}};
}

// What keeps the request from being made; nothing when the INN and KPP pass their checks.
CheckResult requisitesProblem(const InnCheckRequest &request)
{
    if (request.inn.trimmed().isEmpty())
        return kNoInn;
    if (auto problem = CheckINN(request.inn, request.naturalPerson))
        return problem;
    return CheckKPP(request.kpp);
}

QString shortName(const InnCheckRequest &request)
{
    return request.name.trimmed().left(InnCheckRequest::kNameInMessages);
}

// " ИНН: …| КПП: …| Запрос на дату: … г.||"
QString requestLines(const InnCheckRequest &request)
{
    return QStringLiteral(u" ИНН: ") + request.inn.trimmed() + u'|' + QStringLiteral(u" КПП: ") + request.kpp.trimmed() + u'|'
        + QStringLiteral(u" Запрос на дату: ") + formatDate(request.date) + QStringLiteral(u" г.||");
}

} // namespace

InnRelay InnRelay::fromPreferences(const QSettings &preferences)
{
    InnRelay relay;
    const QString url = preferences.value(kUrlKey).toString().trimmed();
    relay.url = url.isEmpty() ? MakerServers::fromPreferences(preferences).address(MakerServers::kSecond) + kScript : url;
    bool read = false;
    const int seconds = preferences.value(kTimeoutKey).toInt(&read);
    if (read && seconds > 0)
        relay.timeout = std::chrono::seconds(seconds);
    return relay;
}

InnCheckRequest InnCheckRequest::ofCounterparty(const Record &counterparty, DayNumber date)
{
    return {counterparty.text(CLI::PAY_1).trimmed(), counterparty.text(CLI::INN).trimmed(),
            counterparty.text(CLI::KPP).trimmed(), counterparty.integer(CLI::FIZIK) == 1, date};
}

QString innCheckAddress(const InnRelay &relay, const InnCheckRequest &request)
{
    QString address = relay.url + QStringLiteral("?inn=") + request.inn.trimmed();
    if (const QString kpp = request.kpp.trimmed(); !kpp.isEmpty())
        address += QStringLiteral("&kpp=") + kpp;
    return address + QStringLiteral("&dt=") + formatDate(request.date);
}

InnCheckResult readInnCheckAnswer(const QByteArray &body, bool naturalPerson)
{
    if (body.size() != kAnswerLength)
        return failed(InnCheckOutcome::NoAnswer, kNoAnswerText);
    const char digit = body.back();
    if (!body.startsWith(kMarker) || digit < '0' || digit >= '0' + char(kStatusTexts.size()))
        return failed(InnCheckOutcome::NoStatus, kNoStatusText);
    const int status = digit - '0';
    const StatusTexts &texts = kStatusTexts[status];
    return {InnCheckOutcome::Status, status, QString::fromUtf16(naturalPerson ? texts.person : texts.organisation), {}, {}};
}

InnCheckResult checkInn(const InnCheckRequest &request, const InnRelay &relay)
{
    if (const auto problem = requisitesProblem(request))
        return {InnCheckOutcome::FaultyRequisites, -1, (kFaultyPrefix + *problem).left(InnCheckResult::kMaxText), {}, *problem};
    HttpDownloadOptions options;
    options.maxBytes = InnRelay::kMaxAnswerBytes;
    options.connectTimeout = relay.timeout;
    options.stallTimeout = relay.timeout;
    options.totalTimeout = relay.timeout;
    QByteArray body;
    if (const auto failure = downloadToMemory(innCheckAddress(relay, request), body, options))
        return failed(InnCheckOutcome::NoAnswer, kNoAnswerText, failure->reason);
    return readInnCheckAnswer(body, request.naturalPerson);
}

MessageBoxRequest innCheckBankQuestion(const InnCheckRequest &request, const QString &bankProblem)
{
    MessageBoxRequest question =
        questionRequest(QStringLiteral(u"| В банковских реквизитах контрагента:| ") + shortName(request) + QStringLiteral(u"||")
                            + QStringLiteral(u" Обнаружена ошибка:| ") + bankProblem.trimmed() + QStringLiteral(u"||")
                            + QStringLiteral(u" Продолжить проверку с запросом на сайт ФНС России ?"),
                        QStringLiteral(u"Сообщение"));
    question.defaultButton = 1;
    return question;
}

MessageBoxRequest innCheckResultBox(const InnCheckRequest &request, const InnCheckResult &result)
{
    switch (result.outcome) {
    case InnCheckOutcome::FaultyRequisites:
        return {kProblemTitle,
                QStringLiteral(u"| Контрагент: ") + shortName(request) + u'|' + requestLines(request)
                    + QStringLiteral(u" Причина отказа в запросе в ФНС России:| ") + result.problem + QStringLiteral(u"||")
                    + QStringLiteral(u" Устраните проблему и повторите запрос в ФНС России."),
                MessageIcon::Warning,
                buttonCaptions({StandardButton::Close})};
    case InnCheckOutcome::NoAnswer:
    case InnCheckOutcome::NoStatus: {
        const QString why = result.reason.isEmpty() ? QString() : QStringLiteral(u"|| ") + result.reason;
        return {kProblemTitle, u' ' + result.text + QStringLiteral(u" !") + why, MessageIcon::Warning,
                buttonCaptions({StandardButton::Close})};
    }
    case InnCheckOutcome::Status: break;
    }
    return {QStringLiteral(u"Информация из ФНС России"),
            QStringLiteral(u"| Контрагент: ") + shortName(request) + QStringLiteral(u"||")
                + QStringLiteral(u" На Ваш запрос получен ответ из ФНС России:||") + requestLines(request)
                + QStringLiteral(u" Статус в ФНС России: ") + QString::number(result.status) + u'|' + u' ' + result.text
                + QStringLiteral(u"||") + QStringLiteral(u" Дополнительную информацию Вы можете получить на сайтах ФНС и ФССП России."),
            result.active() ? MessageIcon::Information : MessageIcon::Warning,
            {QStringLiteral(u"&1. ФНС"), QStringLiteral(u"&2. ФССП"), QStringLiteral(u"&3. Закрыть")},
            2};
}

QString taxServiceSearchPage()
{
    return QStringLiteral("https://egrul.nalog.ru/");
}

QString bailiffsSearchPage()
{
    return QStringLiteral("https://fssp.gov.ru/iss/ip/");
}

} // namespace kovrida

#include "maintenance/ExportPackage.h"

#include "output/NewIdentifier.h"
#include "shell/SettingsVariants.h"
#include "store/Cp1251.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

// SAV:FILE: which kind of record a package record carries.
constexpr std::int64_t kHeaderFile = '-';
constexpr std::int64_t kCounterpartyKindFile = 5;
constexpr std::int64_t kPaymentKindFile = 6;
constexpr std::int64_t kTemplateFile = 14;
constexpr std::int64_t kProjectFile = 15;
constexpr std::int64_t kOrderFile = 19;
constexpr std::int64_t kCounterpartyFile = 23;
constexpr std::int64_t kVariantFile = 24;

// The header's marks by which the companion product knows a package of this program.
constexpr std::int64_t kHeaderMark = -137;
constexpr std::int64_t kHeaderFormat = 1;
const QString kHeaderProgram = u"Kovrida"_s;

// Records written between two reports of progress, and in one transaction.
constexpr int kBatchSize = 100;

// Further parts of a long counterparty name or bank go into STRING40 slots: 40 characters from the
// 41st, and 40 from the 80th (the companion product reads them from there).
constexpr int kPartWidth = 40;
constexpr qsizetype kSecondPart = 40;
constexpr qsizetype kThirdPart = 79;

// Consecutive slots of one kind filled from fields in order: {"LONG", 2, {A, B}} puts A into
// LONG_02 and B into LONG_03.
struct SlotRun {
    std::string_view stem;
    int first;
    std::vector<Field> fields;
};
using SlotRuns = std::vector<SlotRun>;

const SlotRuns kCounterpartyKindSlots{{"LONG", 1, {CVI::NUMBER}}, {"STRING40", 1, {CVI::NAME}}};
const SlotRuns kPaymentKindSlots{{"LONG", 1, {CHE::NUMBER}}, {"STRING40", 1, {CHE::NAME}}};

const SlotRuns kTemplateSlots{
    {"LONG", 1, {REM::NUMBER}}, {"STRING40", 1, {REM::NAME, REM::TYPE_INS}}, {"MEMO", 1, {REM::REMARK}}, {"BYTE", 1, {REM::CALC}}};

const SlotRuns kProjectSlots{
    {"LONG", 1, {VID::NUMBER}}, {"STRING120", 1, {VID::NAME}}, {"LONG", 2, {VID::DATE_S, VID::DATE_E}}, {"MEMO", 1, {VID::REMARK}}};

const SlotRuns kOrderSlots{
    {"LONG", 1, {PLA::NUMBER, PLA::DATEX, PLA::YEAR, PLA::NOMER, PLA::PAY, PLA::POTREB, PLA::USL_1, PLA::D_BANK, PLA::VID, PLA::CHEM_VID, PLA::SR1, PLA::ERASE_3}},
    {"REAL", 1, {PLA::S1}},
    {"BYTE", 1, {PLA::PRINTKPP, PLA::QU1, PLA::KE, PLA::STATUS, PLA::B1, PLA::B2, PLA::SAKZEPT, PLA::ACTION}},
    {"BYTE", 10, {PLA::COLOR}},
    {"BYTE", 15, {PLA::MARK}},
    {"STRING40", 1, {PLA::ERASE_2}},
    {"MEMO", 1, {PLA::DOC_REM, PLA::REMARK_1}},
};

const SlotRuns kCounterpartySlots{
    {"LONG", 1, {CLI::NOMER}},
    {"LONG", 6, {CLI::CVID}},
    {"STRING40", 1, {CLI::INN}},
    {"STRING250", 1, {CLI::PAY_1}},
    {"STRING120", 5, {CLI::BANK1}},
    {"STRING40", 7, {CLI::COUNT1, CLI::COUNT2, CLI::BIK1, CLI::BIK2}},
    {"STRING40", 26, {CLI::PHONE_1}},
    {"STRING40", 13, {CLI::P_REM_1, CLI::PHONE_2, CLI::P_REM_2}},
    {"STRING40", 19, {CLI::KPP}},
    {"STRING120", 2, {CLI::MESSAGEX}},
    {"STRING120", 6, {CLI::ADRESS}},
    {"BYTE", 1, {CLI::BLACKLIS, CLI::HOME, CLI::NOSTAMP, CLI::NO2SEAL, CLI::FIZIK}},
    {"BYTE", 7, {CLI::COLOR}},
};

const SlotRuns kVariantSlots{
    {"LONG", 1, {SET::PAY_OUT_DEFAULT, SET::CHEM_VID, SET::INCRIMENT_DATE, SET::PERIOD, SET::KE, SET::L0, SET::L1, SET::L3, SET::NOPRINTVP, SET::STATUS, SET::FLAGSROK, SET::CHECKBANK}},
    {"LONG", 14, {SET::L_KA, SET::LNOPRINT, SET::AUTOX, SET::PROJECT}},
    {"REAL", 1, {SET::SCIDKA, SET::PROCENT_NALOG_1, SET::PROCENT_NALOG_2, SET::PROCENT_NALOG_3, SET::NDS}},
    {"BYTE", 1, {SET::DISPLAYNOTE, SET::QU, SET::EXCELSLOW, SET::NALOG_VID_1, SET::NALOG_VID_2, SET::NALOG_VID_3, SET::REGISTER, SET::F_SALE, SET::F_SF, SET::SETWORD1,
                 SET::B2, SET::B3, SET::SETKOLVO, SET::NOCLIENT, SET::DOWN, SET::ENDPOINT, SET::CALC, SET::PRINTNDS, SET::FORMATNOMERPP, SET::FORMATS}},
    {"BYTE", 21, {SET::NOPROTOCOL, SET::TYPECOPY, SET::LOGO, SET::SCRIPT, SET::PRESS, SET::NOTZERROPRINT, SET::CASSATION, SET::REQOST, SET::FORMATDATE, SET::NSP, SET::CURRENTX}},
    {"STRING40", 1, {SET::SOTA, SET::ERASE_1, SET::NAME_NALOG_1, SET::NAME_NALOG_2, SET::NAME_NALOG_3, SET::NEWREZERV5, SET::RUR_UE, SET::STR_11, SET::STR_12,
                     SET::STR_13, SET::STR_21, SET::STR_22, SET::STR_23, SET::NAME}},
};

std::string slotName(std::string_view stem, int number)
{
    char label[32];
    std::snprintf(label, sizeof label, "%.*s_%02d", static_cast<int>(stem.size()), stem.data(), number);
    return label;
}

// An integer as the slot's type holds it. A colour marker or bookmark above 255 becomes 255, which
// still reads as "white" and "set".
std::int64_t fitted(std::int64_t value, FieldType slotType)
{
    if (slotType == FieldType::Byte)
        return std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::uint8_t>::max());
    return std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

double toDouble(const Decimal &value)
{
    return static_cast<double>(value.units()) / std::pow(10.0, value.places());
}

// Copies one field into one slot, converting as the slot's kind asks: integers as they are, exact
// decimals to doubles, text to text, and text to the Windows-1251 bytes of a binary memo.
void copyField(const Record &from, Field source, Record &to, const std::string &slot)
{
    const int field = from.field(source);
    const int target = to.fieldNamed(slot);
    const FieldDef &fieldDef = from.def().fields[static_cast<std::size_t>(field)];
    const FieldDef &slotDef = to.def().fields[static_cast<std::size_t>(target)];
    switch (valueKind(slotDef)) {
    case ValueKind::Integer: to.setInteger(target, fitted(from.integer(field), slotDef.type)); break;
    case ValueKind::Real:
        to.setReal(target, fieldDef.type == FieldType::Decimal ? toDouble(from.decimal(field)) : from.real(field));
        break;
    case ValueKind::Text: to.setText(target, from.text(field)); break;
    case ValueKind::Bytes: to.setBytes(target, toCp1251(from.text(field)).value_or(QByteArray())); break;
    case ValueKind::None: break;
    }
}

void copyRuns(const Record &from, Record &to, const SlotRuns &runs)
{
    for (const SlotRun &run : runs) {
        int number = run.first;
        for (Field field : run.fields)
            copyField(from, field, to, slotName(run.stem, number++));
    }
}

// One kind of record in the package: its source table, SAV:FILE, slots, and what else it needs.
struct PackageKind {
    std::string_view label;
    std::int64_t file;
    const SlotRuns &runs;
    std::function<bool(const Record &)> wanted;            // empty: every record
    std::function<void(const Record &, Record &)> extra;  // slots beyond the plain copies
};

bool isDatedAndNumbered(const Record &order)
{
    return order.integer(PLA::NUMBER) != 0 && order.integer(PLA::DATEX) != 0;
}

// The package slots of a counterparty beyond the plain copies: further parts of the name and bank,
// and the current variant's SET:LNOPRINT.
std::function<void(const Record &, Record &)> counterpartyExtra(const std::int64_t &lnoPrint)
{
    return [&lnoPrint](const Record &client, Record &save) {
        const QString name = client.text(CLI::PAY_1);
        save.setText(SAV::STRING40_03, name.mid(kSecondPart, kPartWidth));
        save.setText(SAV::STRING40_04, name.mid(kThirdPart, kPartWidth));
        save.setText(SAV::STRING40_06, client.text(CLI::BANK1).mid(kSecondPart, kPartWidth));
        save.setInteger(SAV::LONG_07, lnoPrint);
        save.setInteger(SAV::LONG_08, lnoPrint);
        save.setInteger(SAV::LONG_10, 1);
    };
}

void variantExtra(const Record &, Record &save)
{
    save.setInteger(SAV::LONG_13, 1);
}

// Adds the package records in batches: each batch is one transaction of the package's own session,
// and progress is reported after it.
class PackageWriter {
public:
    PackageWriter(Session &package, Table &save, std::int64_t total, const ProgressReport &progress, const std::atomic<bool> *cancel)
        : mPackage(package), mSave(save), mTotal(total), mProgress(progress), mCancel(cancel)
    {
    }

    bool writeHeader(const ExportOptions &options)
    {
        Record &header = start(kHeaderFile);
        header.setInteger(SAV::LONG_01, kHeaderMark);
        header.setInteger(SAV::LONG_02, options.versionDate);
        header.setInteger(SAV::LONG_03, options.workingDay);
        header.setInteger(SAV::LONG_04, options.timeOfDay);
        header.setInteger(SAV::LONG_05, kHeaderFormat);
        header.setText(SAV::STRING40_01, kHeaderProgram);
        ++mDone;
        return mSave.add();
    }

    // Copies every record of `source` that the kind wants; false when a write failed or the export
    // was cancelled.
    bool copy(Table &source, const PackageKind &kind)
    {
        source.set();
        bool more = true;
        while (more) {
            if (mCancel && *mCancel) {
                mCancelled = true;
                return false;
            }
            const bool written = mPackage.transaction([&] {
                for (int i = 0; i < kBatchSize; ++i) {
                    if (!source.next()) {
                        more = false;
                        return source.error().code == ErrorCode::RecordNotFound;
                    }
                    ++mDone;
                    if (!kind.wanted || kind.wanted(source.record())) {
                        Record &record = start(kind.file);
                        copyRuns(source.record(), record, kind.runs);
                        if (kind.extra)
                            kind.extra(source.record(), record);
                        if (!mSave.add())
                            return false;
                    }
                }
                return true;
            });
            if (!written)
                return false;
            if (mProgress)
                mProgress(mDone, mTotal);
        }
        return true;
    }

    bool cancelled() const { return mCancelled; }

private:
    Record &start(std::int64_t file)
    {
        mSave.clear();
        mSave.record().setInteger(SAV::FILE, file);
        return mSave.record();
    }

    Session &mPackage;
    Table &mSave;
    std::int64_t mTotal;
    std::int64_t mDone = 0;
    const ProgressReport &mProgress;
    const std::atomic<bool> *mCancel;
    bool mCancelled = false;
};

// Writes the package into `path` (an empty file). The package gets a session of its own, so the file
// is closed when this returns and can be renamed or removed.
ExportOutcome writePackage(Session &session, const QString &path, const ExportOptions &options,
                           const ProgressReport &progress, const std::atomic<bool> *cancel)
{
    std::int64_t lnoPrint = 0;
    // Settings variants come last: the current one is loaded from their table before anything is copied.
    const PackageKind kinds[] = {
        {"CVid", kCounterpartyKindFile, kCounterpartyKindSlots, {}, {}},
        {"Chem", kPaymentKindFile, kPaymentKindSlots, {}, {}},
        {"Remark", kTemplateFile, kTemplateSlots, {}, {}},
        {"Vid", kProjectFile, kProjectSlots, {}, {}},
        {"Plat", kOrderFile, kOrderSlots, isDatedAndNumbered, {}},
        {"Clients", kCounterpartyFile, kCounterpartySlots, {}, counterpartyExtra(lnoPrint)},
        {"SetUp", kVariantFile, kVariantSlots, {}, variantExtra},
    };
    std::vector<std::unique_ptr<Table>> sources;
    std::int64_t total = 1; // the header
    for (const PackageKind &kind : kinds) {
        sources.push_back(std::make_unique<Table>(session, tableDef(kind.label)));
        const auto count = sources.back()->open() ? sources.back()->records() : std::nullopt;
        if (!count)
            return ExportOutcome::WriteFailed;
        total += *count;
    }
    Table &setup = *sources.back();
    if (loadCurrentVariant(setup))
        lnoPrint = setup.record().integer(SET::LNOPRINT);

    Session package(session.paths(), session.handlers());
    Table save(package, tableDef("Save"), path);
    if (!save.open())
        return ExportOutcome::WriteFailed;
    PackageWriter writer(package, save, total, progress, cancel);
    if (!writer.writeHeader(options))
        return ExportOutcome::WriteFailed;
    for (std::size_t i = 0; i < sources.size(); ++i)
        if (!writer.copy(*sources[i], kinds[i]))
            return writer.cancelled() ? ExportOutcome::Cancelled : ExportOutcome::WriteFailed;
    return ExportOutcome::Written;
}

std::filesystem::path fsPath(const QString &name)
{
    return std::filesystem::path(name.toStdU16String());
}

} // namespace

ExportOutcome ExportOffice(Session &session, const ExportOptions &options, const ProgressReport &progress,
                           const std::atomic<bool> *cancel)
{
    // Written beside the chosen name, so the final rename stays on one disk and replaces at once.
    const QString temporary = QFileInfo(options.fileName).absoluteDir().filePath(newIdentifier() + u".tmp"_s);
    QFile file(temporary);
    if (options.fileName.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return ExportOutcome::CannotCreate;
    file.close();
    const ExportOutcome outcome = writePackage(session, temporary, options, progress, cancel);
    std::error_code renameError;
    if (outcome == ExportOutcome::Written) {
        std::filesystem::rename(fsPath(temporary), fsPath(options.fileName), renameError);
        if (!renameError)
            return outcome;
    }
    QFile::remove(temporary);
    return outcome == ExportOutcome::Cancelled ? outcome : ExportOutcome::WriteFailed;
}

QString defaultExportFileName(DayNumber workingDay)
{
    return QDir::rootPath() + dateFromDayNumber(workingDay).toString(u"yyyy-MM-dd") + u".qlt"_s;
}

} // namespace kovrida

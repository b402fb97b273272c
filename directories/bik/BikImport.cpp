#include "directories/bik/BikImport.h"

#include "directories/bik/BikImportParts.h"
#include "output/NewIdentifier.h"
#include "store/CountText.h"
#include "store/Dictionary.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace kovrida {

namespace {

bool isIncomplete(BikImportOutcome outcome)
{
    return outcome != BikImportOutcome::NotRun && outcome != BikImportOutcome::Committed;
}

// What the committed parts wrote.
void countWritten(const BikImportData &data, BikImportResult &result)
{
    if (result.banks == BikImportOutcome::Committed) {
        result.banksWritten = int(data.banks.size());
        result.excludedBanks = int(std::count_if(data.banks.begin(), data.banks.end(),
                                                 [](const BikImportBank &bank) { return bank.kind == kExcludedBankKind; }));
    } else {
        result.towns = 0;
    }
    if (result.codes == BikImportOutcome::Committed) {
        result.codesWritten = int(data.codes.size());
        result.groups = int(data.groups.size());
    }
}

} // namespace

bool BikImportResult::committed() const
{
    return banks == BikImportOutcome::Committed || codes == BikImportOutcome::Committed;
}

bool BikImportResult::incomplete() const
{
    return isIncomplete(banks) || isIncomplete(codes);
}

BikImport::BikImport(Session &session, MessageBox &box, QString workFolder, BikImportControl control)
    : mSession(session), mBox(box), mWorkFolder(std::move(workFolder)), mControl(std::move(control))
{
}

BikImportResult BikImport::run(const QString &path, BikCountry country)
{
    BikImportResult result;
    result.source = bikFileKind(path);
    result.badFile = true;
    if (result.source == BikFileKind::Missing)
        return result;
    const auto data = read(path, result.source, country);
    if (!data) {
        result.banks = mControl.cancelled() ? BikImportOutcome::Cancelled : BikImportOutcome::NotRun;
        return result;
    }
    result.badFile = false;
    result.version = data->version;
    write(*data, result);
    return result;
}

std::optional<BikImportData> BikImport::read(const QString &path, BikFileKind kind, BikCountry country)
{
    if (const auto problem = bikFileProblem(kind, path)) {
        showImportMessage(mBox, *problem);
        return std::nullopt;
    }
    QString error;
    auto data = kind == BikFileKind::Distribution ? readBikDistribution(path, country, mWorkFolder, mControl, error)
                                                  : readBikEd807(path, country, mControl, error);
    if (!data) {
        if (!error.isEmpty())
            showImportMessage(mBox, error);
        return std::nullopt;
    }
    if (data->isEmpty()) {
        showImportMessage(mBox, QStringLiteral(u" В текстовом файле нет данных для загрузки !"));
        return std::nullopt;
    }
    return data;
}

void BikImport::write(const BikImportData &data, BikImportResult &result)
{
    Table banks(mSession, tableDef("BIKCode"));
    Table towns(mSession, tableDef("BIKTown"));
    Table codes(mSession, tableDef("CodKBK"));
    Table groups(mSession, tableDef("GrKBK"));
    const bool writesBanks = !data.banks.empty();
    // Every table opens before the first transaction: a file cannot join one that has begun.
    const bool open = banks.open() && (!writesBanks || towns.open()) && (!data.hasCodes || (codes.open() && groups.open()));
    if (!open) {
        result.banks = writesBanks ? BikImportOutcome::Failed : BikImportOutcome::NotRun;
        result.codes = data.hasCodes ? BikImportOutcome::Failed : BikImportOutcome::NotRun;
        return;
    }
    result.banksBefore = banks.records().value_or(0);
    if (writesBanks) {
        BikImportBanks part(banks, towns, data, mControl);
        result.banks = part.run(mSession, mBox);
        result.towns = part.townsWritten();
    }
    if (data.hasCodes && result.banks != BikImportOutcome::Cancelled)
        result.codes = BikImportCodes(codes, groups, data, mControl).run(mSession, mBox);
    result.banksAfter = banks.records().value_or(0);
    countWritten(data, result);
}

void showImportSucceeded(MessageBox &box, std::int64_t before, std::int64_t after)
{
    showImportMessage(box,
                      QStringLiteral(u" Загрузка справочников с кодами произведена успешно.|| Было записей в справочнике БИК:  ")
                          + countText(before) + QStringLiteral(u" |") + QStringLiteral(u" Стало записей в справочнике БИК: ")
                          + countText(after),
                      MessageIcon::Information);
}

BikImportResult importBikFile(Session &session, MessageBox &box, const QString &chosenPath, BikCountry country,
                              const QString &temporaryFolder, const BikImportControl &control)
{
    BikImportResult refused;
    refused.badFile = true;
    refused.source = bikFileKind(chosenPath);
    // Refused before copying: a huge file is not copied only to be turned down.
    if (const auto problem = bikFileProblem(refused.source, chosenPath)) {
        showImportMessage(box, *problem);
        return refused;
    }
    const BikImportScratchFile copy(temporaryFolder);
    QFile chosen(chosenPath);
    if (!chosen.copy(copy.path())) {
        showImportMessage(box, QStringLiteral(u"Ошибка при копировании файла: ") + chosen.errorString());
        return refused;
    }
    if (!QFileInfo::exists(copy.path())) {
        showImportMessage(box, *bikFileProblem(BikFileKind::Missing, chosenPath));
        return refused;
    }
    // A copy of a read-only file is read-only too; ours must open for writing and go away after.
    QFile::setPermissions(copy.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const BikImportResult result = BikImport(session, box, temporaryFolder, control).run(copy.path(), country);
    if (result.committed())
        showImportSucceeded(box, result.banksBefore, result.banksAfter);
    return result;
}

void showImportMessage(MessageBox &box, const QString &text, MessageIcon icon)
{
    MessageBoxRequest request;
    request.title = QStringLiteral(u"Сообщение");
    request.text = text;
    request.icon = icon;
    box.show(request);
}

BikImportScratchFile::BikImportScratchFile(const QString &temporaryFolder)
    : mPath(QDir(temporaryFolder).filePath(newIdentifier() + QStringLiteral(".tmp")))
{
    remove();
}

BikImportScratchFile::~BikImportScratchFile()
{
    remove();
}

void BikImportScratchFile::remove() const
{
    QFile::remove(mPath);
}

} // namespace kovrida

#include "directories/CounterpartyTree.h"

#include "store/Dictionary.h"
#include "store/Fields.h"

#include <cstdlib>

namespace kovrida {

namespace {

const QColor kExpandedKindColour(128, 0, 0);
const QColor kCollapsedKindColour(128, 0, 128);
const QColor kBlackListedColour(128, 128, 128);

TreeLine counterpartyLine(const Record &counterparty)
{
    TreeLine line;
    line.text = u' ' + counterparty.text(CLI::PAY_1);
    const QString inn = counterparty.text(CLI::INN).trimmed();
    if (!inn.isEmpty())
        line.text += QStringLiteral(" ИНН ") + inn;
    const bool blackListed = counterparty.integer(CLI::BLACKLIS) != 0;
    line.icon = blackListed ? TreeIcon::BlackList : counterparty.integer(CLI::HOME) != 0 ? TreeIcon::Enterprise : TreeIcon::Client;
    if (blackListed)
        line.colour = kBlackListedColour;
    line.level = kCounterpartyLevel;
    line.position = counterparty.integer(CLI::NOMER);
    return line;
}

} // namespace

CounterpartyTree::CounterpartyTree(Session &session)
    : mKinds(session, tableDef("CVid")), mCounterparties(session, tableDef("Clients"))
{
}

bool CounterpartyTree::open()
{
    return mKinds.open() && mCounterparties.open();
}

void CounterpartyTree::rebuild(bool expandAll)
{
    mLines.clear();
    mLines.push_back({QStringLiteral(" Группы контрагентов"), TreeIcon::Root, std::nullopt, kRootLevel, 0, true});
    std::vector<Record> kinds;
    mKinds.set(mKinds.key("BY_NUMBER"));
    while (mKinds.next())
        kinds.push_back(mKinds.record());
    for (const Record &kind : kinds) {
        const std::int64_t number = kind.integer(CVI::NUMBER);
        if (expandAll)
            mExpanded.insert(number);
        if (mExpanded.contains(number)) {
            mLines.push_back(kindLine(kind, true, true));
            const auto below = counterpartiesOf(number);
            mLines.insert(mLines.end(), below.begin(), below.end());
        } else {
            mLines.push_back(kindLine(kind, false, hasCounterparties(number)));
        }
    }
}

TreeLine CounterpartyTree::kindLine(const Record &kind, bool expanded, bool hasCounterparties) const
{
    TreeLine line;
    line.text = u' ' + kind.text(CVI::NAME);
    line.position = kind.integer(CVI::NUMBER);
    line.level = kKindLevel;
    if (expanded) {
        line.icon = TreeIcon::OpenFolder;
        line.colour = kExpandedKindColour;
        line.expanded = true;
    } else if (hasCounterparties) {
        line.icon = TreeIcon::ShutFolder;
        line.colour = kCollapsedKindColour;
        line.level = -kKindLevel;
    }
    return line;
}

std::vector<TreeLine> CounterpartyTree::counterpartiesOf(std::int64_t kind)
{
    std::vector<TreeLine> lines;
    mCounterparties.clear();
    mCounterparties.record().setInteger(CLI::CVID, kind);
    mCounterparties.setAt(mCounterparties.key("BY_VID"));
    while (mCounterparties.next() && mCounterparties.record().integer(CLI::CVID) == kind)
        lines.push_back(counterpartyLine(mCounterparties.record()));
    return lines;
}

bool CounterpartyTree::hasCounterparties(std::int64_t kind)
{
    mCounterparties.clear();
    mCounterparties.record().setInteger(CLI::CVID, kind);
    mCounterparties.setAt(mCounterparties.key("BY_VID"));
    return mCounterparties.next() && mCounterparties.record().integer(CLI::CVID) == kind;
}

void CounterpartyTree::expand(std::size_t line)
{
    TreeLine &kind = mLines.at(line);
    if (kind.level != -kKindLevel)
        return;
    const auto below = counterpartiesOf(kind.position);
    kind.level = kKindLevel;
    kind.expanded = true;
    kind.icon = TreeIcon::OpenFolder;
    kind.colour = kExpandedKindColour;
    mExpanded.insert(kind.position);
    mLines.insert(mLines.begin() + static_cast<std::ptrdiff_t>(line) + 1, below.begin(), below.end());
}

void CounterpartyTree::collapse(std::size_t line)
{
    TreeLine &kind = mLines.at(line);
    if (kind.level != kKindLevel || !kind.expanded)
        return;
    mExpanded.erase(kind.position);
    auto end = mLines.begin() + static_cast<std::ptrdiff_t>(line) + 1;
    while (end != mLines.end() && std::abs(end->level) > kKindLevel)
        ++end;
    const bool hadCounterparties = end != mLines.begin() + static_cast<std::ptrdiff_t>(line) + 1;
    mLines.erase(mLines.begin() + static_cast<std::ptrdiff_t>(line) + 1, end);
    TreeLine &collapsed = mLines.at(line);
    collapsed.expanded = false;
    collapsed.icon = hadCounterparties ? TreeIcon::ShutFolder : TreeIcon::None;
    collapsed.colour = hadCounterparties ? std::optional<QColor>(kCollapsedKindColour) : std::nullopt;
    collapsed.level = hadCounterparties ? -kKindLevel : kKindLevel;
}

std::optional<std::size_t> CounterpartyTree::find(int level, std::int64_t position) const
{
    for (std::size_t i = 0; i < mLines.size(); ++i)
        if (std::abs(mLines[i].level) == std::abs(level) && mLines[i].position == position)
            return i;
    return std::nullopt;
}

std::optional<std::size_t> CounterpartyTree::kindAtOrAbove(std::size_t line) const
{
    for (std::size_t i = std::min(line + 1, mLines.size()); i-- > 0;)
        if (std::abs(mLines[i].level) == kKindLevel)
            return i;
    return std::nullopt;
}

} // namespace kovrida

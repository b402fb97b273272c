#pragma once

#include "store/Table.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace kovrida {

class Session;

// What a line of the counterparty tree shows beside its text.
enum class TreeIcon { None, BlackList, Client, Enterprise, OpenFolder, ShutFolder, Root };

// One line of the tree. The level is 0 for the root, ±1 for a counterparty kind, ±2 for a
// counterparty: positive when the line is expanded (or has nothing to expand), negative when it is
// collapsed and has lines below it. `position` is the number of the record the line shows (the
// kind's CVI:NUMBER, the counterparty's CLI:NOMER; 0 for the root).
struct TreeLine {
    QString text;
    TreeIcon icon = TreeIcon::None;
    std::optional<QColor> colour; // the text colour; the default one when empty
    int level = 0;
    std::int64_t position = 0;
    bool expanded = false;
};

constexpr int kRootLevel = 0;
constexpr int kKindLevel = 1;
constexpr int kCounterpartyLevel = 2;

// The counterparties grouped by their kind, as a two-level list of lines rebuilt from the tables.
// Counterparties without a kind, or of a kind that is not in CVid, are not in the tree. The kinds
// the user expanded are kept apart from the lines, so that a rebuild expands them again.
class CounterpartyTree {
public:
    explicit CounterpartyTree(Session &session);

    // Opens the tables; false when they cannot be opened (the store has said why).
    bool open();

    // Builds the lines anew; with `expandAll` every kind is expanded (and remembered so).
    void rebuild(bool expandAll = false);
    // Expands a collapsed kind line (its counterparties follow it), or collapses an expanded one.
    void expand(std::size_t line);
    void collapse(std::size_t line);
    // Forgets every expanded kind (the next rebuild shows them all collapsed).
    void forgetExpanded() { mExpanded.clear(); }
    void rememberExpanded(std::int64_t kind) { mExpanded.insert(kind); }

    const std::vector<TreeLine> &lines() const { return mLines; }
    const std::set<std::int64_t> &expandedKinds() const { return mExpanded; }
    // The line with this absolute level and position; nothing when the tree does not show it.
    std::optional<std::size_t> find(int level, std::int64_t position) const;
    // The kind line at or above a line; nothing for the root.
    std::optional<std::size_t> kindAtOrAbove(std::size_t line) const;

private:
    TreeLine kindLine(const Record &kind, bool expanded, bool hasCounterparties) const;
    std::vector<TreeLine> counterpartiesOf(std::int64_t kind);
    bool hasCounterparties(std::int64_t kind);

    Table mKinds;
    Table mCounterparties;
    std::vector<TreeLine> mLines;
    std::set<std::int64_t> mExpanded;
};

} // namespace kovrida

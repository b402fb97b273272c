/*
 * Reads and writes each list's saved layout and appearance, one record per list identifier, found
 * through the BYID key of the BrwSet table. A ListRecord is built afresh for every call. It leaves
 * the buffer holding either the stored record or an empty one carrying the list id, so a single
 * write either updates or adds. restore runs when a list opens and may create or reset the record;
 * the save methods write changes back.
 */
#include "framework/ListFormats.h"

#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

namespace kovrida {

namespace {

// The record of one list, read when it exists.
class ListRecord {
public:
    ListRecord(Session &session, const QString &list) : mTable(session, tableDef("BrwSet"))
    {
        // If the table does not open, mFound stays false and every later step sees an unopened
        // table.
        if (!mTable.open())
            return;
        mTable.clear();
        mTable.record().setText(BRW::IDBROWSE, list);
        mFound = mTable.get(mTable.key("BYID"));
        // After a miss the buffer is cleared again and given only the id, ready for an add.
        if (!mFound) {
            mTable.clear();
            mTable.record().setText(BRW::IDBROWSE, list);
        }
    }

    bool isOpen() const { return mTable.isOpen(); }
    bool found() const { return mFound; }
    Record &record() { return mTable.record(); }
    // A successful add sets mFound, so a later write on the same object updates instead of adding
    // a second record.
    bool write() { return mFound ? mTable.put() : (mFound = mTable.add()); }

private:
    Table mTable;
    bool mFound = false;
};

void setLayouts(Record &record, const QString &layout)
{
    record.setText(BRW::DEFFORMAT, layout);
    record.setText(BRW::CURFORMAT, layout);
}

void writeAppearance(Record &record, const ListAppearance &appearance)
{
    record.setInteger(BRW::FSETUP, appearance.inForce ? 1 : 0);
    record.setInteger(BRW::GRIDCOLOR, appearance.gridColour);
    record.setInteger(BRW::BARCOLOR, appearance.barColour);
    record.setInteger(BRW::HLINE, appearance.rowHeight);
    record.setInteger(BRW::FONTSIZE, appearance.fontSize);
    record.setInteger(BRW::FONTCOD, appearance.font);
    record.setInteger(BRW::WHEELSCROLL, appearance.wheel);
}

ListAppearance appearanceOf(const Record &record)
{
    ListAppearance appearance;
    // Only 1 counts as in force; the other values are read as stored, and inEffect brings them
    // into range when they are used.
    appearance.inForce = record.integer(BRW::FSETUP) == 1;
    appearance.gridColour = static_cast<int>(record.integer(BRW::GRIDCOLOR));
    appearance.barColour = static_cast<int>(record.integer(BRW::BARCOLOR));
    appearance.rowHeight = static_cast<int>(record.integer(BRW::HLINE));
    appearance.fontSize = static_cast<int>(record.integer(BRW::FONTSIZE));
    appearance.font = static_cast<int>(record.integer(BRW::FONTCOD));
    appearance.wheel = static_cast<int>(record.integer(BRW::WHEELSCROLL));
    return appearance;
}

} // namespace

ListFormats::ListFormats(Session &session) : mSession(session) {}

ListFormat ListFormats::restore(const QString &list, const ListLayout &designed, int columnCount)
{
    ListRecord stored(mSession, list);
    // When the file cannot be opened, the list still opens with its design and the default
    // appearance.
    if (!stored.isOpen())
        return {designed, {}};
    const QString designedText = designed.text();
    // On the first opening, both layouts become the design and the appearance the default; a
    // failed write is ignored because the returned format does not depend on it.
    if (!stored.found()) {
        setLayouts(stored.record(), designedText);
        writeAppearance(stored.record(), {});
        stored.write();
        return {designed, {}};
    }
    Record &record = stored.record();
    const auto current = ListLayout::fromText(record.text(BRW::CURFORMAT), columnCount);
    // If the design changed, or the current text does not read for columnCount columns, both texts
    // are reset to the design while the user's appearance is kept.
    if (record.text(BRW::DEFFORMAT) != designedText || !current) {
        setLayouts(record, designedText);
        stored.write();
        return {designed, appearanceOf(record)};
    }
    return {*current, appearanceOf(record)};
}

bool ListFormats::saveLayout(const QString &list, const ListLayout &current)
{
    ListRecord stored(mSession, list);
    // Only an existing record takes a layout; a list that was never stored gets false.
    if (!stored.found())
        return false;
    const QString text = current.text();
    // An unchanged text needs no write and counts as success.
    if (stored.record().text(BRW::CURFORMAT) == text)
        return true;
    stored.record().setText(BRW::CURFORMAT, text);
    return stored.write();
}

std::optional<ListAppearance> ListFormats::appearance(const QString &list)
{
    ListRecord stored(mSession, list);
    if (!stored.found())
        return std::nullopt;
    return appearanceOf(stored.record());
}

bool ListFormats::saveAppearance(const QString &list, const ListAppearance &appearance)
{
    ListRecord stored(mSession, list);
    // Unlike saveLayout, this adds a record when none exists. Its layout texts are then empty, and
    // the next restore replaces them, since a designed text always begins with the layout mark.
    if (!stored.isOpen())
        return false;
    writeAppearance(stored.record(), appearance);
    return stored.write();
}

} // namespace kovrida

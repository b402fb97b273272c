#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace kovrida {

// One participant of the Bank of Russia's BIK directory (a BICDirectoryEntry of an ED807 file),
// as the bank directory needs it. Texts are trimmed, and every character Windows-1251 cannot
// write is replaced (see fitToCp1251), so the whole entry can be stored as it is.
struct Ed807Bank {
    QString bik;                  // 9 digits
    QString name;                 // participant name (NameP)
    QString correspondentAccount; // the active account of type CRSA (20 digits), else empty
    QString treasuryAccount;      // the active single treasury account (UTRA, 40102…), else empty:
                                  // payments to a treasury office carry it as the bank's account
    QString town;                 // settlement name (Nnp) without its type: "Москва" (a bank's
                                  // line on an order adds "г. " before the town itself)
    QString townType;             // settlement type (Tnp): "г", "п", "с", …
    QString postIndex;            // Ind
    QString address;              // Adr
    QString region;               // territory code (Rgn)
    QString parentBik;            // head office or settlement centre (PrntBIC), else empty
    QString registrationNumber;   // the bank's registration number (RegN), else empty
    QString swift;                // the default SWIFT BIC (SWBICS), else the first one, else empty
    int participantType = 0;      // PtType: 20 bank, 30 branch, 52 treasury office, …
    QDate changed;                // when the participant entered the directory (DateIn): the
                                  // file gives no later change date
    bool excluded = false;        // the file marks the participant as excluded (PSDL, DLTD or
                                  // a DateOut not after the business day)

    bool operator==(const Ed807Bank &) const = default;
};

// The whole directory as one ED807 file gives it.
struct Ed807Directory {
    QDate created;     // EDDate: the day the Bank of Russia made the file
    QDate businessDay; // BusinessDay: the day this version is in force; the directory's version
    QString edNo;      // EDNo: the number of the electronic message
    std::vector<Ed807Bank> banks; // in file order, one per BIK
    int duplicates = 0;           // entries left out because their BIK was already listed
};

// The largest XML text we accept, unpacked (the size a zip declares is checked before anything
// is unpacked, and no more than that is ever read): a full directory takes a few megabytes, so
// a text past 64 MiB is not one and would only cost memory and time.
inline constexpr qint64 kEd807MaxXmlSize = qint64(64) * 1024 * 1024;

// How many entries are read between two calls of the progress callback.
inline constexpr int kEd807ProgressStep = 100;

// Reads a full ED807 directory: plain XML (encoded as its declaration says, Windows-1251 or
// UTF-8) or a zip archive holding exactly one .xml file, told apart by their content, not by the
// file's extension. Streams the text and never keeps more than the banks read so far.
//
// Returns nullopt and a Russian message in `error` for a file that cannot be read, is empty,
// larger than kEd807MaxXmlSize, cut short, not XML, another XML document, a zip of anything but
// one .xml, a list of changes only (InfoTypeCode SIRR) or one part of a directory in several
// parts, a directory without entries, a document type declaration (DTD, never in a directory
// and the way to entity bombs), or an entry whose BIK, account, type or dates break the Bank of
// Russia's schema: the directory replaces the old one as a whole, so a part of it, or a list of
// changes taken for the whole, is never given back.
//
// Entries: the CRSA account whose status is not ACDL and that has no DateOut up to the business
// day is the correspondent account; with several, the first in the file; a closed or missing
// one leaves it empty (RKC, treasury offices). Excluded participants stay in the list with
// `excluded` set, so a lookup tells "excluded" from "unknown". A BIK listed again is left out
// and counted in `duplicates`, except that an active entry replaces an excluded one.
//
// `progress`, when given, is called with the number of entries read so far, every
// kEd807ProgressStep entries and once at the end.
std::optional<Ed807Directory> readEd807(const QString &path, QString &error,
                                        const std::function<void(int)> &progress = {});

} // namespace kovrida

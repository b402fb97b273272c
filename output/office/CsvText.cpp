#include "output/office/CsvText.h"

namespace kovrida {

namespace {

class CsvReader {
public:
    CsvReader(const QString &text, QChar separator) : mText(text), mSeparator(separator) {}

    std::vector<QStringList> rows()
    {
        while (mAt < mText.size())
            readChar();
        if (!mField.isEmpty() || !mRow.isEmpty() || mQuotedField)
            endRow();
        return std::move(mRows);
    }

private:
    void readChar()
    {
        const QChar c = mText[mAt++];
        if (mInQuotes) {
            if (c != u'"')
                mField += c;
            else if (mAt < mText.size() && mText[mAt] == u'"')
                mField += mText[mAt++];
            else
                mInQuotes = false;
        } else if (c == u'"') {
            mInQuotes = mQuotedField = true;
        } else if (c == mSeparator) {
            endField();
        } else if (c == u'\n') {
            endRow();
        } else if (c != u'\r' || mAt >= mText.size() || mText[mAt] != u'\n') {
            mField += c;
        }
    }

    void endField()
    {
        mRow << mField;
        mField.clear();
        mQuotedField = false;
    }

    void endRow()
    {
        endField();
        mRows.push_back(mRow);
        mRow.clear();
    }

    const QString &mText;
    QChar mSeparator;
    qsizetype mAt = 0;
    bool mInQuotes = false;
    bool mQuotedField = false;
    QString mField;
    QStringList mRow;
    std::vector<QStringList> mRows;
};

} // namespace

std::vector<QStringList> csvRows(const QString &text, QChar separator)
{
    return CsvReader(text, separator).rows();
}

} // namespace kovrida

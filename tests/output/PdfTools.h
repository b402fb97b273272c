#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace kovrida::test {

// What a program of poppler-utils wrote, run over a PDF file.
inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF, laid out as on its pages.
inline QString pdfText(const QString &pdf)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// pdfinfo's report: "Pages:", "Page size:" and the rest.
inline QString pdfInfo(const QString &pdf)
{
    return run(QStringLiteral("pdfinfo"), {pdf});
}

inline constexpr double kPointsPerMm = 72.0 / 25.4;

// A box of a page in millimetres as the words inside it stand in `pdftotext -bbox`: in points,
// widened by what a PDF rounds positions to (a few hundredths of a point; the lines of a form are
// ten times thicker).
inline QRectF pdfBoxOfMm(const QRectF &mm)
{
    constexpr double kPdfRounding = 0.1;
    return QRectF(mm.topLeft() * kPointsPerMm, mm.size() * kPointsPerMm)
        .adjusted(-kPdfRounding, -kPdfRounding, kPdfRounding, kPdfRounding);
}

// A word of a PDF page with its box in points from the page's top left corner, from `pdftotext -bbox`.
struct PdfWord {
    QString text;
    QRectF box;
};

// The words of a PDF, page after page.
inline std::vector<PdfWord> pdfWords(const QString &pdf)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        words.push_back({found.captured(5), QRectF(QPointF(found.captured(1).toDouble(), found.captured(2).toDouble()),
                                                   QPointF(found.captured(3).toDouble(), found.captured(4).toDouble()))});
    }
    return words;
}

// True when the page has the word `expected` inside `box`.
inline bool printedInside(const std::vector<PdfWord> &words, const QString &expected, const QRectF &box)
{
    return std::any_of(words.begin(), words.end(),
                       [&](const PdfWord &word) { return word.text == expected && box.contains(word.box); });
}

} // namespace kovrida::test

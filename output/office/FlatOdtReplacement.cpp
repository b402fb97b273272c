#include "output/office/FlatOdtReplacement.h"

#include "output/office/OdfNamespaces.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace kovrida {

namespace {

// An element open around a paragraph's text: its start tag as the document writes it, and its name.
struct OpenElement {
    QString startTag;
    QString name; // qualified ("text:span")
};

// A piece of a paragraph's text: where it lies in the document, what it says and the elements open
// around it, the paragraph first.
struct TextRun {
    qsizetype begin;
    qsizetype end;
    QString text;
    std::vector<OpenElement> around;
    bool changed = false;
};

struct Paragraph {
    QString prefix; // the document's prefix of the text namespace with its colon ("text:")
    std::vector<OpenElement> open; // the paragraph and the elements open inside it, outermost first
    std::vector<TextRun> runs;
};

// The document's text [begin, end) is to read `xml`.
struct Edit {
    qsizetype begin;
    qsizetype end;
    QString xml;
};

bool isParagraph(const QXmlStreamReader &reader)
{
    return reader.namespaceUri() == odf::kText
        && (reader.name() == QLatin1String("p") || reader.name() == QLatin1String("h"));
}

// Whether the characters directly inside this element are the paragraph's text (and not, say, a
// field's value or an embedded picture).
bool holdsText(const QXmlStreamReader &reader)
{
    return isParagraph(reader)
        || (reader.namespaceUri() == odf::kText
            && (reader.name() == QLatin1String("span") || reader.name() == QLatin1String("a")));
}

QString qualifier(const QXmlStreamReader &reader)
{
    return reader.prefix().isEmpty() ? QString() : reader.prefix().toString() + u':';
}

QString wholeText(const Paragraph &paragraph)
{
    QString text;
    for (const TextRun &run : paragraph.runs)
        text += run.text;
    return text;
}

// Puts `replacement` in the place of the paragraph's text [at, at + length), which may span runs:
// the first run touched receives it, the others lose their part.
void replaceSpan(Paragraph &paragraph, qsizetype at, qsizetype length, const QString &replacement)
{
    bool placed = false;
    qsizetype runBegin = 0;
    for (TextRun &run : paragraph.runs) {
        const qsizetype runEnd = runBegin + run.text.size();
        const qsizetype from = std::max(at, runBegin);
        const qsizetype to = std::min(at + length, runEnd);
        if (from < to) {
            run.text.replace(from - runBegin, to - from, placed ? QString() : replacement);
            run.changed = placed = true;
        }
        runBegin = runEnd;
    }
}

void replaceInParagraph(Paragraph &paragraph, const TextReplacement &replacement)
{
    if (replacement.text.isEmpty())
        return;
    qsizetype from = 0;
    for (qsizetype at; (at = wholeText(paragraph).indexOf(replacement.text, from)) >= 0;) {
        replaceSpan(paragraph, at, replacement.text.size(), replacement.replacement);
        from = at + replacement.replacement.size();
    }
}

void appendSpaces(QString &xml, qsizetype count, const QString &prefix)
{
    xml += u' ';
    if (count == 2)
        xml += QStringLiteral("<%1s/>").arg(prefix);
    else if (count > 2)
        xml += QStringLiteral("<%1s %1c=\"%2\"/>").arg(prefix).arg(count - 1);
}

// Ends the paragraph at a run and starts the next one with the same elements open: the copies
// drop the identifiers, which must stay unique in a document.
QString paragraphBreak(const std::vector<OpenElement> &around)
{
    static const QRegularExpression identifier(QStringLiteral(R"( xml:id="[^"]*")"));
    QString xml;
    for (auto element = around.rbegin(); element != around.rend(); ++element)
        xml += QStringLiteral("</%1>").arg(element->name);
    for (const OpenElement &element : around)
        xml += QString(element.startTag).remove(identifier);
    return xml;
}

// Plain text as the text of a paragraph. A word processor writes tabs, line breaks and repeated
// spaces as elements, never as characters, so this leaves the text it wrote as it was.
QString paragraphXml(const QString &text, const QString &prefix, const std::vector<OpenElement> &around)
{
    QString xml;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u' ') {
            qsizetype end = i;
            while (end < text.size() && text[end] == u' ')
                ++end;
            appendSpaces(xml, end - i, prefix);
            i = end - 1;
        } else if (c == u'\t') {
            xml += QStringLiteral("<%1tab/>").arg(prefix);
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            xml += QStringLiteral("<%1line-break/>").arg(prefix);
        } else if (c == QChar::ParagraphSeparator) {
            xml += paragraphBreak(around);
        } else if (c == u'&') {
            xml += QStringLiteral("&amp;");
        } else if (c == u'<') {
            xml += QStringLiteral("&lt;");
        } else if (c == u'>') {
            xml += QStringLiteral("&gt;");
        } else {
            xml += c;
        }
    }
    return xml;
}

// Adds the characters the reader reported at `begin` to the paragraph. The raw text (entities and
// all) runs to the next markup; the reader may report one text in pieces, which make one run.
void addText(Paragraph &paragraph, const QString &document, qsizetype begin, QStringView text, bool continuesRun)
{
    if (continuesRun && !paragraph.runs.empty()) {
        paragraph.runs.back().text += text;
        return;
    }
    paragraph.runs.push_back({begin, document.indexOf(u'<', begin), text.toString(), paragraph.open});
}

void finishParagraph(Paragraph &paragraph, const std::vector<TextReplacement> &replacements, std::vector<Edit> &edits)
{
    for (const TextReplacement &replacement : replacements)
        replaceInParagraph(paragraph, replacement);
    for (const TextRun &run : paragraph.runs) {
        if (run.changed)
            edits.push_back({run.begin, run.end, paragraphXml(run.text, paragraph.prefix, run.around)});
    }
}

} // namespace

std::optional<QString> replaceInFlatOdt(const QString &document, const std::vector<TextReplacement> &replacements)
{
    QXmlStreamReader reader(document);
    std::vector<Paragraph> openParagraphs; // innermost last: a text box's paragraph lies inside another
    std::vector<bool> textElements;        // for each open element, whether it holds paragraph text
    std::vector<Edit> edits;
    qsizetype tokenBegin = 0;
    QXmlStreamReader::TokenType previous = QXmlStreamReader::NoToken;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const qsizetype tokenEnd = reader.characterOffset();
        if (token == QXmlStreamReader::StartElement) {
            textElements.push_back(holdsText(reader));
            if (isParagraph(reader))
                openParagraphs.push_back({qualifier(reader), {}, {}});
            if (!openParagraphs.empty()) {
                // An attribute holds no "<": the last one before the token's end opens its tag.
                const qsizetype tagBegin = document.lastIndexOf(u'<', tokenEnd - 1);
                openParagraphs.back().open.push_back({document.mid(tagBegin, tokenEnd - tagBegin), reader.qualifiedName().toString()});
            }
        } else if (token == QXmlStreamReader::EndElement) {
            textElements.pop_back();
            if (isParagraph(reader)) {
                finishParagraph(openParagraphs.back(), replacements, edits);
                openParagraphs.pop_back();
            } else if (!openParagraphs.empty()) {
                openParagraphs.back().open.pop_back();
            }
        } else if (token == QXmlStreamReader::Characters && !reader.isCDATA() && !openParagraphs.empty() && textElements.back()) {
            addText(openParagraphs.back(), document, tokenBegin, reader.text(), previous == QXmlStreamReader::Characters);
        }
        previous = token;
        tokenBegin = tokenEnd;
    }
    if (reader.hasError())
        return std::nullopt;
    QString result = document;
    // From the end, so that the places of the edits still to come stay where they were.
    std::sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.begin > b.begin; });
    for (const Edit &edit : edits)
        result.replace(edit.begin, edit.end - edit.begin, edit.xml);
    return result;
}

} // namespace kovrida

#include "output/office/FlatOdtReplacement.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

const QString kHead = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n"
    " <office:body>\n  <office:text>\n   ");
const QString kTail = QStringLiteral("\n  </office:text>\n </office:body>\n</office:document>\n");

QString document(const QString &body)
{
    return kHead + body + kTail;
}

struct ReplacementCase {
    const char *name;
    QString body;
    std::vector<TextReplacement> replacements;
    QString expected;
};

class FlatOdtReplacementTest : public ::testing::TestWithParam<ReplacementCase> {};

TEST_P(FlatOdtReplacementTest, ReplacesInTheParagraphText)
{
    const ReplacementCase &c = GetParam();
    const std::optional<QString> result = replaceInFlatOdt(document(c.body), c.replacements);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->toStdString(), document(c.expected).toStdString());
}

const TextReplacement kNumber{QStringLiteral("#NOMER#"), QStringLiteral("12")};

INSTANTIATE_TEST_SUITE_P(
    Cases, FlatOdtReplacementTest,
    ::testing::Values(
        ReplacementCase{"plain", QStringLiteral(u"<text:p>Номер #NOMER# от</text:p>"), {kNumber},
                        QStringLiteral(u"<text:p>Номер 12 от</text:p>")},
        ReplacementCase{"split_by_formatting",
                        QStringLiteral(u"<text:p>Номер: #NO<text:span text:style-name=\"T1\">ME</text:span>R# конец</text:p>"),
                        {kNumber},
                        QStringLiteral(u"<text:p>Номер: 12<text:span text:style-name=\"T1\"></text:span> конец</text:p>")},
        ReplacementCase{"split_in_three_with_a_link",
                        QStringLiteral(u"<text:p><text:span>#N</text:span><text:a xlink:href=\"x\">OME</text:a>R#!</text:p>"),
                        {kNumber}, QStringLiteral(u"<text:p><text:span>12</text:span><text:a xlink:href=\"x\"></text:a>!</text:p>")},
        ReplacementCase{"every_occurrence_in_paragraphs_and_headings",
                        QStringLiteral(u"<text:h>#NOMER#</text:h><text:p>#NOMER# и #NOMER#</text:p>"), {kNumber},
                        QStringLiteral(u"<text:h>12</text:h><text:p>12 и 12</text:p>")},
        ReplacementCase{"after_empty_elements",
                        QStringLiteral(u"<text:p>A<text:s/>#NOMER#<text:tab/>B #NOMER#<text:line-break/></text:p>"), {kNumber},
                        QStringLiteral(u"<text:p>A<text:s/>12<text:tab/>B 12<text:line-break/></text:p>")},
        ReplacementCase{"not_across_paragraphs", QStringLiteral(u"<text:p>#NO</text:p><text:p>MER#</text:p>"), {kNumber},
                        QStringLiteral(u"<text:p>#NO</text:p><text:p>MER#</text:p>")},
        ReplacementCase{"replacement_escaped",
                        QStringLiteral(u"<text:p>Плательщик: [ПРЕД1]</text:p>"),
                        {{QStringLiteral(u"[ПРЕД1]"), QStringLiteral(u"ООО \"Рога & <Копыта>\"")}},
                        QStringLiteral(u"<text:p>Плательщик: ООО \"Рога &amp; &lt;Копыта&gt;\"</text:p>")},
        ReplacementCase{"entities_of_the_run_kept",
                        QStringLiteral(u"<text:p>A &amp; B &lt; #NOMER#</text:p>"), {kNumber},
                        QStringLiteral(u"<text:p>A &amp; B &lt; 12</text:p>")},
        ReplacementCase{"spaces_tabs_and_line_breaks_kept",
                        QStringLiteral(u"<text:p>[ПРЕД3]</text:p>"),
                        {{QStringLiteral(u"[ПРЕД3]"), QStringLiteral(u"ИНН 1  КПП 2   X\tY\r\nZ\nW")}},
                        QStringLiteral(u"<text:p>ИНН 1 <text:s/>КПП 2 <text:s text:c=\"2\"/>X<text:tab/>Y"
                                       u"<text:line-break/>Z<text:line-break/>W</text:p>")},
        ReplacementCase{"paragraph_separator_starts_a_paragraph_of_the_same_formatting",
                        QStringLiteral(u"<text:p text:style-name=\"P1\" xml:id=\"p1\">A <text:span text:style-name=\"T1\">[НАЗН]"
                                       u"</text:span> B</text:p>"),
                        {{QStringLiteral(u"[НАЗН]"), QStringLiteral(u"x\u2029y\u2029z")}},
                        QStringLiteral(u"<text:p text:style-name=\"P1\" xml:id=\"p1\">A <text:span text:style-name=\"T1\">x"
                                       u"</text:span></text:p><text:p text:style-name=\"P1\"><text:span text:style-name=\"T1\">y"
                                       u"</text:span></text:p><text:p text:style-name=\"P1\"><text:span text:style-name=\"T1\">z"
                                       u"</text:span> B</text:p>")},
        ReplacementCase{"pictures_and_fields_are_not_text",
                        QStringLiteral(u"<text:p><draw:frame><draw:image><office:binary-data>TAG</office:binary-data>"
                                       u"</draw:image></draw:frame><text:date>TAG</text:date>TAG</text:p>"),
                        {{QStringLiteral(u"TAG"), QStringLiteral(u"x")}},
                        QStringLiteral(u"<text:p><draw:frame><draw:image><office:binary-data>TAG</office:binary-data>"
                                       u"</draw:image></draw:frame><text:date>TAG</text:date>x</text:p>")},
        ReplacementCase{"text_box_inside_a_paragraph",
                        QStringLiteral(u"<text:p>#NO<draw:frame><draw:text-box><text:p>#NOMER#</text:p></draw:text-box>"
                                       u"</draw:frame>MER#</text:p>"),
                        {kNumber},
                        QStringLiteral(u"<text:p>12<draw:frame><draw:text-box><text:p>12</text:p></draw:text-box>"
                                       u"</draw:frame></text:p>")},
        ReplacementCase{"replacement_holding_the_text_not_replaced_again",
                        QStringLiteral(u"<text:p>#NOMER#</text:p>"),
                        {{QStringLiteral(u"#NOMER#"), QStringLiteral(u"[#NOMER#]")}},
                        QStringLiteral(u"<text:p>[#NOMER#]</text:p>")},
        ReplacementCase{"replacements_in_their_order",
                        QStringLiteral(u"<text:p>[ДАТА]</text:p>"),
                        {{QStringLiteral(u"[ДАТА]"), QStringLiteral(u"[ДАГ5]")}, {QStringLiteral(u"[ДАГ5]"), QStringLiteral(u"01.02.2026 г.")}},
                        QStringLiteral(u"<text:p>01.02.2026 г.</text:p>")}),
    [](const ::testing::TestParamInfo<ReplacementCase> &param) { return std::string(param.param.name); });

TEST(FlatOdtReplacement, RefusesADocumentThatIsNotXml)
{
    EXPECT_FALSE(replaceInFlatOdt(QStringLiteral(u"<office:document><text:p>#NOMER#</office:document>"), {kNumber}));
}

} // namespace
} // namespace kovrida

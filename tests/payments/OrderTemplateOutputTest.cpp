// The office commands of the order list and the main menu: what they open and what they tell.
#include "framework/ui/Procedures.h"
#include "payments/ui/OrderTemplateOutput.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QFile>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

// Hooks that start no program: opening a document only records the suite and the path asked for,
// so the tests can compare what would have opened.
class OrderTemplateOutputTest : public ::testing::Test {
protected:
    OrderTemplateOutputTest()
    {
        // Both folders are the store's temporary folder, so plat01.doc is absent until
        // placeTemplate copies it in from the resources.
        hooks.temporaryFolder = store.folder.path() + u'/';
        hooks.programFolder = store.folder.path();
        hooks.openDocument = [this](const QString &path) { opened.emplace_back(OfficeSuite::WordProcessor, path); return true; };
        // Writer's hook still records the path but returns canStartWriter, which lets a test make
        // the launch fail.
        hooks.openInWriter = [this](const QString &path) { opened.emplace_back(OfficeSuite::Writer, path); return canStartWriter; };
    }

    // editOrderTemplate takes the suite from this argument: "1" is expected to give the MS Word
    // wording and "2" the Writer wording.
    ProcedureStart start(const QString &argument = {}) { return {argument, store.paths, store.box, nullptr}; }

    void placeTemplate() { ASSERT_TRUE(QFile::copy(QStringLiteral(KOVRIDA_RESOURCES_DIR "/plat01.doc"), templatePath())); }
    QString templatePath() const { return store.folder.file(u"plat01.doc"_s); }

    test::StoreFixture store;
    PaymentsHooks hooks;
    std::vector<std::pair<OfficeSuite, QString>> opened;
    bool canStartWriter = true;
};

TEST_F(OrderTemplateOutputTest, EditingOpensTheTemplateItselfOrSaysWhatIsMissing)
{
    // Without the template, each call only shows its message and nothing is opened.
    editOrderTemplate(start(u"1"_s), hooks);
    editOrderTemplate(start(u"2"_s), hooks);
    ASSERT_EQ(store.box.shown().size(), 2u);
    EXPECT_EQ(store.box.shown()[0].text, u" В папке программы отсутствует файл plat01.doc с шаблоном платежки в формате MS Word !"_s);
    EXPECT_EQ(store.box.shown()[1].text, u" В папке программы отсутствует файл plat01.doc с шаблоном платежки для OO / Libre Writer !"_s);
    EXPECT_EQ(store.box.shown()[1].title, u"Сообщение"_s);
    EXPECT_TRUE(opened.empty());

    placeTemplate();
    editOrderTemplate(start(u"1"_s), hooks);
    // The failed Writer launch is still recorded as an open of the template, and it adds a third
    // message to the box.
    canStartWriter = false;
    editOrderTemplate(start(u"2"_s), hooks);
    EXPECT_EQ(opened, (std::vector<std::pair<OfficeSuite, QString>>{{OfficeSuite::WordProcessor, templatePath()},
                                                                    {OfficeSuite::Writer, templatePath()}}));
    ASSERT_EQ(store.box.shown().size(), 3u);
    EXPECT_EQ(store.box.shown()[2].text, u" Неудачная попытка запуска OO / Libre Writer !"_s);
}

TEST_F(OrderTemplateOutputTest, FillingWithoutTheTemplateOrTheOrderSaysSoAndOpensNothing)
{
    // The Writer call without the template is expected to show the MS Word wording. After the
    // template is placed, the word-processor call fails on order 1, which this store lacks, so
    // nothing is opened either time.
    writeOrderToOffice(start(), hooks, 1, OfficeSuite::Writer);
    placeTemplate();
    writeOrderToOffice(start(), hooks, 1, OfficeSuite::WordProcessor);
    ASSERT_EQ(store.box.shown().size(), 2u);
    EXPECT_EQ(store.box.shown()[0].text, u" В папке программы отсутствует файл plat01.doc с шаблоном платежки в формате MS Word !"_s);
    EXPECT_EQ(store.box.shown()[1].text, u" Нет доступа к платежному документу !"_s);
    EXPECT_TRUE(opened.empty());
    // The template in the program folder keeps the size of the resource copy, so a refused fill
    // does not write into it.
    EXPECT_EQ(QFile(templatePath()).size(), QFile(QStringLiteral(KOVRIDA_RESOURCES_DIR "/plat01.doc")).size());
}

} // namespace
} // namespace kovrida

#include "framework/ui/FormWindow.h"
#include "framework/ui/HelpViewer.h"

#include "store/Fields.h"

#include "store/Record.h"

#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <array>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::child;
using test::type;

constexpr CheckValues kAmountOnOff = {7, 3};

// DOWN, FORMATS and TYPECOPY of a variant: the fields the controls show.
using ControlFields = std::array<std::int64_t, 3>;

// A settings variant on two tabs: the name and two check boxes on the first (one stores 1/0, one
// 7/3), a drop list on the second.
class VariantForm : public FormWindow {
public:
    VariantForm(WindowContext context, FormRequest request)
        : FormWindow(context, tableDef("SetUp"), request)
    {
        setCaptions({u"Добавить"_s, u"Изменить"_s, u"Просмотр"_s});
        addTab(u" &1. Общие"_s);
        mName = addField(u"&Наименование"_s, SET::NAME, u"@s40"_s);
        mDown = addCheckBox(u"На &последний документ"_s, SET::DOWN);
        mAmount = addCheckBox(u"&Формат суммы"_s, SET::FORMATS, kAmountOnOff);
        addTab(u" &2. Отчеты"_s);
        mCopies = addChoice(u"&Копии"_s, SET::TYPECOPY, {{0, u"Командами принтера"_s}, {1, u"Копированием листов"_s}});
    }

    QLineEdit *mName;
    QCheckBox *mDown;
    QCheckBox *mAmount;
    QComboBox *mCopies;
};

class FormControlsTest : public ::testing::Test {
protected:
    Record addVariant(ControlFields values)
    {
        setup->prime();
        setup->record().setText(SET::NAME, u"Основная"_s);
        setup->record().setInteger(SET::DOWN, values[0]);
        setup->record().setInteger(SET::FORMATS, values[1]);
        setup->record().setInteger(SET::TYPECOPY, values[2]);
        EXPECT_TRUE(setup->addNumbered());
        return setup->record();
    }

    ControlFields stored(const Record &variant)
    {
        setup->clear();
        setup->record().setInteger(SET::AUTOX, variant.integer(SET::AUTOX));
        EXPECT_TRUE(setup->get(setup->key("BY_AUTO")));
        const Record &saved = setup->record();
        return {saved.integer(SET::DOWN), saved.integer(SET::FORMATS), saved.integer(SET::TYPECOPY)};
    }

    std::unique_ptr<VariantForm> open(const Record &variant, FormRequest request)
    {
        auto form = std::make_unique<VariantForm>(context, request);
        EXPECT_TRUE(form->start(&variant));
        test::showActive(*form);
        return form;
    }

    bool askedToLoseChanges() const { return store.wasShown(u"Изменения будут потеряны!"_s); }

    test::StoreFixture store;
    WindowContext context{*store.session, store.messages, store.box};
    std::unique_ptr<Table> setup = test::openTable(*store.session, "SetUp");
};

TEST_F(FormControlsTest, CheckBoxesAndADropListShowAndStoreTheirFields)
{
    const Record variant = addVariant({1, 3, 1});
    auto form = open(variant, FormRequest::Change);
    EXPECT_TRUE(form->mDown->isChecked());
    EXPECT_FALSE(form->mAmount->isChecked());
    EXPECT_EQ(form->mCopies->currentText(), u"Копированием листов"_s);

    type(Qt::Key_Tab); // from the name to the first check box
    type(Qt::Key_Space);
    type(Qt::Key_Tab);
    type(Qt::Key_Space);
    type(Qt::Key_2, Qt::AltModifier);
    test::typeLetter(u'К', Qt::AltModifier); // the drop list on the second tab
    ASSERT_EQ(QApplication::focusWidget(), form->mCopies);
    type(Qt::Key_Up);
    type(Qt::Key_Return);

    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(stored(variant), (ControlFields{0, 7, 0}));
}

// Numbers the controls have no state for (no item, neither on nor off) stay as stored until the
// user changes the control.
TEST_F(FormControlsTest, UntouchedControlsKeepOddNumbersAndCountAsUnchanged)
{
    const Record variant = addVariant({2, 5, 9});
    auto form = open(variant, FormRequest::Change);
    EXPECT_TRUE(form->mDown->isChecked());
    EXPECT_TRUE(form->mAmount->isChecked());
    EXPECT_EQ(form->mCopies->currentIndex(), -1);
    type(Qt::Key_Escape);
    EXPECT_FALSE(askedToLoseChanges());
    EXPECT_FALSE(form->isVisible());

    form = open(variant, FormRequest::Change);
    type(Qt::Key_Return);
    EXPECT_EQ(stored(variant), (ControlFields{2, 5, 9}));
}

TEST_F(FormControlsTest, ChangingACheckBoxOrTheDropListAsksBeforeCancelling)
{
    const Record variant = addVariant({0, 3, 0});
    for (const bool dropList : {false, true}) {
        SCOPED_TRACE(dropList ? "drop list" : "check box");
        auto form = open(variant, FormRequest::Change);
        if (dropList)
            form->mCopies->setCurrentIndex(1);
        else
            form->mDown->setChecked(true);
        store.box.answer(1); // keep editing
        type(Qt::Key_Escape);
        EXPECT_TRUE(askedToLoseChanges());
        EXPECT_TRUE(form->isVisible());
        store.box.answer(0); // throw the changes away
        type(Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(stored(variant), (ControlFields{0, 3, 0}));
    }
}

// "Да" saves and "Нет" cancels; "Справка" shows only once the form names its topic, and opens it.
TEST_F(FormControlsTest, TheButtonRowSavesOnDaAndOffersHelpOnlyWithATopic)
{
    const auto button = [](const QWidget &form, const QString &caption) -> QPushButton * {
        for (QPushButton *candidate : form.findChildren<QPushButton *>())
            if (candidate->text() == caption)
                return candidate;
        ADD_FAILURE() << "no button " << caption.toStdString();
        return nullptr;
    };
    const Record variant = addVariant({0, 3, 0});
    auto form = open(variant, FormRequest::Change);
    QStringList shown;
    for (const QPushButton *candidate : form->findChildren<QPushButton *>())
        if (candidate->isVisible())
            shown << candidate->text() + u" / "_s + candidate->toolTip() + (candidate->isDefault() ? u" (default)"_s : u""_s);
    EXPECT_EQ(shown, (QStringList{u"Да / Выполнить операцию (default)"_s, u"Нет / Отменить операцию"_s}));
    form->mDown->setChecked(true);
    QTest::mouseClick(button(*form, u"Да"_s), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(stored(variant), (ControlFields{1, 3, 0}));

    class HelpedForm : public VariantForm {
    public:
        HelpedForm(WindowContext context) : VariantForm(context, FormRequest::Change) { setHelpTopic(u"FormSetup.htm"_s); }
    };
    HelpedForm helped(context);
    ASSERT_TRUE(helped.start(&variant));
    test::showActive(helped);
    QPushButton *help = button(helped, u"Справка"_s);
    ASSERT_TRUE(help->isVisible());
    QTest::mouseClick(help, Qt::LeftButton);
    auto *viewer = helped.findChild<HelpViewer *>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->topic(), u"FormSetup.htm"_s);
    helped.reject();
}

TEST_F(FormControlsTest, ViewModeDisablesCheckBoxesAndDropLists)
{
    const Record variant = addVariant({1, 7, 1});
    auto form = open(variant, FormRequest::View);
    EXPECT_FALSE(form->mDown->isEnabled());
    EXPECT_FALSE(form->mAmount->isEnabled());
    EXPECT_FALSE(form->mCopies->isEnabled());
    EXPECT_FALSE(form->mName->isEnabled());
}

TEST_F(FormControlsTest, TabsSwitchByAltDigitAndCtrlTab)
{
    const Record variant = addVariant({0, 3, 0});
    auto form = open(variant, FormRequest::Change);
    QTabWidget *tabs = child<QTabWidget>(*form, u"tabs"_s);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->currentIndex(), 0);
    type(Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(tabs->currentIndex(), 1);
    type(Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(tabs->currentIndex(), 0);
    form->mName->setFocus();
    type(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_FALSE(form->mName->isVisible());
}

// A value the file cannot keep is refused naming the field as the form labels it, with the focus
// left on it and nothing saved.
TEST_F(FormControlsTest, AValueTheFileCannotKeepIsToldByTheFieldsLabel)
{
    const Record variant = addVariant({1, 3, 1});
    auto form = open(variant, FormRequest::Change);
    form->mName->setText(u"Основная 中"_s); // QTest types only ASCII
    type(Qt::Key_Return);

    EXPECT_TRUE(form->isVisible());
    ASSERT_FALSE(store.box.shown().empty());
    EXPECT_EQ(store.box.shown().back().text, u" Значение поля «Наименование» содержит символ «中», которого нет в кодировке "
                                             u"Windows-1251. Удалите его или замените."_s);
    EXPECT_EQ(QApplication::focusWidget(), form->mName);
    setup->clear();
    setup->record().setInteger(SET::AUTOX, variant.integer(SET::AUTOX));
    ASSERT_TRUE(setup->get(setup->key("BY_AUTO")));
    EXPECT_EQ(setup->record().text(SET::NAME), u"Основная"_s);
}

} // namespace
} // namespace kovrida

// The first start as a new user meets it: while the enterprise is still the starter one, the status
// line says where to enter its requisites; the settings' « Предприятие» opens its card to change it,
// and once it has its own name the hint goes.
#include "app/ProcedureTable.h"
#include "framework/ui/Procedures.h"
#include "maintenance/NewDatabase.h"
#include "shell/FirstStartHint.h"
#include "shell/ui/MainFrame.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

constexpr DayNumber kWorkingDay = 82272; // 30.03.2026

QPushButton *buttonCaptioned(const QWidget &window, const QString &caption)
{
    for (QPushButton *button : window.findChildren<QPushButton *>())
        if (button->text() == caption)
            return button;
    ADD_FAILURE() << "no button " << caption.toStdString();
    return nullptr;
}

QLineEdit *fieldLabelled(const QWidget &window, const QString &label)
{
    for (const QLabel *caption : window.findChildren<QLabel *>())
        if (caption->text() == label)
            return qobject_cast<QLineEdit *>(caption->buddy());
    ADD_FAILURE() << "no field " << label.toStdString();
    return nullptr;
}

TEST(FirstStart, TheHintLeadsToTheEnterpriseCardWhereItsRequisitesAreEntered)
{
    test::StoreFixture store;
    ASSERT_EQ(CreateNewBase(*store.session, kWorkingDay).outcome, NewBaseOutcome::Created);
    QSettings preferences(store.folder.file(u"prefs.ini"_s), QSettings::IniFormat);
    Procedures procedures;
    MainFrame frame({store.paths, u"Kovrida"_s, preferences, store.box, procedures, [] { return 10; },
                     [&store] { return firstStartHint(*store.session); }});
    registerProcedures(procedures, frame);
    test::showActive(frame);
    auto *hint = test::child<QLabel>(frame, u"hint"_s);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), u"Введите реквизиты своего предприятия: Файл → Настройки программы, кнопка «Предприятие» (F4)."_s);

    frame.give({u"Настройки программы"_s, {}, u"Browse_SetupCurrent"_s, {}});
    QMdiSubWindow *settings = test::child<QMdiArea>(frame, u"windows"_s)->activeSubWindow();
    ASSERT_NE(settings, nullptr);
    test::ModalScript card([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Изменить данные о контрагенте ?"_s) << "the card opens to be changed";
        dialog.findChild<QPlainTextEdit *>()->setPlainText(u"ООО «Наша фирма»"_s);
        fieldLabelled(dialog, u"&ИНН"_s)->setText(u"7707083893"_s);
        fieldLabelled(dialog, u"&КПП"_s)->setText(u"773601001"_s);
        QTest::mouseClick(buttonCaptioned(dialog, u"Да"_s), Qt::LeftButton);
    });
    QTest::mouseClick(buttonCaptioned(*settings, u" Предприятие"_s), Qt::LeftButton);
    EXPECT_TRUE(card.played());
    EXPECT_TRUE(store.box.shown().empty()) << "requisites without faults are saved at once: "
                                           << store.shownMessages().join(u'\n').toStdString();

    settings->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(test::waitFor([hint] { return hint->text().isEmpty(); })) << hint->text().toStdString();
}

} // namespace
} // namespace kovrida

// Qt's own dialogs speak Russian once the program has loaded Qt's translation.
#include "shell/Startup.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

TEST(QtTranslation, TheFileDialogSpeaksRussian)
{
    ASSERT_TRUE(installQtTranslation()) << "Qt's translations (qt6-translations-l10n) are not installed";
    QFileDialog dialog(nullptr, u"Укажите файл"_s);
    dialog.setOption(QFileDialog::DontUseNativeDialog);

    const auto *lookIn = dialog.findChild<QLabel *>(u"lookInLabel"_s);
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(lookIn->text(), u"Перейти к:"_s); // "Look in:"
    const auto *buttons = dialog.findChild<QDialogButtonBox *>(u"buttonBox"_s);
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), u"Отмена"_s);
}

} // namespace
} // namespace kovrida

// The report e-mail window: the attachment in the chosen format, the refused formats, and sending
// through an SMTP server on 127.0.0.1.
#include "output/ui/ReportMailWindow.h"

#include "output/mail/MailMessages.h"
#include "tests/output/SmtpTestServer.h"
#include "tests/support/Children.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::child;
using test::SmtpTestServer;

constexpr int kServerWaitMs = 30000;

class ReportMailWindowTest : public ::testing::Test {
protected:
    // The report "written" in a format: a few bytes that name it, in a file named after it.
    ReportAttachment write(const QString &format)
    {
        requested.append(format);
        const QString path = store.folder.file(u"Реестр платежей."_s + format);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {{}, u"Не удалось записать отчет"_s};
        file.write(reportBytes(format));
        return {path, {}};
    }
    static QByteArray reportBytes(const QString &format) { return "%report in " + format.toLatin1() + "\x00\xff"; }

    std::unique_ptr<ReportMailWindow> open(const SmtpSettings &smtp)
    {
        auto window = std::make_unique<ReportMailWindow>(
            ReportMailWindow::Setup{u"Реестр платежных документов"_s, SmtpTestServer::kAccount, smtp, store.paths,
                                    [this](const QString &format) { return write(format); }},
            store.box);
        window->show();
        return window;
    }
    void chooseFormat(QWidget &window, const QString &caption)
    {
        auto *formats = child<QComboBox>(window, u"format"_s);
        formats->setCurrentIndex(formats->findText(caption));
    }
    void send(ReportMailWindow &window)
    {
        const size_t before = store.box.shown().size();
        child<QPushButton>(window, u"send"_s)->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return store.box.shown().size() > before || window.result() == QDialog::Accepted; }, kServerWaitMs));
    }

    test::StoreFixture store;
    QStringList requested;
    test::TempFolder serverFolder;
    SmtpTestServer server{serverFolder.path(), SmtpEncryption::StartTls};
};

TEST_F(ReportMailWindowTest, ListsTheAttachmentOfTheChosenFormatAndRefusesThoseWithoutAWriter)
{
    const auto window = open(server.settings());
    EXPECT_EQ(window->windowTitle(), u"Отправить отчет по e-mail ?"_s);
    EXPECT_EQ(child<QLineEdit>(*window, u"subject"_s)->text(), u"Реестр платежных документов"_s);
    auto *list = child<QTreeWidget>(*window, u"attachments"_s);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), u"Реестр платежей.pdf"_s);

    chooseFormat(*window, u"ODT (OO / Libre Writer)"_s);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), u"Реестр платежей.odt"_s);

    for (const QString &refused : {u"WMF"_s, u"XPS (MS Word)"_s}) {
        SCOPED_TRACE(refused.toStdString());
        const qsizetype before = requested.size();
        chooseFormat(*window, refused);
        EXPECT_EQ(requested.size(), before); // the report is not even asked for
        EXPECT_EQ(list->topLevelItemCount(), 0);
        ASSERT_FALSE(store.box.shown().empty());
        const QString text = store.box.shown().back().text;
        EXPECT_TRUE(text.contains(refused.left(3))) << text.toStdString();
        EXPECT_TRUE(text.contains(u"PDF"_s) && text.contains(u"ODT"_s) && text.contains(u"PNG"_s) && !text.contains(u"XPS,"_s))
            << text.toStdString();
    }
}

TEST_F(ReportMailWindowTest, SendsTheReportWithBlindCopyAndReadReceipt)
{
    const auto window = open(server.settings());
    child<QLineEdit>(*window, u"recipient"_s)->setText(u"ivan@example.ru"_s);
    child<QLineEdit>(*window, u"copy"_s)->setText(u"boss@example.ru"_s);
    child<QCheckBox>(*window, u"blindCopy"_s)->setChecked(true);
    child<QCheckBox>(*window, u"readReceipt"_s)->setChecked(true);
    child<QPlainTextEdit>(*window, u"text"_s)->setPlainText(u"Реестр за март."_s);
    chooseFormat(*window, u"PNG"_s);
    send(*window);

    EXPECT_TRUE(store.box.shown().empty()) << store.box.shown().back().text.toStdString();
    EXPECT_EQ(window->result(), QDialog::Accepted);
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    const QJsonObject mail = received.front();
    EXPECT_EQ(mail[u"rcpt_tos"_s].toArray().toVariantList(), (QVariantList{u"ivan@example.ru"_s, u"boss@example.ru"_s}));
    EXPECT_TRUE(mail[u"headers"_s][u"Cc"_s].isNull());
    EXPECT_TRUE(mail[u"headers"_s][u"Bcc"_s].isNull());
    EXPECT_EQ(mail[u"headers"_s][u"Disposition-Notification-To"_s].toString(), SmtpTestServer::kAccount);
    EXPECT_EQ(mail[u"body"_s].toString().trimmed(), u"Реестр за март."_s); // no time of sending asked for
    const QJsonArray files = mail[u"attachments"_s].toArray();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0][u"name"_s].toString(), u"Реестр платежей.png"_s);
    EXPECT_EQ(QByteArray::fromBase64(files[0][u"base64"_s].toString().toLatin1()), reportBytes(u"png"_s));
}

TEST_F(ReportMailWindowTest, AWrongPasswordKeepsTheWindowWithItsTexts)
{
    SmtpSettings wrong = server.settings();
    wrong.password = u"не тот"_s;
    const auto window = open(wrong);
    child<QLineEdit>(*window, u"recipient"_s)->setText(u"ivan@example.ru"_s);
    child<QPlainTextEdit>(*window, u"text"_s)->setPlainText(u"Реестр за март."_s);
    send(*window);

    ASSERT_FALSE(store.box.shown().empty());
    EXPECT_TRUE(store.box.shown().back().text.startsWith(u" Проблема с подключением в SMTP серверу для отправки сообщения !"_s));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(child<QLineEdit>(*window, u"recipient"_s)->text(), u"ivan@example.ru"_s);
    EXPECT_EQ(child<QPlainTextEdit>(*window, u"text"_s)->toPlainText(), u"Реестр за март."_s);
    EXPECT_TRUE(server.received().empty());
}

} // namespace
} // namespace kovrida

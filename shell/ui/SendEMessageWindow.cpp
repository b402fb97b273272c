#include "shell/ui/SendEMessageWindow.h"

#include "output/mail/MailMessage.h"
#include "output/mail/MailMessages.h"
#include "output/mail/MessageBody.h"
#include "shell/CommandMap.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

constexpr int kFileNameLength = 255;
constexpr int kTextLength = 32000;

} // namespace

SendEMessageWindow::SendEMessageWindow(Setup setup, MessageBox &box, QWidget *parent)
    : MailWindow(setup.smtp, setup.paths, box, parent), mMode(setup.mode)
{
    setWindowTitle(u"Отправить сообщение (e-mail) ?"_s);
    createFields();
    fillForMode(setup);
}

std::pair<MessageMode, QString> SendEMessageWindow::parseArgument(const QString &argument)
{
    const QString mode = argument.section(u' ', 0, 0);
    const QString address = argument.section(u' ', 1).trimmed();
    if (mode == u"1"_s)
        return {MessageMode::SupportQuestion, address};
    if (mode == u"2"_s)
        return {MessageMode::NewsSubscription, address};
    return {MessageMode::FreeMessage, address};
}

void SendEMessageWindow::createFields()
{
    auto *tabs = new QTabWidget(this);
    auto *page = new QWidget(tabs);
    tabs->addTab(page, u" &1. Сообщение"_s);
    auto *form = new QFormLayout(page);
    mFile = mailLineField(u"file"_s, kFileNameLength, page);
    mFileButton = new QToolButton(page);
    mFileButton->setObjectName(u"fileButton"_s);
    mFileButton->setText(u"..."_s);
    mFileButton->setToolTip(u"Загрузка карточки из файла"_s);
    connect(mFileButton, &QToolButton::clicked, this, &SendEMessageWindow::chooseFile);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(mFile);
    fileRow->addWidget(mFileButton);
    mText = new QPlainTextEdit(page);
    mText->setObjectName(u"message"_s);
    connect(mText, &QPlainTextEdit::textChanged, this, [this] {
        if (mText->toPlainText().size() > kTextLength)
            mText->setPlainText(mText->toPlainText().left(kTextLength));
    });
    form->addRow(u"От кого"_s, mSender);
    form->addRow(u"Кому"_s, mRecipient);
    form->addRow(u"Копия"_s, mCopy);
    form->addRow(u"Тема"_s, mSubject);
    form->addRow(u"Файл"_s, fileRow);
    form->addRow(u"Текст сообщения"_s, mText);

    DialogButtons buttons = sendButtons(u"SendEMessage.htm"_s);
    buttons.cancel->setToolTip(u"Отменить операцию"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons.row);
}

void SendEMessageWindow::fillForMode(const Setup &setup)
{
    mSender->setText(setup.sender);
    mRecipient->setText(setup.recipient);
    switch (mMode) {
    case MessageMode::SupportQuestion:
        mRecipient->setReadOnly(true);
        mSubject->setText(u"Вопрос по программе Kovrida"_s);
        break;
    case MessageMode::NewsSubscription:
        mRecipient->setReadOnly(true);
        mFile->setEnabled(false);
        mFileButton->setEnabled(false);
        mSubject->setText(u"Подписка на рассылку новостей сайта "_s + kMakerSite);
        mText->setPlainText(u"Прошу отправлять на мой e-mail рассылку новостей сайта "_s + kMakerSite);
        break;
    case MessageMode::FreeMessage:
        break;
    }
}

void SendEMessageWindow::chooseFile()
{
    const QString current = mFile->text().trimmed();
    const QString folder = current.isEmpty() ? QDir::rootPath() : QFileInfo(current).absolutePath();
    const QString chosen = QFileDialog::getOpenFileName(this, u"Укажите имя файла ..."_s, folder, u"Все файлы (*)"_s);
    if (!chosen.isEmpty())
        mFile->setText(QDir::toNativeSeparators(chosen));
}

void SendEMessageWindow::send()
{
    if (!checkAddresses())
        return;
    if (mText->toPlainText().trimmed().isEmpty()) {
        refuse(kEmptyMessageText, mText);
        return;
    }
    if (auto message = composeMessage(signedMessageBody(mText->toPlainText(), QDateTime::currentDateTime()), mFile->text().trimmed()))
        startSending(std::move(*message));
}

void SendEMessageWindow::messageSent()
{
    QApplication::beep();
    accept();
}

} // namespace kovrida

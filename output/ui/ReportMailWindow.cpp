#include "output/ui/ReportMailWindow.h"

#include "framework/MessageBox.h"
#include "framework/MessageRequests.h"
#include "output/mail/MailMessage.h"
#include "output/mail/MessageBody.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

// A choice of the attachment format: its caption, the format the report is written in, and
// whether this platform has a writer for it.
struct AttachmentFormat {
    QString caption;
    QString format;
    bool written;
};

const std::vector<AttachmentFormat> &attachmentFormats()
{
    static const std::vector<AttachmentFormat> formats{
        {u"WMF"_s, u"wmf"_s, false},
        {u"BMP"_s, u"bmp"_s, true},
        {u"TIFF"_s, u"tiff"_s, true},
        {u"JPEG"_s, u"jpeg"_s, true},
        {u"PNG"_s, u"png"_s, true},
        {u"DOC (MS Word)"_s, u"doc"_s, true},
        {u"PDF (MS Word)"_s, u"pdf"_s, true},
        {u"DOCX (MS Word)"_s, u"docx"_s, true},
        {u"RTF (MS Word)"_s, u"rtf"_s, true},
        {u"XPS (MS Word)"_s, u"xps"_s, false},
        {u"ODT (OO / Libre Writer)"_s, u"odt"_s, true},
        {u"PDF (OO / Libre Writer)"_s, u"pdf"_s, true},
        {u"DOC (OO / Libre Writer)"_s, u"doc"_s, true},
    };
    return formats;
}

// The report starts out as a PDF, which every recipient can open.
constexpr int kDefaultFormat = 6;

QString refusedFormatText(const QString &caption)
{
    QStringList working;
    for (const AttachmentFormat &format : attachmentFormats()) {
        const QString name = format.format.toUpper();
        if (format.written && !working.contains(name))
            working.append(name);
    }
    return u" Отчет нельзя отправить в формате "_s + caption + u": на этой платформе его не записать !|Выберите один из форматов: "_s +
           working.join(u", "_s) + u'.';
}

QCheckBox *checkField(const QString &name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

ReportMailWindow::ReportMailWindow(Setup setup, MessageBox &box, QWidget *parent)
    : MailWindow(setup.smtp, setup.paths, box, parent), mMakeAttachment(std::move(setup.makeAttachment))
{
    setWindowTitle(u"Отправить отчет по e-mail ?"_s);
    createFields();
    mSender->setText(setup.sender);
    mRecipient->setText(setup.recipient);
    mSubject->setText(setup.reportTitle);
    connect(mFormat, &QComboBox::currentIndexChanged, this, &ReportMailWindow::makeAttachment);
    makeAttachment();
}

void ReportMailWindow::createFields()
{
    mAddTime = checkField(u"addTime"_s, u"Дата и время"_s, this);
    mReadReceipt = checkField(u"readReceipt"_s, u"Уведомление"_s, this);
    mBlindCopy = checkField(u"blindCopy"_s, u"Скрытая копия"_s, this);
    mText = new QPlainTextEdit(this);
    mText->setObjectName(u"text"_s);
    mAttachments = new QTreeWidget(this);
    mAttachments->setObjectName(u"attachments"_s);
    mAttachments->setHeaderLabels({u"Имя файла"_s, u"Размер"_s});
    mAttachments->setRootIsDecorated(false);
    mFormat = new QComboBox(this);
    mFormat->setObjectName(u"format"_s);
    for (const AttachmentFormat &format : attachmentFormats())
        mFormat->addItem(format.caption);
    mFormat->setCurrentIndex(kDefaultFormat);

    auto *grid = new QGridLayout;
    const auto row = [this, grid](int at, const QString &label, QWidget *field, QWidget *option) {
        grid->addWidget(new QLabel(label, this), at, 0);
        grid->addWidget(field, at, 1);
        if (option)
            grid->addWidget(option, at, 2);
    };
    row(0, u"От кого"_s, mSender, mAddTime);
    row(1, u"Кому"_s, mRecipient, mReadReceipt);
    row(2, u"Копия"_s, mCopy, mBlindCopy);
    row(3, u"Тема"_s, mSubject, nullptr);
    row(4, u"Текст"_s, mText, nullptr);
    row(5, u"Вложение"_s, mAttachments, nullptr);
    row(6, u"Формат"_s, mFormat, nullptr);

    DialogButtons buttons = sendButtons(u"SendReport.htm"_s);
    buttons.ok->setText(u"Отправить отчет по e-mail"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons.row);
}

void ReportMailWindow::makeAttachment()
{
    mAttachments->clear();
    mAttachmentPath.clear();
    const AttachmentFormat &format = attachmentFormats().at(size_t(mFormat->currentIndex()));
    if (!format.written) {
        mBox.show(noticeRequest(refusedFormatText(format.caption), MessageIcon::Warning));
        return;
    }
    const ReportAttachment made = mMakeAttachment(format.format);
    if (!made.error.isEmpty()) {
        mBox.show(noticeRequest(made.error, MessageIcon::Error));
        return;
    }
    mAttachmentPath = made.filePath;
    const QFileInfo file(made.filePath);
    new QTreeWidgetItem(mAttachments, {file.fileName(), QLocale().formattedDataSize(file.size())});
}

void ReportMailWindow::send()
{
    if (!checkAddresses())
        return;
    if (mAttachmentPath.isEmpty()) {
        makeAttachment(); // says why there is none
        if (mAttachmentPath.isEmpty())
            return;
    }
    const QString text = mText->toPlainText();
    auto message = composeMessage(mAddTime->isChecked() ? signedMessageBody(text, QDateTime::currentDateTime()) : text, mAttachmentPath);
    if (!message)
        return;
    if (mBlindCopy->isChecked())
        std::swap(message->copies, message->blindCopies);
    message->readReceipt = mReadReceipt->isChecked();
    startSending(std::move(*message));
}

void ReportMailWindow::messageSent()
{
    accept();
}

} // namespace kovrida

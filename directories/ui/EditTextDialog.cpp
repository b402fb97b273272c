#include "directories/ui/EditTextDialog.h"

#include "directories/CounterpartyRules.h"
#include "framework/MessageBox.h"
#include "framework/ui/HelpViewer.h"
#include "output/report/QrCode.h"
#include "payments/PaymentOrderRemark.h"
#include "store/BlankText.h"
#include "store/CountText.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolTip>
#include <QVBoxLayout>

namespace kovrida {

namespace {

constexpr int kQrModulePixels = 6;
constexpr QSize kEditTextSize(560, 380);

bool isLatinLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The on-screen keyboard of the desktop: Windows' own under the common program files, a common
// one elsewhere.
bool startKeyboardProgram()
{
#ifdef Q_OS_WIN
    const QString common = QProcessEnvironment::systemEnvironment().value(QStringLiteral("CommonProgramFiles"));
    return QProcess::startDetached(QDir(common).filePath(QStringLiteral("Microsoft Shared/ink/TabTip.EXE")), {});
#else
    return QProcess::startDetached(QStringLiteral("onboard"), {});
#endif
}

} // namespace

QString layoutColouredHtml(const QString &text)
{
    QString html;
    bool latin = false;
    for (QChar c : text) {
        if (isLatinLetter(c) != latin) {
            html += latin ? QStringLiteral("</span>") : QStringLiteral("<span style=\"color:#ff0000\">");
            latin = !latin;
        }
        html += c == u'\n' ? QStringLiteral("<br>") : QString(c).toHtmlEscaped();
    }
    if (latin)
        html += QStringLiteral("</span>");
    return html;
}

EditTextDialog::EditTextDialog(MessageBox &box, int maxLength, const QString &text, bool viewOnly, QWidget *parent)
    : QDialog(parent), mBox(box), mMaxLength(maxLength), mSaved(text), mLength(new QLabel(this)),
      mEditor(new QPlainTextEdit(text, this)), mLayoutView(new QTextBrowser(this))
{
    setWindowTitle(viewOnly ? QStringLiteral("Просмотр текстового поля") : QStringLiteral("Редактирование текстового поля"));
    resize(kEditTextSize);
    mEditor->setObjectName(QStringLiteral("text"));
    mEditor->setReadOnly(viewOnly);
    mEditor->setTabChangesFocus(true);
    mEditor->installEventFilter(this);
    auto *layoutCaption = new QLabel(QStringLiteral("Контроль раскладки клавиатуры"), this);
    mLayoutView->setFocusPolicy(Qt::NoFocus);
    mLayoutView->setContextMenuPolicy(Qt::CustomContextMenu);
    mLayoutView->setToolTip(QStringLiteral("Текст с раскраской по раскладке клавиатуры"));
    connect(mLayoutView, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QToolTip::showText(mLayoutView->mapToGlobal(at), mLayoutView->toolTip(), mLayoutView);
    });

    auto *saveButton = new QPushButton(QStringLiteral("&Сохранить"), this);
    auto *closeButton = new QPushButton(QStringLiteral("&Закрыть"), this);
    auto *keyboardButton = new QPushButton(QStringLiteral("&Экранная клавиатура"), this);
    auto *qrButton = new QPushButton(QStringLiteral("&QR код"), this);
    saveButton->setVisible(!viewOnly);
    keyboardButton->setVisible(!viewOnly);
    for (QPushButton *button : {saveButton, closeButton, keyboardButton, qrButton})
        button->setAutoDefault(false);
    connect(saveButton, &QPushButton::clicked, this, &EditTextDialog::save);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(keyboardButton, &QPushButton::clicked, this, &EditTextDialog::startScreenKeyboard);
    connect(qrButton, &QPushButton::clicked, this, &EditTextDialog::showQrCode);
    connect(mEditor, &QPlainTextEdit::textChanged, this, &EditTextDialog::refresh);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(keyboardButton);
    buttons->addWidget(qrButton);
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mLength);
    layout->addWidget(mEditor, 2);
    layout->addWidget(layoutCaption);
    layout->addWidget(mLayoutView, 1);
    layout->addLayout(buttons);
    installHelp(this, QStringLiteral("EditText.htm"));
    refresh();
    mEditor->setFocus();
}

QString EditTextDialog::lengthLine() const
{
    return QStringLiteral("Заполнение поля: %1 из %2 символов").arg(countText(mEditor->toPlainText().size()), countText(mMaxLength));
}

QString EditTextDialog::layoutView() const
{
    return layoutColouredHtml(mEditor->toPlainText());
}

void EditTextDialog::refresh()
{
    mLength->setText(lengthLine());
    mLayoutView->setHtml(layoutView());
}

void EditTextDialog::warn(const QString &text)
{
    mBox.show({QStringLiteral("Внимание !"), text, MessageIcon::Warning, {}, 0});
}

void EditTextDialog::save()
{
    if (mEditor->isReadOnly()) {
        reject();
        return;
    }
    const QString typed = clipBlanks(mEditor->toPlainText());
    if (typed.size() > mMaxLength) {
        warn(QStringLiteral("Длина набранного текста превышает максимально допустимую !|Пожалуйста измените текст и повторите операцию сохранения."));
        return;
    }
    mSaved = clipBlanks(nameOnOneLine(typed).left(mMaxLength));
    accept();
}

void EditTextDialog::showQrCode()
{
    const QString text = clipBlanks(mEditor->toPlainText());
    const QImage code = text.isEmpty() ? QImage() : qrCodeImage(text);
    if (text.isEmpty()) {
        warn(QStringLiteral("Для формирования QR кода наберите пожалуйста текст !"));
        return;
    }
    if (code.isNull()) {
        warn(QStringLiteral("Текст слишком длинный для QR кода !"));
        return;
    }
    auto *window = new QDialog(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("qrCode"));
    window->setWindowTitle(QStringLiteral("QR код"));
    auto *picture = new QLabel(window);
    picture->setPixmap(QPixmap::fromImage(code.scaled(code.size() * kQrModulePixels)));
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(picture);
    window->open();
}

void EditTextDialog::startScreenKeyboard()
{
    if (!startKeyboardProgram())
        warn(QStringLiteral("Не удалось запустить экранную клавиатуру !"));
}

bool EditTextDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mEditor && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && key->modifiers().testFlag(Qt::ControlModifier)) {
            save();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kovrida

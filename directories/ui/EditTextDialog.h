#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QTextBrowser;

namespace kovrida {

class MessageBox;

// EditText: a text field of up to 255 characters in a larger window. Above the text a line tells
// its length against the maximum; below it the same text is shown with Latin letters in red, so
// that a letter typed in the wrong keyboard layout stands out. "Сохранить" (and Ctrl+Enter) puts a
// text of several lines on one and accepts it, refusing a text longer than the maximum; "QR код"
// shows the text's QR code; in view mode the text is read-only.
class EditTextDialog : public QDialog {
    Q_OBJECT
public:
    EditTextDialog(MessageBox &box, int maxLength, const QString &text, bool viewOnly, QWidget *parent = nullptr);

    // The text as saved: on one line, clipped to the maximum.
    QString text() const { return mSaved; }
    QString lengthLine() const;
    // The coloured view of the text, as HTML.
    QString layoutView() const;

    void save();
    void showQrCode();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void startScreenKeyboard();
    void warn(const QString &text);

    MessageBox &mBox;
    int mMaxLength;
    QString mSaved;
    QLabel *mLength;
    QPlainTextEdit *mEditor;
    QTextBrowser *mLayoutView;
};

// The text coloured by keyboard layout: runs of Latin letters A–Z, a–z in red, the rest in black,
// as HTML with the rest of the text escaped.
QString layoutColouredHtml(const QString &text);

} // namespace kovrida

#pragma once

#include <QWidget>

class QLabel;
class QTextBrowser;

namespace kovrida {

// The program's help: HTML topics built into the program from resources/help, one for each window
// ("FormPlat.htm"), with the contents in "index.htm". Links between topics work as in a browser.
// Esc closes it.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget *parent = nullptr);

    // Shows a topic; a topic the help does not have shows the contents, with a line saying so.
    void showTopic(const QString &topic);

    // The file of the topic shown ("index.htm" when the one asked for is missing).
    QString topic() const;
    // The line about a missing topic; empty when the topic was found.
    QString notice() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *mNotice;
    QTextBrowser *mBrowser;
};

// Opens the help of `window` at `topic`. Each window keeps one help window of its own (closed with
// it), which later calls reuse.
HelpViewer *showHelp(QWidget *window, const QString &topic);

// Makes F1 anywhere in `window` open its help topic.
void installHelp(QWidget *window, const QString &topic);

} // namespace kovrida

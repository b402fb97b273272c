#include "framework/ui/HelpViewer.h"

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace kovrida {

namespace {

// Where the topics are built into the program.
const QString kHelpFolder = QStringLiteral(":/help");
const QString kContentsTopic = QStringLiteral("index.htm");
constexpr QSize kHelpWindowSize(720, 560);

} // namespace

HelpViewer::HelpViewer(QWidget *parent)
    : QWidget(parent, Qt::Window), mNotice(new QLabel(this)), mBrowser(new QTextBrowser(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    mNotice->setVisible(false);
    mNotice->setStyleSheet(QStringLiteral("color: maroon"));
    mBrowser->setObjectName(QStringLiteral("browser"));
    mBrowser->setSearchPaths({kHelpFolder});
    mBrowser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mNotice);
    layout->addWidget(mBrowser);
    connect(mBrowser, &QTextBrowser::sourceChanged, this, [this] {
        setWindowTitle(QStringLiteral("Справка - ") + mBrowser->documentTitle());
    });
    resize(kHelpWindowSize);
}

void HelpViewer::showTopic(const QString &topic)
{
    const bool found = !topic.isEmpty() && QFile::exists(kHelpFolder + u'/' + topic);
    mNotice->setText(found ? QString() : QStringLiteral(" Раздел справки «%1» не найден. Выберите нужный раздел в оглавлении.").arg(topic));
    mNotice->setVisible(!found);
    mBrowser->setSource(QUrl(found ? topic : kContentsTopic));
}

void HelpViewer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString HelpViewer::topic() const
{
    return mBrowser->source().fileName();
}

QString HelpViewer::notice() const
{
    return mNotice->text();
}

HelpViewer *showHelp(QWidget *window, const QString &topic)
{
    QWidget *owner = window->window();
    auto *viewer = owner->findChild<HelpViewer *>(QString(), Qt::FindDirectChildrenOnly);
    if (!viewer)
        viewer = new HelpViewer(owner);
    viewer->showTopic(topic);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

void installHelp(QWidget *window, const QString &topic)
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_F1), window);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut); // inside the frame, F1 belongs to the window that has the focus
    QObject::connect(shortcut, &QShortcut::activated, window, [window, topic] { showHelp(window, topic); });
}

} // namespace kovrida

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Veltrano"));
    QCoreApplication::setApplicationName(QStringLiteral("Kovrida"));
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Kovrida"));
    frame.show();
    return app.exec();
}

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication uygulama(argc, argv);
    QMainWindow pencere;
    pencere.setWindowTitle(QStringLiteral("Nurvela v16"));
    pencere.showMaximized();
    return uygulama.exec();
}

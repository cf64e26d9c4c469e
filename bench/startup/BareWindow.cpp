// The yardstick for the launcher's start: a Qt window of the main window's
// size holding one label, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(685, 246);
    QLabel label(QStringLiteral("ScummVM Ravolt"), &window);
    label.move(8, 8);
    window.show();
    return app.exec();
}

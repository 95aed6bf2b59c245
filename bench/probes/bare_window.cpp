// The floor of the desk's start: a program that shows one plain window and nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication toolkit(argc, argv);
    QWidget window;
    window.resize(400, 300);
    window.show();
    return toolkit.exec();
}

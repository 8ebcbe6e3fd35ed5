// Shows an empty window, and ends as soon as it is painted.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    const QApplication qt(argc, argv);
    QMainWindow window;
    window.showMaximized();
    QApplication::processEvents();
    window.repaint();
    std::_Exit(EXIT_SUCCESS);
}

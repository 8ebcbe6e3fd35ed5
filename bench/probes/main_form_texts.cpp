// main_form_texts FILE: shows a window that draws only the texts in FILE, as whole_program --texts gives
// them, each in its font and at its place, and ends as soon as it is painted.

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QPainter>

#include <vector>

namespace {

struct Text {
    QPointF at;
    QFont font;
    QString text;
};

class Texts : public QWidget {
public:
    explicit Texts(std::vector<Text> texts) : texts_(std::move(texts)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (const Text& text : texts_) {
            painter.setFont(text.font);
            painter.drawText(text.at, text.text);
        }
    }

private:
    std::vector<Text> texts_;
};

} // namespace

int main(int argc, char** argv) {
    const QApplication qt(argc, argv);
    QFile file(QApplication::arguments().value(1));
    if (!file.open(QIODevice::ReadOnly))
        return EXIT_FAILURE;
    std::vector<Text> texts;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split('\t');
        if (parts.size() < 4)
            return EXIT_FAILURE;
        Text& text = texts.emplace_back(Text{{parts[0].toDouble(), parts[1].toDouble()}, {}, parts[3]});
        text.font.fromString(parts[2]);
    }

    QMainWindow window;
    window.setCentralWidget(new Texts(std::move(texts)));
    window.showMaximized();
    QApplication::processEvents();
    window.repaint();
    std::_Exit(EXIT_SUCCESS);
}

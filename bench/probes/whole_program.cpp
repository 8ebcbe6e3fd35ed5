// whole_program [SCREEN...]: starts the program in the current folder and opens the screens. Once all is
// painted it prints its peak memory in megabytes, and ends.
// whole_program --texts: prints instead each text that the painted main form draws, one a line: where its
// baseline starts, its font and the text, separated by tabs.

#include "app/application/all_screens.h"
#include "app/application/application.h"
#include "platform/desktop/system_desktop.h"

#include <QApplication>
#include <QDir>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <iostream>

namespace {

/// A paint device that draws nothing and keeps the texts painted on it.
class TextRecorder : public QPaintDevice, QPaintEngine {
public:
    explicit TextRecorder(const QWidget& model) : QPaintEngine(AllFeatures), model_(model) {}

    /// Each visible widget in turn, alone, placed where it is on the window.
    void record(QWidget& window) {
        const QList<QWidget*> widgets = window.findChildren<QWidget*>();
        for (QWidget* widget : QList<QWidget*>{&window} + widgets) {
            if (!widget->isVisibleTo(&window) || widget->isWindow() != (widget == &window))
                continue;
            offset_ = widget->mapTo(&window, QPointF(0, 0));
            widget->render(this, {}, {}, {});
        }
    }

    QPaintEngine* paintEngine() const override { return const_cast<TextRecorder*>(this); }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    Type type() const override { return User; }

    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QString text = item.text().simplified();
        if (text.isEmpty())
            return;
        const QPointF onWindow = painter()->transform().map(at) + offset_;
        std::cout << onWindow.x() << '\t' << onWindow.y() << '\t' << item.font().toString().toStdString()
                  << '\t' << text.toStdString() << '\n';
    }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return model_.width();
        case PdmHeight:
            return model_.height();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return model_.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return model_.logicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    const QWidget& model_;
    QPointF offset_;
};

} // namespace

int main(int argc, char** argv) {
    const QApplication qt(argc, argv);
    pdvex::SystemDesktop desktop;
    pdvex::Application application(QDir::currentPath(), desktop, pdvex::allScreens());
    if (!application.start())
        return EXIT_FAILURE;
    QStringList screens = QApplication::arguments().mid(1);
    const bool texts = screens.removeAll("--texts") > 0;
    for (const QString& screen : screens)
        application.window().bench().open(screen);
    QApplication::processEvents();
    application.window().repaint();

    if (texts) {
        TextRecorder recorder(application.window());
        recorder.record(application.window());
        std::cout << std::flush;
        std::_Exit(EXIT_SUCCESS);
    }
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QString peak = QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0);
    std::cout << peak.trimmed().toDouble() / 1024 << std::endl;
    std::_Exit(EXIT_SUCCESS);
}

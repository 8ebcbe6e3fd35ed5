#include "admin/maintenance/link.h"
#include "admin/screens/screens.h"
#include "framework/form.h"
#include "framework/messages.h"
#include "framework/theme.h"

#include <QPainter>

namespace pdvex {
namespace {

/// The programs that share their data, as boxes joined by lines.
class FamilyChart : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {280, 200}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void paintEvent(QPaintEvent*) override {
        const std::pair<QRect, const char*> boxes[] = {{{85, 20, 110, 44}, "生產製造"},
                                                       {{10, 130, 110, 44}, "進銷存"},
                                                       {{160, 130, 110, 44}, "會計總帳"}};
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kAccent, 1.5));
        painter.drawPolygon(
            QPolygon{boxes[0].first.center(), boxes[1].first.center(), boxes[2].first.center()});
        painter.setBrush(Qt::white);
        for (const auto& [box, subject] : boxes) {
            painter.drawRoundedRect(box, 6, 6);
            painter.drawText(box, Qt::AlignCenter, subject);
        }
    }
};

/// The menu ends the program when it closes.
class LinkScreen : public Form {
public:
    explicit LinkScreen(const Opening& opening) : Form(opening, "delerp", "ERP 連結設定") {
        setOpensModal(true);
        const Command link{
            .name = "Command1", .caption = "連結", .icon = "link", .action = [this] { carryOut(); }};
        const Command abandon{
            .name = "Command2", .caption = "放棄", .icon = "close", .action = [this] { finish(); }};
        setBody(Beside{Group("ERP 連結設定步驟",
                             Column{
                                 note("(一)執行本功能"),
                                 note("本功能會與進銷存資料庫為資料來源"),
                                 note("且會自動刪除本獨立系統使用之資料"),
                                 note("(二)脫離本功能,執行系統參數設定之"),
                                 note("票據連結設定為連結"),
                                 note("進銷路徑設定 \\QORIN"),
                             }),
                       new FamilyChart(this)},
                {}, Beside{gap(), link, abandon});
    }

    /// The focus starts on the harmless button: linking asks no question.
    void start() override {
        Form::start();
        moveTo("Command2");
    }

private:
    void carryOut() {
        msgbox("C資料整理中,請稍後!");
        if (!settings().inventoryLinked() && !settings().ledgerLinked()) {
            msgbox("S未設定資料連結,無法執行!");
            return;
        }
        eraseLinkedDatabases(session());
        msgbox("S資料連結完成");
        finish();
    }
};

} // namespace

void registerLinkTool(Registry& registry) {
    registry.addScreen<LinkScreen>("delerp");
}

} // namespace pdvex

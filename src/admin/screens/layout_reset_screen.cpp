#include "admin/maintenance/layout_reset.h"
#include "admin/screens/screens.h"
#include "framework/form.h"
#include "framework/messages.h"
#include "platform/desktop/paths.h"

namespace pdvex {
namespace {

/// How many layouts that could not be reset the closing box names.
constexpr size_t kNamed = 20;

/// `allrptset`: takes the printer set-up out of every layout of the folder `rpt`.
class LayoutResetScreen : public Form {
public:
    explicit LayoutResetScreen(const Opening& opening) : Form(opening, "allrptset", "報表整批重置處理") {
        setOpensModal(true);
        const Command confirm{
            .name = "Command1", .icon = "check", .tip = "確定", .action = [this] { reset(); }};
        Command close = closeButton(*this, {});
        close.tip = "離開";
        setBody(note("系統需在專用模式下方可使用本功能，請確認無使用者使用"), {},
                Beside{gap(), confirm, close});
    }

private:
    void reset() {
        const std::vector<UnresetLayout> unreset = resetPrinterSetups(
            session().paths().resolve("rpt"), [](const QString& line) { msgbox('C' + line); });
        session().shareFiles();
        clearNotice();
        if (unreset.empty()) {
            msgbox("S 重置已完成");
            return;
        }
        QStringList lines;
        for (size_t i = 0; i < std::min(unreset.size(), kNamed); ++i)
            lines << unreset[i].name + ": " + unreset[i].reason;
        if (unreset.size() > kNamed)
            lines << QString("……等共 %1 個").arg(unreset.size());
        msgbox("W下列報表格式無法重置,其餘已重置:\n" + lines.join('\n'));
    }
};

} // namespace

void registerLayoutReset(Registry& registry) {
    registry.addScreen<LayoutResetScreen>("allrptset");
}

} // namespace pdvex

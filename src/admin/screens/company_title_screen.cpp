#include "admin/screens/screens.h"
#include "framework/settings_form.h"

namespace pdvex {
namespace {

class CompanyTitleScreen : public SettingsForm {
public:
    explicit CompanyTitleScreen(const Opening& opening) : SettingsForm(opening, "settitle", "公司抬頭設定") {
        setOpensModal(true);
        const auto line = [this](std::string_view name, const QString& label = {}) {
            Entry entry = variable(name, label);
            return entry.width(entry.field.width());
        };
        setContent(
            Column{
                line("_xtitle"),
                line("_xaddress"),
                line("_xetitle"),
                line("_xeaddress1"),
                line("_xeaddress2", " "), // the second line of the English address
                line("_xtel"),
                line("_xfax"),
                line("_xmail"),
                line("_xip"),
            },
            {.saveCaption = "確  定", .quitCaption = "放  棄", .saved = "S更新完成"});
    }
};

} // namespace

void registerCompanyTitle(Registry& registry) {
    registry.addScreen<CompanyTitleScreen>("settitle");
}

} // namespace pdvex

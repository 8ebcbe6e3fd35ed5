#include "admin/screens/screens.h"
#include "framework/settings_form.h"

namespace pdvex {
namespace {

class CompanyTitleScreen : public SettingsForm {
public:
    explicit CompanyTitleScreen(const Opening& opening) : SettingsForm(opening, "settitle", "公司抬頭設定") {
        setOpensModal(true);
        const auto line = [this](QString Settings::*member, const Text& shownAs, const QString& caption) {
            return variable(member, shownAs, caption).width(shownAs.width());
        };
        setContent(
            Column{
                line(&Settings::title, {"xtitle", 60}, "公司名稱"),
                line(&Settings::address, {"xaddress", 70}, "公司地址"),
                line(&Settings::etitle, {"xetitle", 70}, "英文名稱"),
                line(&Settings::eaddress1, {"xeaddress1", 70}, "英文地址"),
                line(&Settings::eaddress2, {"xeaddress2", 70}, " "),
                line(&Settings::tel, {"xtel", 30}, "公司電話"),
                line(&Settings::fax, {"xfax", 30}, "傳真"),
                line(&Settings::mail, {"xmail", 70}, "電子信箱"),
                line(&Settings::ip, {"xip", 70}, "公司網址"),
            },
            {.saveCaption = "確  定", .quitCaption = "放  棄", .saved = "S更新完成"});
    }
};

} // namespace

void registerCompanyTitle(Registry& registry) {
    registry.addScreen<CompanyTitleScreen>("settitle");
}

} // namespace pdvex

#include "admin/screens/screens.h"
#include "core/mail.h"
#include "core/maker.h"
#include "core/product.h"
#include "framework/form.h"
#include "framework/labelled.h"
#include "framework/messages.h"
#include "framework/theme.h"
#include "platform/desktop/desktop.h"

#include <QLabel>

namespace pdvex {
namespace {

/// The product's name across the top.
QLabel* banner() {
    auto* label = new QLabel(kProductName);
    label->setAlignment(Qt::AlignCenter);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    label->setStyleSheet(
        QString("background: %1; color: white; font: bold 26px; padding: 22px 80px;").arg(kAccent.name()));
    return label;
}

/// A button that looks like a link.
Item link(const Command& command) {
    return Item([=](Form& form) {
        const Item::Built built = Item(command).build(form);
        built.widget->setCursor(Qt::PointingHandCursor);
        built.widget->setStyleSheet(
            QString("QPushButton { border: none; color: %1; text-decoration: underline; }")
                .arg(kAccent.name()));
        return built;
    });
}

class AboutBox : public Form {
public:
    explicit AboutBox(const Opening& opening) : Form(opening, "versview", "關於" + kProductName) {
        setOpensModal(true);
        keepColour();
        const Command web{.name = "weblink",
                          .caption = makerWebAddress(),
                          .tip = "按一下開啟我們的網站",
                          .action = [this] { openWebSite(); }};
        const Command mail{.name = "maillink",
                           .caption = makerMailAddress(),
                           .tip = "按一下寫信給我們",
                           .action = [this] { kvmail(session().desktop(), makerMailAddress()); }};
        const Command close{
            .name = "closebtn", .icon = "logout", .tip = "關閉", .action = [this] { finish(); }};
        setBody(
            Column{
                banner(),
                labelled(kMakerName + "網站", link(web)),
                labelled("與我們聯絡", link(mail)),
                labelled("軟體名稱", note(kProductName)),
                labelled("版        序", note("Ver " + Session::version())),
                labelled("公司名稱", note(QString(settings().title).remove(u' '))),
            },
            {}, Beside{gap(), close});
    }

    void start() override {
        Form::start();
        moveTo("closebtn"); // so that Enter closes the box, rather than starting a browser
    }

private:
    void openWebSite() {
        if (!session().desktop().open(makerWebAddress()))
            msgbox("W網路無法連接或網路未設定完成,請洽硬體管理人員");
    }
};

} // namespace

void registerAboutBox(Registry& registry) {
    registry.addScreen<AboutBox>("versview");
}

} // namespace pdvex

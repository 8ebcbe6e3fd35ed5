/*
 * Builds an output bar that any form can take in, with an option field and its buttons in one row.
 * The field is made once, while the buttons are made for each form that builds the item, because
 * their actions work on that form.
 */
#include "output/print/output_choice.h"

#include "framework/form.h"
#include "output/preview/printers.h"

namespace pdvex {

Item pchoice_p(std::function<void(int device)> confirm) {
    const Number devset("devset", 1);
    const Entry device = field(devset, "輸出方式").options({"印表機", "螢光幕", "檔  案"}).initially(2);
    // Captures copies, because the item runs this after pchoice_p has returned.
    const auto build = [=](Form& form) {
        const Command go{
            .name = "goprnbtn", .caption = "確 定", .icon = "check", .action = [&form, confirm, devset] {
                // The number is read from the form when the button is pressed, so it is the choice
                // that then stands.
                confirm(form.recordWith(devset)[devset].toInt());
            }};
        const Command setUp{.name = "prnsetbtn", .caption = "設 定", .icon = "print", .action = [&form] {
                                form.bench().printers->setUp(form.settings());
                            }};
        const Command leave{.name = "exitbtn",
                            .caption = "結 束",
                            .icon = "logout",
                            .action = [&form] { form.finish(); },
                            .checksEntry = false};
        Item::Built built = Column{Row{device, Beside{go, setUp, leave}}}.build(form);
        built.widget->setObjectName("pchoice_p");
        return built;
    };
    return Item(build, {device});
}

} // namespace pdvex

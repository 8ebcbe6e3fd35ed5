/*
 * Shows the label rows in an editable grid and hands back what is to be printed of them. The
 * result is filled only by the confirm command, so closing the window in another way returns
 * nothing.
 */
#include "lots_labels/screens/confirm_grid.h"

#include "framework/form.h"
#include "framework/line_grid.h"

namespace pdvex {

std::optional<RowSet> confirmLabels(Workbench& bench, const ConfirmGrid& description, const RowSet& rows) {
    Lines lines(rows, {.isEmpty = without(description.code)});
    std::optional<RowSet> labels;
    // Not a Dialog: a stray Esc must not throw away a long list of corrections.
    Form window(bench, description.name, description.caption);
    // The order matters: if finish throws, the window is not closed and the grid still has all its
    // lines, as only a copy was filtered.
    const auto confirm = [&] {
        RowSet confirmed = lines.rows();
        confirmed.removeIf(without(description.code));
        labels = description.finish(confirmed);
        window.finish();
    };
    const Command ok{.name = "Command1", .caption = "確定", .icon = "check", .action = confirm};
    const Command cancel = closeButton(window, "取消");
    window.setBody(grid(lines, description.columns, {.visibleRows = 14}), {}, Beside{gap(), ok, cancel});
    // The button can be looked up only after setBody has built the grid.
    if (!description.withCopyButton)
        window.control("Scmdbtn3")->widget()->hide();
    window.setState(FormState::Editing);
    window.exec();
    return labels;
}

} // namespace pdvex

/*
 * Refreshes the `remark` of each row from its memo, then refuses the save if two codes match.
 */
#include "masters/rules/projects.h"

#include "platform/store/row_buffer.h"
#include "platform/values/text.h"
#include "schema/general.h"

namespace pdvex {

using db::case_;

void prepareProjects(RowBuffer& projects) {
    QStringList codes;
    for (Record& project : projects) {
        project.set(case_.remark, cutToWidth(project[case_.memo], case_.remark.width()));
        codes << project[case_.caseno];
    }
    // Equal codes must stand side by side for `adjacent_find`; sorting this copy leaves the rows
    // in their order.
    codes.sort();
    if (const auto repeated = std::ranges::adjacent_find(codes); repeated != codes.end())
        throw Refusal("專案代號 [ " + repeated->trimmed() + " ] 有重複, 不可存檔");
}

} // namespace pdvex

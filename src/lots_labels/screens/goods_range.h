#pragma once

#include "output/print/range_fields.h"
#include "schema/goods.h"

namespace pdvex {

inline constexpr char kBrowseOrQueryGoods[] = "按滑鼠二下可瀏覽資料,按滑鼠右鍵可查詢貨品資料";
inline constexpr char kQueryGoods[] = "按滑鼠二下可查詢貨品資料,按滑鼠右鍵可查詢貨品資料";

/// A range of goods codes in which a right click opens the goods query.
inline CodeRange searchableGoods(const QString& tip) {
    CodeRange range(db::goods.goodno, "貨品代號 從", "seekgood");
    range.searchWith("goodsfmt");
    range.forBoth([&](Entry& end) { end.tip(tip); });
    return range;
}

} // namespace pdvex

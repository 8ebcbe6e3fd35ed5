/*
 * Builds the shared range criteria, tying each to its column and the picker for its codes.
 */
#include "production/screens/report_criteria.h"

#include "schema/goods.h"
#include "schema/resources.h"

namespace pdvex {

CodeRange lineRange() {
    return {db::workline.line_no, "生產線別 從", "seekline"};
}

CodeRange goodsRange(const QString& caption) {
    return {db::goods.goodno, caption, "seekgood"};
}

} // namespace pdvex

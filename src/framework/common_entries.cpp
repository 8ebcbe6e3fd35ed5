#include "framework/common_entries.h"

#include "framework/form.h"
#include "schema/goods.h"
#include "schema/parties.h"

namespace pdvex {

Entry ofGoods(const Field& shownField, const Field& code, const QString& caption) {
    return shown(shownField, caption).lookUp(db::goods.goodno, code);
}

Entry nameAndSpec(const Form& form, const Field& code, const QString& caption) {
    return shown(Text("nameandspec", 80), caption).width(28).computed([&form, code](const Record& row) {
        const auto of = [&](const Field& part) {
            return form.valueOf(ofGoods(part, code, {}), row).text().trimmed();
        };
        return of(db::goods.goodname) + of(db::goods.spec);
    });
}

Entry ofSupplier(const Field& shownField, const Field& code, const QString& caption) {
    return shown(shownField, caption).lookUp(db::sup.supno, code);
}

Entry lineNumber(const Field& number) {
    return field(number, "項次").width(4).numbersLine();
}

Entry remarks(const Field& memo, const QString& caption) {
    return field(memo, caption).phrases();
}

} // namespace pdvex

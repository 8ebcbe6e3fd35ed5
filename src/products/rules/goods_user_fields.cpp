#include "products/rules/goods_user_fields.h"

#include "core/settings.h"
#include "schema/goods.h"

namespace pdvex {

const Field& GoodsUserField::field() const {
    return db::goods.field(QString("udcname%1").arg(number));
}

QString GoodsUserField::caption(const Settings& settings) const {
    const QString own = settings.getnmark(settingsString, captionAt, kCaptionLength).trimmed();
    return own.isEmpty() ? QString("自定(C%1)").arg(number) : own;
}

bool GoodsUserField::isShown(const Settings& settings) const {
    return settings.getnmark(settingsString, flagAt) == u"1";
}

std::vector<GoodsUserField> goodsUserFields() {
    std::vector<GoodsUserField> fields;
    const auto addRun = [&](int count, char string, int firstCaption, int firstFlag) {
        for (int i = 0; i < count; ++i)
            fields.push_back({int(fields.size()) + 1, string,
                              firstCaption + i * GoodsUserField::kCaptionLength, firstFlag + i});
    };
    addRun(5, '2', 180, 220);
    addRun(10, '3', 1, 81);
    addRun(1, '3', 343, 263);
    addRun(14, '3', 151, 264);
    return fields;
}

} // namespace pdvex

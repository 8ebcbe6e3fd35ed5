#include "core/user_field.h"

#include "platform/store/table.h"

namespace pdvex {

const Field& UserField::field() const {
    return table->field(QString("udcname%1").arg(number));
}

QString UserField::ownCaption(const Settings& settings) const {
    return settings.at(captionAt).trimmed();
}

QString UserField::caption(const Settings& settings) const {
    const QString own = ownCaption(settings);
    return own.isEmpty() ? QString("自定(C%1)").arg(number) : own;
}

bool UserField::isShown(const Settings& settings) const {
    return settings.at(flagAt) == u"1";
}

UserFields userFieldsOf(const Table& table, std::span<const UserFieldRun> runs) {
    UserFields fields;
    for (const UserFieldRun& run : runs) {
        for (int i = 0; i < run.count; ++i)
            fields.push_back({&table, int(fields.size()) + 1, run.caption(i), run.flag(i)});
    }
    return fields;
}

} // namespace pdvex

/*
 * Finds windows by name in two separate tables. Lookups lower-case the name just as registration
 * does, so case never matters, and one helper serves both getters and throws when its table lacks
 * the name.
 */
#include "framework/registry.h"

#include "platform/values/error.h"

namespace pdvex {
namespace {

template <class T>
T named(const QHash<QString, T>& all, const QString& name) {
    const auto found = all.find(name.toLower());
    if (found == all.end())
        throw Error(QString("找不到視窗 %1").arg(name));
    return *found;
}

} // namespace

bool Registry::has(const QString& name) const {
    return screens_.contains(name.toLower()) || choosers_.contains(name.toLower());
}

Registry::Maker Registry::screen(const QString& name) const {
    return named(screens_, name);
}

Chooser Registry::chooser(const QString& name) const {
    return named(choosers_, name);
}

} // namespace pdvex

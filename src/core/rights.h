#pragma once

#include <QString>

#include <compare>
#include <map>

namespace pdvex {

/// A function's logical place in the main menu, under which its rights are kept.
struct MenuPlace {
    int pad = 0;
    int bar = 0;

    auto operator<=>(const MenuPlace&) const = default;
};

/// What a user may do with one function: ten characters, of which only a '0' denies.
class Rights {
public:
    /// Allows everything.
    Rights() = default;
    explicit Rights(const QString& text) : text_(text.leftJustified(10)) {}

    /// Positions count from 1. The first opens the function; the others are its buttons.
    bool allows(int position) const { return text_.mid(position - 1, 1) != u"0"; }
    const QString& text() const { return text_; }

private:
    QString text_ = QStringLiteral("1111111111");
};

/// A user's rights for every function (`_xur`).
class RightsMatrix {
public:
    void set(MenuPlace place, const Rights& rights) { rights_[place] = rights; }

    /// A function for which nothing was set is open.
    Rights at(MenuPlace place) const {
        const auto found = rights_.find(place);
        return found == rights_.end() ? Rights() : found->second;
    }

private:
    std::map<MenuPlace, Rights> rights_;
};

} // namespace pdvex

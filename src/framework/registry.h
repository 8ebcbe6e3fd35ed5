#pragma once

#include "core/rights.h"
#include "platform/store/field.h"

#include <QHash>

#include <functional>
#include <memory>
#include <optional>

namespace pdvex {

class Form;
class Workbench;

/// What a screen is opened with.
struct Opening {
    Opening(Workbench& in, Rights allowed = {}, Value with = {})
        : bench(in), rights(std::move(allowed)), argument(std::move(with)) {}

    Workbench& bench;
    Rights rights;
    /// Whatever the opener hands over, such as the number of the document to print.
    Value argument;
};

/// A modal window that gives a text back, or nothing when it is cancelled: a picker, a query dialog.
struct Chooser {
    std::function<std::optional<QString>(Workbench&, const QString& start)> ask;
    /// For a picker, the field that holds the codes it lists. Key fields check against it.
    std::optional<Field> key;
};

/// Every window that can be reached by name, whatever the case. Screens know each other only through it.
class Registry {
public:
    using Maker = std::function<std::unique_ptr<Form>(const Opening&)>;

    void addScreen(const QString& name, Maker make) { screens_[name.toLower()] = std::move(make); }
    template <class Screen>
    void addScreen(const QString& name) {
        addScreen(name, [](const Opening& opening) { return std::make_unique<Screen>(opening); });
    }
    void addChooser(const QString& name, Chooser chooser) { choosers_[name.toLower()] = std::move(chooser); }

    bool has(const QString& name) const;
    QStringList screenNames() const { return screens_.keys(); }
    /// Both throw Error for a name that is not registered.
    Maker screen(const QString& name) const;
    Chooser chooser(const QString& name) const;

private:
    QHash<QString, Maker> screens_;
    QHash<QString, Chooser> choosers_;
};

} // namespace pdvex

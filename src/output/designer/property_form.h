#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QGridLayout;

namespace pdvex::designer {

template <class Value>
struct Property {
    QString name; ///< of its editor
    std::function<Value()> get;
    std::function<void(Value)> set;
};

/// Captions and editors, each tied to a property. What the user enters is set at once.
class PropertyForm : public QWidget {
public:
    /// Shows the rows that apply, with their present values.
    void refresh();

protected:
    struct Choice {
        QString caption;
        QString value;
    };
    using Choices = std::function<std::vector<Choice>()>;

    PropertyForm();

    /// The rows added from here on show, and are read, only while this holds.
    void showWhile(std::function<bool()> applies) { applies_ = std::move(applies); }
    void addRow(const QString& caption, QWidget* editor);
    void addRow(const QString& caption, std::initializer_list<QWidget*> editors);
    void addNote(const QString& text);
    void addNote(std::function<QString()> text);

    QWidget* text(const Property<QString>& property, const QString& hint = {});
    /// A text that can also be picked from a list.
    QWidget* suggestedText(const Property<QString>& property, std::function<QStringList()> suggestions);
    QWidget* number(const Property<double>& property, double least, double most, int decimals,
                    const QString& unit);
    QWidget* length(const Property<double>& property) { return number(property, 0, 2000, 1, " mm"); }
    QWidget* flag(const Property<bool>& property, const QString& caption);
    QWidget* choice(const Property<QString>& property, Choices choices);

    /// The captions are in the order of the enumeration.
    template <class Enum>
    QWidget* choice(const Property<Enum>& property, const QStringList& captions) {
        std::vector<Choice> choices;
        for (const QString& caption : captions)
            choices.push_back({caption, caption});
        return choice({property.name, [=] { return captions[int(property.get())]; },
                       [=](const QString& caption) { property.set(Enum(captions.indexOf(caption))); }},
                      [=] { return choices; });
    }

private:
    void showOnlyWhileItApplies(QWidget* widget);
    void bind(QWidget* editor, const QString& name, std::function<void()> show);
    template <class Value>
    void enter(const Property<Value>& property, const Value& value);

    QGridLayout* grid_;
    std::function<bool()> applies_ = [] { return true; };
    std::vector<std::function<void()>> refreshers_;
};

} // namespace pdvex::designer

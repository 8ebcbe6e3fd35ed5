#pragma once

#include <QDialog>

class QBoxLayout;
class QLineEdit;
class QRadioButton;

/// What the small dialogs of printing and converting have in common.
namespace pdvex {

template <class Widget>
Widget* named(const QString& name, Widget* widget) {
    widget->setObjectName(name);
    return widget;
}

/// Over the active window, and as large as its content.
class SmallDialog : public QDialog {
public:
    SmallDialog(const QString& name, const QString& caption);

    QBoxLayout& body() const { return *body_; }
    /// Ends the content with its two buttons, for Enter and Esc, and waits. True for the first.
    bool ask(const QString& acceptCaption, const QString& rejectCaption);

private:
    QBoxLayout* body_;
};

/// All pages, or those typed into a box that is enabled with its option.
class PageScopeChoice : public QWidget {
public:
    /// Choosing the second option puts `proposal` into the box, if there is one.
    PageScopeChoice(const QString& rangeCaption, int digits, const QString& hint,
                    const QString& proposal = {});

    /// Empty for all pages, else as typed: "5-12".
    QString scope() const;

private:
    QRadioButton* some_;
    QLineEdit* range_;
};

} // namespace pdvex

#pragma once

#include "output/print/print_dialog.h"

/// The criteria that several production reports ask for alike.
namespace pdvex {

CodeRange lineRange();
CodeRange goodsRange(const QString& caption);

/// An option group whose options are numbered as the values of `Choice` are.
template <class Choice>
class Options {
public:
    Options(const QString& name, const QString& caption, const QStringList& labels, Choice initial)
        : entry_(field(Integer(name), caption).options(labels).initially(int(initial))) {}

    operator Item() const { return entry_; }
    Choice in(Form& form) const { return Choice(form.record().value(entry_.field).number().toInt()); }

private:
    Entry entry_;
};

} // namespace pdvex

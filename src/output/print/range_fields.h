#pragma once

#include "core/ranges.h"
#include "framework/layout.h"

/// The from-to criteria of a dialog. Each is a value that stands in a layout as it is, and is asked later
/// for what the user left in it:
///
///     const CodeRange lines(workline.line_no, "生產線別 從", "seekline");
///     const DateRange period(mop.datadate, "領料期間 從");
///     Column{period, lines}
///     where(period.in(form).of(mop.datadate) && lines.in(form).of(mop.line_no))
///
/// They open with the smallest and the largest stored value of their field. The two ends are named "b" and
/// "e" before its name (`bline_no`), so a layout reads `cBline_no`, `cEline_no`, `dBdatadate`...
namespace pdvex {

class RangeFields {
public:
    /// Another name in place of the field's.
    void rename(const QString& name);
    /// Changes both ends alike: `upperCase()`, `tip()`, `enabledWhen()`...
    void forBoth(const std::function<void(Entry&)>& change);
    /// A right click on an end runs this query dialog and takes its code.
    void searchWith(const QString& queryDialog) { search_ = queryDialog; }
    /// `pSqlview`: the codes are in this table of the server, on `_xconnectionid`; the ends open with its
    /// smallest and largest and check what is typed there.
    void onServer(const QString& table);

    operator Item() const;

    /// An end that is given `initially()` keeps that value.
    Entry first;
    Entry last;

protected:
    RangeFields(const Field& source, const QString& caption, const QString& picker);

    static Value valueIn(Form& form, const Entry& end);

private:
    void prepare(Form& form, const Entry& end, bool largest) const;

    Field source_;
    QString search_;
    QString serverTable_;
};

/// `pchoice_w`: each end is blank or on file.
struct CodeRange : RangeFields {
    CodeRange(const Text& key, const QString& caption, const QString& picker)
        : RangeFields(key, caption, picker) {}

    Codes in(Form& form) const { return {valueIn(form, first).text(), valueIn(form, last).text()}; }
    /// The two ends as layouts and site programs read them where a dialog hands them over as it holds them
    /// (`cBctmno`, `cEctmno`): each at the key's full width, trailing blanks included.
    Scope asHeld(Form& form) const;
};

/// `pchoice_x`
struct DateRange : RangeFields {
    explicit DateRange(const Date& date, const QString& caption = "查詢範圍 從")
        : RangeFields(date, caption, {}) {}

    /// The same range, opening with these dates.
    DateRange initially(QDate from, QDate to) const;

    Period in(Form& form) const { return {valueIn(form, first).date(), valueIn(form, last).date()}; }
};

} // namespace pdvex

/*
 * Makes up rows of data for a design, so that its layout can be filled without real records. Uses
 * first gathers the names that the expressions read and how long each keeps its value. A Sample
 * then picks a kind for one name and computes its value for a row. Finally the names are split by
 * alias into the main rows and one related set per alias, all joined by row number.
 */
#include "output/designer/editing/sample_feed.h"

#include "output/designer/editing/expressions.h"
#include "platform/values/text.h"
#include "schema/databases.h"

#include <QRegularExpression>

namespace pdvex::designer {
namespace {

using Kind = Value::Kind;

// Divides evenly into the group periods of 4, 8 and 12 rows that up to three groups use.
constexpr int kRows = 24;

// The first table with a field of that name decides; null if there is none.
const Field* storedField(const QString& name) {
    for (const Database* database : db::programDatabases())
        for (const Table* table : database->tables)
            if (const int index = table->shape()->find(name); index >= 0)
                return &table->fields()[index];
    return nullptr;
}

/// How the layout uses its names.
struct Uses {
    QStringList amounts, barcodes, decimals;
    /// For how many rows a name keeps its value; the first entry that lists it holds.
    std::vector<std::pair<QStringList, int>> periods;

    explicit Uses(const Design& design) {
        for (const ItemId id : design.items()) {
            const Item& item = design[id];
            decimals << namesIn({item.decimals});
            if (item.kind == Item::Kind::Barcode)
                barcodes << namesIn({item.text});
            else if (item.kind == Item::Kind::Field &&
                     (!item.decimals.isEmpty() || item.total == report::Total::Sum))
                amounts << namesIn({item.text});
        }

        // Outer groups last longer: with two groups, the outer value changes every 8 rows and the
        // inner every 4.
        const auto periodOf = [&](int group) { return 4 * (int(design.layout.groups.size()) - group); };
        for (int group = 0; group < std::ssize(design.layout.groups); ++group)
            periods.emplace_back(namesIn({design.layout.groups[group].by}), periodOf(group));
        // Ahead of the other bands, so a name used both here and in a heading changes with the
        // row. Names found only outside the detail and the groups keep one value throughout.
        periods.emplace_back(namesIn(expressionsOf(design.layout.detail)), 1);
        for (const BandId band : design.bands())
            periods.emplace_back(namesIn(expressionsOf(design[band])),
                                 band.ofGroup() ? periodOf(band.group) : kRows);
    }
};

class Sample {
public:
    Sample(const QString& fullName, int period, const Uses& uses)
        : name_(fullName.section('.', -1)),
          period_(period),
          isAmount_(uses.amounts.contains(fullName, Qt::CaseInsensitive)),
          isCode_(name_.endsWith("no") || uses.barcodes.contains(fullName, Qt::CaseInsensitive)) {
        // A variable such as cTradeno is called after its field, behind the letter of its type.
        static const QRegularExpression variable("^[cndl][A-Z]");
        const bool hasLetter = name_.contains(variable);
        // The bool counts as 0 or 1 here, so it drops just the type letter.
        const Field* stored = storedField(name_.mid(hasLetter));
        width_ = stored && stored->kind() == Kind::Text ? stored->width() : 0;
        // The letter overrides the stored field's kind. This needs Value::Kind to number text,
        // number, date and logical from 0 in that order, as does the array in field().
        if (hasLetter)
            kind_ = Kind(QString("cndl").indexOf(name_[0]));
        else if (stored)
            kind_ = stored->kind();
        else
            kind_ = isAmount_ ? Kind::Number : name_.contains("date") ? Kind::Date : Kind::Text;
    }

    Field field() const {
        const Field fields[] = {Memo(name_), Number(name_, 12, 1), Date(name_), Logical(name_)};
        return fields[int(kind_)];
    }

    Value at(int row) const {
        // With a period of 4, rows 0 to 3 have serial 1 and rows 4 to 7 serial 2.
        const int serial = row / period_ + 1;
        switch (kind_) {
        case Kind::Number: // any other number may pick from a list of choices
            // Amounts run from 20 to 1355 in steps of 15; the name's length sets columns apart.
            // For "qty" and serial 1: (37 + 33) % 90 * 15 + 20 = 1070.
            return isAmount_ ? Decimal((serial * 37 + name_.size() * 11) % 90 * 15 + 20)
                             : Decimal(2 - serial % 2);
        case Kind::Date:
            return QDate::currentDate().addDays(serial - 1);
        case Kind::Logical:
            return serial % 2 == 1;
        case Kind::Text:
            break;
        }
        const QString text =
            isCode_ ? QString("A%1").arg(serial, 3, 10, QChar('0')) : QString("範例%1").arg(serial);
        // A text too wide for its stored field shrinks to the bare serial; width 0 means no limit.
        return width_ == 0 || textWidth(text) <= width_ ? text : QString::number(serial);
    }

private:
    // Has to stay declared before isCode_, whose initialiser reads it.
    QString name_;
    int period_;
    bool isAmount_, isCode_;
    int width_ = 0;
    Kind kind_ = Kind::Text;
};

// The key holds the row number in every set made here, so row 5 of a relation belongs to row 5 of
// the main rows.
RowSet rowsOf(const std::vector<Sample>& samples, const Integer& key) {
    Fields fields{key};
    for (const Sample& sample : samples)
        fields.push_back(sample.field());
    RowSet rows(fields);
    for (int row = 0; row < kRows; ++row) {
        Record& record = rows.append().set(key, row);
        for (const Sample& sample : samples)
            record.set(sample.field(), sample.at(row));
    }
    return rows;
}

} // namespace

report::Feed sampleFeed(const Design& design, const Scope& globals) {
    const Uses uses(design);
    Scope variables;
    // Names that set decimals become variables with the value 2, which also keeps them from
    // becoming columns.
    for (const QString& name : uses.decimals)
        variables.set(name, 2);
    variables.merge(globals);

    QStringList known = variables.names() << "_pageno"
                                          << "_recno"
                                          << "nTotpage";
    QMap<QString, std::vector<Sample>> byAlias;
    for (const auto& [names, period] : uses.periods) {
        for (const QString& name : names) {
            // Names join the known ones as they are met, so one that occurs in several periods
            // gets a single sample, from the first.
            if (!known.contains(name, Qt::CaseInsensitive))
                byAlias[name.contains('.') ? name.section('.', 0, 0).toLower() : ""].emplace_back(
                    name, period, uses);
            known << name;
        }
    }

    const Integer key("_sample");
    // Taking out the names without an alias leaves only relations in the map. If there are none,
    // the main set still has its rows, with just the key.
    report::Feed feed{.rows = rowsOf(byAlias.take(""), key), .variables = variables};
    for (const auto [alias, samples] : byAlias.asKeyValueRange())
        feed.relations.emplace_back(alias, key, rowsOf(samples, key), key);
    return feed;
}

} // namespace pdvex::designer

/*
 * Finds the script expressions in a layout, the names they read, and their syntax errors. Items
 * yield their expressions, bands collect those of their items, and namesIn picks names out by
 * pattern without running anything. Suggestions build on that list, while the check compiles the
 * expressions band by band.
 */
#include "output/designer/editing/expressions.h"

#include "output/designer/editing/band_edits.h"
#include "platform/script/evaluator.h"
#include "schema/databases.h"

#include <QRegularExpression>

namespace pdvex::designer {

QStringList expressionsOf(const Item& item) {
    QStringList all{item.when, item.decimals};
    if (item.kind != Item::Kind::Label)
        return all << item.text;
    // A doubled brace is matched first and captures nothing, so in "{{x}} {qty}" only qty is found
    // as a name.
    static const QRegularExpression braces(R"(\{\{|\{([^}]*)\})");
    for (const QRegularExpressionMatch& match : braces.globalMatch(item.text))
        all << match.captured(1);
    return all;
}

QStringList expressionsOf(const Band& band) {
    QStringList all{band.when};
    for (const Item& item : band.items)
        all << expressionsOf(item);
    return all;
}

// Quoted text is blanked first, so its words do not count as names. Math.round(qty) +
// goods.goodname gives qty and goods.goodname; name.length gives just name.
QStringList namesIn(const QStringList& expressions) {
    static const QRegularExpression literal(R"re("(\\.|[^"])*"|'(\\.|[^'])*')re");
    // Neither a function that is called, nor a member of a text or a date.
    static const QRegularExpression name(
        R"((?<![\w.])[A-Za-z_]\w*+(\.(?!(length|year|month|day)\b)[A-Za-z_]\w*+)?(?!\s*\())");
    static const QStringList ofTheLanguage{"true", "false", "null", "undefined", "typeof", "Math"};

    QStringList names;
    for (QString expression : expressions) {
        expression.replace(literal, " ");
        for (const QRegularExpressionMatch& match : name.globalMatch(expression)) {
            const QString found = match.captured();
            if (!ofTheLanguage.contains(found.section('.', 0, 0)) &&
                !names.contains(found, Qt::CaseInsensitive))
                names << found;
        }
    }
    return names;
}

QStringList suggestions(const Design& design) {
    // The detail band goes first so that its names lead the list; meeting it again below adds
    // nothing, as namesIn drops repeats.
    QStringList expressions = expressionsOf(design.layout.detail);
    for (const BandId band : design.bands())
        expressions << expressionsOf(design[band]);
    QStringList names = namesIn(expressions << "_xtitle"
                                            << "_xtoday"
                                            << "_xnowuser"
                                            << "_recno"
                                            << "_pageno"
                                            << "nTotpage");

    QSet<const Table*> related;
    // Loops over a copy because the body appends to names.
    for (const QString& name : QStringList(names)) {
        const Table* table = name.contains('.') ? db::findTable(name.section('.', 0, 0)) : nullptr;
        if (!table || related.contains(table))
            continue;
        related << table;
        for (const Field& field : table->fields())
            names << field.fullName();
    }
    names.removeDuplicates();
    return names;
}

QString quoted(const QString& text) {
    // Backslashes are doubled before quotes are escaped, or the backslashes added for the quotes
    // would be doubled too.
    return '\'' + QString(text).replace('\\', "\\\\").replace('\'', "\\'") + '\'';
}

void checkExpressions(const Design& design) {
    Evaluator evaluator;
    for (const BandId band : design.bands()) {
        QStringList expressions = expressionsOf(design[band]);
        // The header and the footer both bring the group's expression, so a fault in it is
        // reported under the header, which comes first.
        if (band.ofGroup())
            expressions << design.layout.groups[band.group].by;
        try {
            for (const QString& expression : expressions)
                evaluator.compile(expression);
        } catch (const ScriptError& fault) {
            throw Error(QString("「%1」區段的%2").arg(bandCaption(design, band), fault.message()));
        }
    }
}

} // namespace pdvex::designer

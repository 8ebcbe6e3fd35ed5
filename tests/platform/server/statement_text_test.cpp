/*
 * Searches the project's own sources for SQL, to keep statements inside the platform folder. A
 * small scanner splits a source into its string literals, and a folder walk keeps those that match
 * SQL keywords. One test pins down the scanner; the other expects no statement outside the
 * platform and one known statement inside it, so that an empty result cannot come from a search
 * that finds nothing.
 */
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace pdvex {
namespace {

/// The string literals of a C++ source, those written side by side joined, without comments.
QStringList literalsOf(const QString& source) {
    QStringList literals;
    qsizetype lastEnd = -1;
    const auto add = [&](qsizetype start, qsizetype end, const QString& text) {
        // Nothing but white space since the last literal means that the compiler would join the
        // two, so "SEL" "ECT" is seen as SELECT.
        const bool adjacent = lastEnd >= 0 && source.mid(lastEnd, start - lastEnd).trimmed().isEmpty();
        if (adjacent && !literals.isEmpty())
            literals.last() += text;
        else
            literals << text;
        lastEnd = end;
    };
    // Captures the delimiter between the quote and the parenthesis, which is needed to find the
    // matching end.
    static const QRegularExpression rawStart(R"re(R"([^(\s]*)\()re");
    // Each branch leaves i on the last character it used up, as the loop itself steps past it.
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (source.mid(i, 2) == u"//") {
            i = source.indexOf('\n', i);
            // A comment or raw string without an end stops the scan; the literals found so far are
            // still returned.
            if (i < 0)
                break;
        } else if (source.mid(i, 2) == u"/*") {
            i = source.indexOf(u"*/", i + 2);
            if (i < 0)
                break;
            ++i;
        } else if (const auto raw = c != 'R' ? QRegularExpressionMatch()
                                             : rawStart.match(source, i, QRegularExpression::NormalMatch,
                                                              QRegularExpression::AnchorAtOffsetMatchOption);
                   raw.hasMatch()) {
            // For a literal opened with delimiter x the end is )x" and nothing less, so quotes
            // inside it do not close it. This branch stands before the one for plain quotes for
            // that reason.
            const QString close = ')' + raw.captured(1) + '"';
            const qsizetype end = source.indexOf(close, raw.capturedEnd());
            if (end < 0)
                break;
            add(i, end + close.size(), source.mid(raw.capturedEnd(), end - raw.capturedEnd()));
            i = end + close.size() - 1;
        } else if (c == '"' || c == '\'') {
            // Character literals take the same path, so that '"' does not open a string; they are
            // just not added.
            QString text;
            qsizetype j = i + 1;
            for (; j < source.size() && source[j] != c; ++j) {
                // Drops the backslash and takes the next character as it stands, so \" gives a
                // quote that does not end the literal.
                if (source[j] == '\\')
                    ++j;
                if (j < source.size())
                    text += source[j];
            }
            if (c == '"')
                add(i, j + 1, text);
            i = j;
        } else if ((c.isLetterOrNumber() || c == '_') && i + 1 < source.size() && source[i + 1] == '\'') {
            // A digit separator, as in 10'000.
            ++i;
        }
    }
    return literals;
}

/// The literals of the sources under `folder` that hold a statement, as "file: text".
QStringList statementsUnder(const QString& folder, const QStringList& leftOut) {
    // Matches whole words in capitals only; the same words in lower case do not count as a
    // statement.
    static const QRegularExpression statement(
        R"(\b(SELECT|INSERT\s+INTO|UPDATE|DELETE\s+FROM|CREATE\s+TABLE)\b)");
    QStringList found;
    QDirIterator files(folder, {"*.cpp", "*.h", "*.c"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString name = QDir(folder).relativeFilePath(path);
        // Entries are beginnings of paths relative to the folder, so "platform/" leaves out that
        // whole subtree.
        if (std::ranges::any_of(leftOut, [&](const QString& start) { return name.startsWith(start); }))
            continue;
        QFile file(path);
        // Fails the test rather than passing over a file whose statements would go unseen.
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(("cannot read " + path).toStdString());
        for (const QString& literal : literalsOf(QString::fromUtf8(file.readAll()))) {
            if (statement.match(literal).hasMatch())
                found << name + ": " + literal;
        }
    }
    return found;
}

TEST(StatementText, TheLiteralsOfASourceAreFoundWithoutItsComments) {
    EXPECT_THAT(literalsOf(R"src(
        // "SELECT in a comment"
        /* "and in" another */ auto a = QString("SEL" "ECT %1").arg('"');
        int n = 10'000; auto b = R"x(raw "text")x"; auto c = u"a\"b";)src"),
                testing::ElementsAre("SELECT %1", "raw \"text\"", "a\"b"));
}

TEST(StatementText, OnlyThePlatformWritesStatements) {
    // The store's writer and drivers, and the server's statement writer with its dialects.
    EXPECT_EQ(statementsUnder(SOURCES "/src", {"platform/"}).join('\n').toStdString(), "");
    EXPECT_TRUE(statementsUnder(SOURCES "/src/platform/server", {})
                    .contains("server_tables.cpp: INSERT INTO %1 (%2) VALUES (%3)"))
        << "the statements that the platform writes are found";
}

} // namespace
} // namespace pdvex

/*
 * Cuts the named fenced block out of a docs page and returns its body as UTF-8, or fails the
 * running test and returns empty bytes.
 */
#include "support/doc_examples.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace pdvex::test {

QByteArray docExample(const QString& name, const QString& page) {
    QFile file(DOCS "/" + page);
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    // The lazy body ends at the first closing fence, not the page's last.
    const QRegularExpression fenced("```\\w+ " + QRegularExpression::escape(name) + "\n(.*?)```",
                                    QRegularExpression::DotMatchesEverythingOption);
    const auto example = fenced.match(QString::fromUtf8(file.readAll()));
    EXPECT_TRUE(example.hasMatch()) << page.toStdString() << " has no example " << name.toStdString();
    return example.captured(1).toUtf8();
}

} // namespace pdvex::test

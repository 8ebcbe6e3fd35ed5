#include "core/operation_log.h"
#include "output/print/print_dialog.h"
#include "platform/desktop/files.h"
#include "platform/desktop/paths.h"
#include "schema/picking.h"
#include "schema/resources.h"
#include "support/print_story.h"

namespace pdvex::test {
namespace {

using db::mop;
using db::workline;
using testing::HasSubstr;

class PrintDialogs : public Story {
protected:
    void givenLines(const QStringList& codes) {
        for (const QString& code : codes)
            given({{workline.line_no, code},
                   {workline.linename, "組立線" + code},
                   {workline.manwork, 1200},
                   {workline.avgmark, 1}});
    }
    void open(const QString& dialog = "pworkline", const Rights& rights = {}) {
        perform([=, this] { bench().open(dialog, rights); });
    }
    QString path(const QString& name) const { return session().paths().resolve(name); }
};

TEST_F(PrintDialogs, PrintsTheLinesOfARangeThatOpensWithEveryCode) {
    givenLines({"B", "C", "A"});
    setmark(250, "1");
    open();
    EXPECT_EQ(text("bline_no") + text("eline_no"), "AC");
    screenshot("pworkline");
    Printout printed = printOut(*this, bench(), "rpworkline");
    EXPECT_THAT(printed.details, ElementsAre(testing::Truly([](const QString& row) {
                                                 return row.startsWith("A|組立線A|1,200.0|");
                                             }),
                                             testing::_, testing::_));
    EXPECT_THAT(printed.text(), HasSubstr("共 3 筆"));

    fill("bline_no", "Z");
    click("prtbtn");
    answer("此資料不在檔內");
    fill("bline_no", "B");
    rightClick("eline_no");
    EXPECT_EQ(printOut(*this, bench()).details.size(), 1);

    fill("bline_no", "C");
    EXPECT_THAT(printOut(*this, bench()).pages, IsEmpty());
    answer("無此資料");
}

} // namespace
} // namespace pdvex::test

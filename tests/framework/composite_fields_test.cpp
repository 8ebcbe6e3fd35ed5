/*
 * Puts grouped entry fields on a record form and an output bar on a plain form, then works them as
 * a user would. The fixture registers both hosts as screens; a test opens one by name, clicks,
 * types and answers boxes, and compares what is shown with what is stored. The host's state
 * decides which controls act: while browsing, the buttons that change the record are off.
 */
#include "framework/composite_fields.h"
#include "framework/messages.h"
#include "framework/record_form.h"
#include "output/print/output_choice.h"
#include "schema/orders.h"
#include "support/story.h"

#include <QSlider>

namespace pdvex::test {
namespace {

using namespace db;

/// An order in the seven groups, and nothing else.
class CompositeHost : public RecordForm {
public:
    explicit CompositeHost(const Opening& opening)
        : RecordForm(opening, "composites", "組合欄位", manucmd_v) {
        // Makes the action for one button. The inner function keeps its own copy of days, since it
        // runs long after this call has ended.
        const auto shift = [this](int days) {
            return [this, days] {
                // An empty date is passed over and stays empty. The others move together, so the
                // distances between them are kept.
                for (const Field& date : dates())
                    if (!record()[Date(date.name())].isNull())
                        record().set(date, record()[Date(date.name())].addDays(days));
            };
        };
        // Handed over as a function and not as a value, so the buttons can follow the form from
        // browsing into editing.
        const auto entering = [this] { return isEntering(); };
        const std::array<Command, 4> buttons{Command{.name = "Scmdbtn1",
                                                     .caption = "前一週",
                                                     .icon = "chevron_left",
                                                     .action = shift(-7),
                                                     .enabled = entering},
                                             Command{.name = "Scmdbtn2",
                                                     .caption = "後一週",
                                                     .icon = "chevron_right",
                                                     .action = shift(7),
                                                     .enabled = entering},
                                             Command{.name = "Scmdbtn3",
                                                     .caption = "前一日",
                                                     .icon = "remove",
                                                     .action = shift(-1),
                                                     .enabled = entering},
                                             Command{.name = "Scmdbtn4",
                                                     .caption = "後一日",
                                                     .icon = "add",
                                                     .action = shift(1),
                                                     .enabled = entering}};
        // The same seven fields as in dates(). The two lists must agree: a field missing there
        // would be shown but not moved, and one missing here would be moved unseen.
        std::array<Entry, 7> week{field(manucmd.datadate), field(manucmd.pbegdate), field(manucmd.penddate),
                                  field(manucmd.fbegdate), field(manucmd.fenddate), field(manucmd.pshipdate),
                                  field(manucmd.checkday)};
        setContent(
            Column{field(manucmd.tradeno, "製令單號").main(),
                   dbgetkey(field(manucmd.salcno), field(manucmd.checkman, "覆核人員")),
                   db3getkey(field(manucmd.mtradeno), field(manucmd.stno), field(manucmd.ctmno)),
                   dbfgetkey(key(manucmd.goodno, "", "seekgood"), key(manucmd.line_no, "", "seekline")),
                   dbwgetkey(buttons, week, "日程"), getslider(manucmd.pshipqty, 0, 1000),
                   getphoto(manucmd.psnote)},
            {});
    }

private:
    static std::vector<Field> dates() {
        return {manucmd.datadate, manucmd.pbegdate,  manucmd.penddate, manucmd.fbegdate,
                manucmd.fenddate, manucmd.pshipdate, manucmd.checkday};
    }
};

/// A report dialog with only its output bar.
class OutputHost : public Form {
public:
    explicit OutputHost(const Opening& opening) : Form(opening, "outputs", "報表輸出") {
        setState(FormState::Editing);
        // The box repeats the number that the bar hands over, which is how the test reads the
        // choice.
        setBody(pchoice_p([](int device) { msgbox(QString("S輸出方式 %1").arg(device)); }));
    }
};

class CompositeFields : public Story {
protected:
    CompositeFields() {
        screens.addScreen<CompositeHost>("composites");
        screens.addScreen<OutputHost>("outputs");
    }
    void open(const QString& name) {
        perform([=, this] { bench().open(name); });
    }
    void slideTo(int position) {
        // The cast is unchecked, so the widget of this name has to be a QSlider.
        auto& slider = static_cast<QSlider&>(find("pshipqty_slider"));
        // setValue moves a slider even when it is disabled, so a test can also try this while
        // browsing.
        perform([&] { slider.setValue(position); });
    }
    QString bitmap(QColor colour) const {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = site.path("jpg/red.bmp");
        // QImage does not create folders when saving, so without this the picture would not be
        // written.
        QDir().mkpath(site.path("jpg"));
        // BMP keeps colours exactly, which lets the test compare a pixel after the photo has been
        // stored and read back.
        picture.save(path, "BMP");
        return path;
    }
    void chooseFile(const QString& path) { answerFile("選擇", path); }
};

TEST_F(CompositeFields, SitOnAHostScreenAndFollowItsState) {
    // Only one of the seven dates is filled, so the shift below also meets empty ones.
    given({{manucmd.tradeno, "C001"}, {manucmd.pshipqty, 120}, {manucmd.datadate, QDate(2024, 1, 5)}});
    open("composites");
    EXPECT_EQ(text("pshipqty"), "120.000");
    for (const char* group :
         {"dbgetkey1", "db3getkey1", "dbfgetkey1", "dbwgetkey1", "getslider1", "getphoto1"})
        EXPECT_TRUE(isShown(group)) << group;
    EXPECT_FALSE(isShown("penddate"));
    EXPECT_FALSE(isEnabled("Scmdbtn1"));
    EXPECT_FALSE(isEnabled("addphoto"));
    EXPECT_TRUE(isEnabled("zoomphoto"));

    // The slider moves, but outside editing the record must not follow it.
    slideTo(400);
    EXPECT_EQ(text("pshipqty"), "120.000") << "browsing";
    click("editbtn");
    slideTo(650);
    EXPECT_EQ(text("pshipqty"), "650.000");
    // A second move, by a single step, must reach the record as well.
    slideTo(651);
    EXPECT_EQ(text("pshipqty"), "651.000");
    fill("salcno", "S-77");
    // The line end enters the number, which starts the look-up. The field is emptied afterwards so
    // that the unknown number is not saved with the record.
    fill("goodno", "NOPE\n");
    answer("此資料不在檔內");
    fill("goodno", "");
    click("Scmdbtn2");
    // One week on from 5 January is the 12th; 2024 shows as 113.
    EXPECT_EQ(text("datadate"), "113.01.12");

    click("addphoto");
    chooseFile(bitmap(Qt::red));
    screenshot("composites");
    click("addphoto");
    // An empty path stands for a dialog closed without a choice. The red picture taken before must
    // stay, which the stored photo confirms below.
    chooseFile("");
    click("存檔");
    answer("存檔完畢!是否繼續", "No");
    EXPECT_THAT(stored({manucmd.salcno, manucmd.pshipqty, manucmd.datadate}),
                ElementsAre("S-77|651|113.01.12"));
    // psnote leads to the photo, so size and colour are checked on the picture that was kept and
    // not on the file chosen.
    const QImage kept = photoOf(stored({manucmd.psnote}).value(0));
    EXPECT_EQ(kept.size(), QSize(40, 30));
    EXPECT_EQ(kept.pixelColor(5, 5), QColor(Qt::red));

    click("zoomphoto");
    EXPECT_EQ(front().objectName(), "photowindow");
    press(Qt::Key_Escape);
}

TEST_F(CompositeFields, TheOutputBarHandsOnItsChoiceAndEndsTheForm) {
    open("outputs");
    screenshot("output_bar");
    click("確 定");
    // The bar starts on 2. Choosing 檔  案 changes it to 3, and the form stays open after each 確 定,
    // so the bar can be used again.
    answer("輸出方式 2");
    click("檔  案");
    click("確 定");
    answer("輸出方式 3");
    click("設 定");
    // The printer setup opens in front of the form; Escape closes only that, and 結 束 then ends the
    // form itself.
    EXPECT_EQ(front().objectName(), "printerSetup");
    press(Qt::Key_Escape);
    click("結 束");
    EXPECT_FALSE(bench().opened("outputs"));
}

} // namespace
} // namespace pdvex::test

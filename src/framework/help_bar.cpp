/*
 * Supplies the calculator, help and calendar buttons, a date field with its own calendar button,
 * and the help window. The bar and the date field are only described here: their widgets come into
 * being when a form builds the items, and their actions run later still, so the closures copy the
 * topic and the field but refer to the form. The help window, by contrast, is built and run to its
 * end within one call.
 */
#include "framework/help_bar.h"

#include "core/language.h"
#include "framework/calendar.h"
#include "framework/form.h"
#include "platform/desktop/desktop.h"
#include "schema/help.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

namespace pdvex {

Item helpBar(Form& form, const QString& topic) {
    const auto calculate = [&form] {
        // A failed start leaves as an Error, for whoever runs the action to deal with.
        if (!form.session().desktop().startCalculator())
            throw Error(bilingual("無法啟動計算機", "The calculator cannot be started"));
    };
    return bar("fhelp1",
               {{.name = "cacul",
                 .caption = "計算",
                 .accessKey = 'X',
                 .icon = "calculate",
                 .tip = "計算機",
                 .action = calculate,
                 .checksEntry = false},
                {.name = "kvhelp",
                 .caption = "說明",
                 .accessKey = 'Z',
                 .icon = "help_outline",
                 .tip = "操作說明",
                 .action = [&form, topic] { showHelp(form.bench(), topic); },
                 .enabled = [topic] { return !topic.isEmpty(); },
                 .checksEntry = false},
                {.name = "cale",
                 .caption = "日曆",
                 .accessKey = 'Y',
                 .icon = "calendar_month",
                 .tip = "萬年曆",
                 .action = [&form] { showCalendar(form); },
                 .checksEntry = false}},
               Button::Look::Compact);
}

void showCalendar(Form& form) {
    runCalendar(form, form.session().today());
}

Item withCalendar(const Entry& date) {
    const auto build = [date](Form& form) {
        // The field is copied because the action runs long after the builder has returned.
        const auto choose = [&form, field = date.field] {
            Record& record = form.recordWith(field);
            // An empty field opens the calendar at today, a filled one at its own date.
            const QDate start =
                record.value(field).isEmpty() ? form.session().today() : record.value(field).date();
            // Without a chosen day the record is not touched.
            if (const std::optional<QDate> day = runCalendar(form, start))
                record.set(field, *day);
        };
        // The Beside is a temporary: only its widgets stay. It hands up the label of the date, so
        // the pair lines up like a plain field.
        return Beside{date, Command{.name = date.name + "btn",
                                    .icon = "calendar_month",
                                    .tip = bilingual("萬年曆", "Calendar"),
                                    .action = choose,
                                    .enabled = [&form] { return form.isEntering(); },
                                    .takesFocus = false}}
            .build(form);
    };
    // The builder hides the date from view, so it is passed as a part too; otherwise entries()
    // would miss the field.
    return Item(build, {date});
}

void showHelp(Workbench& bench, const QString& topic) {
    using db::helpkv;
    // Read once, and declared before the window so that it outlives the handler below. Row n of
    // the list is topics[n].
    const RowSet topics = bench.session().store().select(from(helpkv.helpkvn));

    QDialog window(bench.window());
    window.setObjectName("help");
    window.setWindowTitle(bilingual("系統使用說明", "Help"));
    window.resize(820, 520);
    auto* titles = new QListWidget;
    titles->setObjectName("topic");
    auto* text = new QPlainTextEdit;
    text->setObjectName("details");
    text->setReadOnly(true);
    text->setPlaceholderText(topics.empty() ? bilingual("尚未建立任何操作說明", "There are no help texts yet")
                                            : QString());
    // Connected before a row is selected, so that the first selection already fills in the text.
    QObject::connect(titles, &QListWidget::currentRowChanged, text,
                     [&](int row) { text->setPlainText(row < 0 ? QString() : topics[row][helpkv.details]); });

    for (const Record& row : topics)
        titles->addItem(row[helpkv.topic]);
    // The first row that fits either way wins: for "12", a row numbered 12 comes before a later
    // one titled "12 ...".
    const auto asked = std::ranges::find_if(topics, [&](const Record& row) {
        return row[helpkv.topic].startsWith(topic, Qt::CaseInsensitive) || row[helpkv.helpno] == topic;
    });
    // A topic that is not found falls back to the first row. With no rows nothing gets selected,
    // and the placeholder shows.
    titles->setCurrentRow(asked == topics.end() ? 0 : int(asked - topics.begin()));

    auto* split = new QSplitter;
    split->addWidget(titles);
    split->addWidget(text);
    split->setSizes({240, 580});
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(split, 1);
    layout->addWidget(buttons);
    window.exec();
}

} // namespace pdvex

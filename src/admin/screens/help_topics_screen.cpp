#include "admin/screens/screens.h"
#include "core/maker.h"
#include "framework/query_dialog.h"
#include "framework/record_form.h"
#include "output/print/print_dialog.h"
#include "schema/help.h"

namespace pdvex {
namespace {

using namespace db;

Entries numberAndTopic(const QString& topicHeading) {
    return {shown(helpkv.helpno, "編  號"), shown(helpkv.topic, topicHeading).width(40)};
}

class HelpTopicsScreen : public RecordForm {
public:
    explicit HelpTopicsScreen(const Opening& opening)
        : RecordForm(opening, "helpkv", "操作說明建立管理系統", helpkv.helpkvn) {
        setOpensModal(true);
        setContent(
            Column{
                Row{key(helpkv.helpno, "編     號", "seekhelp").main(), field(helpkv.context, "索引序號")},
                field(helpkv.topic, "說明主題"),
                field(helpkv.details, "內    容").rows(14),
            },
            {.search = [this] { return search(); }, .print = "phelpkv"});
    }

private:
    std::optional<QString> search() {
        return ask(bench(),
                   CodeQuery{.name = "helpsfmt",
                             .caption = kMakerName + "操作說明查詢視窗",
                             .criteria = {key(helpkv.helpno, "編    號", "seekhelp"),
                                          field(helpkv.topic, "說明主題")},
                             .results = {"lookhelp", "操作說明資料瀏覽視窗", numberAndTopic("說明主題")}});
    }
};

class HelpTopicsPrint : public PrintDialog {
public:
    explicit HelpTopicsPrint(const Opening& opening)
        : PrintDialog(opening, "phelpkv", kMakerName + "系統操作說明列印") {
        setOpensModal(true);
        setContent(numbers_);
    }

private:
    std::optional<PrintJob> job() override {
        return PrintJob{.layout = "rphelpkv",
                        .feed = {.rows = store().select(
                                     from(helpkv.helpkvn).where(numbers_.in(*this).of(helpkv.helpno)))},
                        .whenEmpty = kNothingFound};
    }

    /// Each topic is a report of its own, with its own page numbers.
    std::vector<PrintJob> runsOf(PrintJob whole) override {
        if (whole.feed.rows.empty())
            return {whole};
        const RowSet topics = std::exchange(whole.feed.rows, RowSet());
        std::vector<PrintJob> runs;
        for (const Record& topic : topics)
            runs.emplace_back(whole).feed.rows = RowSet(topic.sharedShape(), {topic});
        return runs;
    }

    const CodeRange numbers_{helpkv.helpno, "文件編號 從", "seekhelp"};
};

} // namespace

void registerHelpTopics(Registry& registry) {
    registry.addScreen<HelpTopicsScreen>("helpkv");
    registry.addScreen<HelpTopicsPrint>("phelpkv");
    addPicker(registry, "seekhelp", "操作說明查詢視窗", helpkv_sv,
              [](const Settings&) { return numberAndTopic("說  明  主  題"); });
}

} // namespace pdvex

#include "framework/code_list.h"

#include "platform/store/store.h"

namespace pdvex {

Entry codeList(Store& store, const Field& of, const QString& caption, const Field& code,
               const std::optional<Field>& beside) {
    const auto read = [&store, code, beside] {
        std::vector<Option> options(1); // a blank, to take a choice back
        for (const Record& row : store.select(from(*code.table()).orderBy({code}))) {
            const QString more = beside ? ' ' + row.value(*beside).toString() : QString();
            options.push_back({row.value(code).text() + more, row.value(code)});
        }
        return options;
    };
    // A grid asks for the list at every cell that it paints, so it is read again only on entering.
    const auto options = std::make_shared<std::vector<Option>>(read());
    return field(of, caption).dropDown([options] { return *options; }).onEnter([options, read](Record&) {
        *options = read();
    });
}

} // namespace pdvex

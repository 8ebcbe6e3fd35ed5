#include "production/rules/inspection_returns.h"

#include "schema/counters.h"
#include "schema/inspection_returns.h"

#include <set>

namespace pdvex {

using namespace db;

const Numbering kInspectionReturnNumbering{.places = Settings::kInspectionReturnNumberingAt,
                                           .counter = &mseqno.chkseqno,
                                           .period = &oseqno.seqno,
                                           .fixedHead = 'H'};

Lines& addInspectionReturnLines(Draft& draft) {
    // A line is kept once it names a receipt or goods.
    Lines& lines = draft.addLines(chkinpi_v, {.isEmpty = [](const Record& line) {
                                      return line[chkinpi.inpno].isEmpty() && line[chkinpi.goodno].isEmpty();
                                  }});
    // Lines that two workstations add at once get item numbers of their own in the save.
    draft.workOutAtSave({}, [&lines] { makeItemNumbersUnique(lines); });
    return lines;
}

void makeItemNumbersUnique(Lines& lines) {
    Decimal highest;
    for (const Record& line : lines)
        highest = std::max(highest, line[chkinpi.itemno]);
    std::set<Decimal> taken{0};
    for (Record& line : lines) {
        if (!taken.insert(line[chkinpi.itemno]).second)
            line.set(chkinpi.itemno, highest += 1);
    }
}

} // namespace pdvex

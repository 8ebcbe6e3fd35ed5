/*
 * Describes as data how each kind of line moves lot stock, so that the reading code needs no
 * branch for a particular table. An entry says where quantity, room, date and number are found,
 * which way the goods go, and what the line takes from its header. Entries with `own` set are
 * queried in the store, while the others are read from the linked inventory tables.
 */
#include "lots_labels/rules/movement_sources.h"

#include "schema/material_issues.h"
#include "schema/subcontractor_receipts.h"

namespace pdvex {

// The list is built at the first call and then shared. Names that an entry leaves out fall back to
// the defaults in MovementSource. tritem stands twice because a transfer touches two rooms: moving
// 5 takes 5 from `stno` and adds 5 to `istno`. An entry with `own` is read without a header and
// its lines are summed before the sign is applied, so it needs a fixed In or Out and its own room
// and date.
const std::vector<MovementSource>& movementSources() {
    using enum MovementSource::Sign;
    using enum MovementSource::Party;
    using enum MovementSource::KeptOut;
    using enum MovementSource::Use;
    // clang-format off
    static const std::vector<MovementSource> sources{
        {.table = "opitem", .sign = Out, .kind = "銷貨", .party = Customer,
         .header = {.table = "outp", .neededFor = All, .givesRoom = true, .givesInvoice = true, .keptOut = Dropped}},
        {.table = "opitembl", .sign = ByType, .kind = "銷貨配件入庫", .kindOut = "銷貨配件領料", .party = Customer,
         .header = {.table = "outp", .neededFor = All, .givesInvoice = true, .keptOut = Dropped}},
        {.table = "ipitem", .sign = In, .kind = "進貨", .party = Supplier,
         .header = {.table = "inp", .givesRoom = true, .keptOut = DroppedIfSetSo}},
        {.table = "tritem", .sign = Out, .kind = "調出"},
        {.table = "tritem", .sign = In, .kind = "調入", .room = "istno"},
        {.table = "britem", .sign = Out, .kind = "借貨", .party = Customer,
         .header = {.table = "borrow", .givesRoom = true}},
        {.table = "retitem", .sign = In, .kind = "還貨", .quantity = "returqty", .date = "pretdate", .party = Customer,
         .header = {.table = "retbor", .givesRoom = true}},
        {.table = "ibitem", .sign = Out, .kind = "進退", .party = Supplier,
         .header = {.table = "inpback", .givesRoom = true}},
        {.table = "obitem", .sign = In, .kind = "銷退", .party = Customer,
         .header = {.table = "outback", .givesRoom = true}},
        {.table = "sgitem", .sign = In, .kind = "盤點"},
        {.table = "smpitemp", .sign = Out, .kind = "領料", .number = "smopno",
         .header = {.table = "smop", .link = "smopno", .neededFor = Ledger, .givesDateFor = Ledger}},
        {.table = "chitem", .sign = ByMark, .kind = "換入", .kindOut = "換出", .date = "chadate"},
        {.table = "insitem", .sign = In, .kind = "入庫", .date = "datadate", .number = "itradeno",
         .header = {.table = "instock", .link = "itradeno", .neededFor = Period, .givesDateFor = Period}},
        {.table = "cabitem", .sign = Out, .kind = "寄售上櫃", .date = "datadate", .number = "cabino",
         .party = CustomerInBrief,
         .header = {.table = "cabinet", .link = "cabino", .neededFor = Stock, .givesRoom = true}},
        {.table = "upitem", .sign = In, .kind = "寄售退回", .party = CustomerInBrief},
        {.table = "cabitembl", .sign = ByType, .kind = "寄售配件入庫", .kindOut = "寄售配件領料", .date = "datadate",
         .number = "cabino", .party = Customer},

        {.table = "outmopi", .own = &db::outmopi, .sign = Out, .kind = "託工領料", .quantity = "mopqty",
         .date = "datadate", .party = Supplier},
        {.table = "outinpp", .own = &db::outinpp, .sign = In, .kind = "託工進貨", .quantity = "inpqty",
         .date = "datadate", .party = Supplier},
    };
    // clang-format on
    return sources;
}

} // namespace pdvex

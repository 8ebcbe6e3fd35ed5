/*
 * Lists the screens and print dialogs that can be adjusted, together with their layouts and the
 * programs that go with them. Small helpers build the common shapes of an entry, and the irregular
 * ones are written out. The list is made once, on the first call, and registerAdjustmentWindows
 * turns each entry into a window.
 */
#include "output/adjust/adjustments.h"

namespace pdvex {
namespace {

constexpr char kContinuous[] = "1排(10.10*3.8)cm, 版面配置(10.10*3.8)cm";
constexpr char kSheets[] = "2排(10*3.8cm,前留1.8cm), 版面配置(A4)";

// Adds the folder and the ending, so rpctm becomes rpt\rpctm.frx. The folder matters to the
// adjustment window, which resolves a file with a backslash directly and searches for a bare name.
LayoutChoice frx(const QString& name, const QString& caption = {}, const QString& paper = {}) {
    return {"rpt\\" + name + ".frx", caption, paper};
}

LayoutChoice lbx(const QString& name, const QString& caption, const QString& paper) {
    return {"rpt\\" + name + ".lbx", caption, paper};
}

// Has no layouts; the other members keep their defaults.
Adjustment screen(const QString& form) {
    return {form};
}

/// A print dialog whose one layout is called after it.
Adjustment report(const QString& form) {
    // For pdinp the layout is rpt\rpdinp.frx. A dialog whose layout is called otherwise, such as
    // poutwork with rpoutw, needs its entry written out.
    return {form, {frx('r' + form)}};
}

Adjustment labels(const QString& form, const QString& continuous, const QString& sheets,
                  const std::vector<LayoutChoice>& more = {}) {
    // The continuous and the A4 labels come first, and further layouts follow in the order given,
    // which is also the order of the radio list.
    std::vector layouts{lbx(continuous, "連續標籤紙", kContinuous), lbx(sheets, "A4 標籤紙", kSheets)};
    layouts.insert(layouts.end(), more.begin(), more.end());
    return {.form = form, .layouts = layouts, .exportProgram = false};
}

} // namespace

const std::vector<Adjustment>& adjustments() {
    // The layouts of pctm and psup carry the names that the print dialogs work out from the chosen
    // number, so rpctm2 here is the third choice there. Two captions may share a file, as with
    // rpbom_m, and editing it under one then changes the other too.
    static const std::vector<Adjustment> all{
        {.form = "pusermark", .layouts = {frx("rpumark")}, .startProgram = false},

        // Customers and suppliers
        screen("ctm"),
        {"pctm", {frx("rpctm", "一般"), frx("rpctm1", "地址"), frx("rpctm2", "區域別")}},
        screen("sup"),
        {"psup", {frx("rpsup", "一般"), frx("rpsup1", "地址")}},

        // Products
        {"pgoods",
         {frx("rpgoods", "一般表格"), frx("rpgood1", "規格表"), frx("rpgood2", "包裝表"),
          frx("rpgood3", "圖片表"), frx("rpgood4", "單價表"), frx("rpgood5", "成本表"),
          frx("rpgood6", "圖片表(含成本)")}},
        screen("workline"),
        report("pworkline"),
        {.form = "bom", .importProgram = "prg\\udf_bomimport.prg"},
        {"pbom", {frx("rpbom", "單階"), frx("rpbom_m", "多階"), frx("rpbom_m", "尾階")}},

        // Production
        screen("manucmd"),
        report("pmanucmd"),
        report("pmop"),
        screen("finp"),
        report("pfinp"),
        screen("chkinp"),
        report("pchkinp"),
        report("pmplan"),
        report("ppdgood"),
        report("plplan"),
        report("pdsalc"),
        report("pgpqty"),
        report("pdmopd"),
        report("pdlined"),
        report("pduninp"),
        report("pdmanug"),
        report("pdinps"),
        report("pdtotinp"),
        report("pgqty"),
        report("pdgqty"),

        // Outsourcing
        screen("supprice"),
        report("psupprice"),
        screen("outwork"),
        {"poutwork", {frx("rpoutw")}},
        screen("outmop"),
        report("poutmop"),
        screen("outinp"),
        report("poutinp"),
        screen("outsub"),
        report("poutsub"),

        // Payables
        screen("cashout"),
        report("posupde"),
        report("pototde"),
        report("pdomop"),
        report("pdpinp"),
        report("pdinp"),
        report("pdsgio"),
        report("pstotinp"),
        report("pgtotinp"),
        {"pdayco", {frx("rpdayso")}},
        report("pdsa"),
        report("pcasework"),
        report("pcstot"),

        // Labels and lots
        labels("plabels", "lplabelu", "lplabels"),
        labels("plabelc", "lplabelt", "lplabelc",
               {lbx("lplabelm", "自定標籤  ", "1排(11*7.7)cm, 版面配置(11*7.7)cm"),
                lbx("lplabelm1", "制式標籤", "1排(11*7.4)cm, 版面配置(11*7.4)cm"),
                frx("rppost2", "大宗郵件", "A4")}),
        labels("plabelg", "lplabelg", "lplabelo"),
        {"plgqty",
         {frx("rplgqty", "依貨品代號"), frx("rplgqty2", "依批號"), frx("rplgqty2", "依庫別+貨品代號")}},
        report("plgio"),

        // Help
        screen("helpkv"),
        {"phelpkv", {LayoutChoice{"rphelpkv.frx"}}},
    };
    // Handed out by reference, and the registered windows go on pointing to single entries. The
    // list must therefore stay static and unchanged.
    return all;
}

} // namespace pdvex

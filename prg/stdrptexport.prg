// 匯出格式檔範本:把列印視窗選出的資料(rows)逐欄寫成一份試算表清單。
// 通常只要修改下面四項;其餘寫法請見 docs/customising.md。

const title = "資 料 匯 出";  // 清單的標題
const shown = [];             // 要匯出的欄位及順序,例如 ["goodno", "quantity"];不填就是全部
const summed = [];            // 要加總的欄位,例如 ["quantity"]
const captions = {            // 欄位的標題(不可含逗號);沒有列出的欄位以欄位名稱為標題
    tradeno: "單號", datadate: "日期", goodno: "貨品代號", goodname: "貨品名稱", unit: "單位",
    quantity: "數量", ctmno: "客戶代號", ctmname: "客戶名稱", supno: "廠商代號", supname: "廠商名稱",
    stno: "庫別", rem: "備註",
};

const fields = rows.fields();
const columns = shown.length == 0 ? fields : shown.map(name => {
    const field = fields.find(candidate => candidate.name == name);
    if (!field)
        throw new Error("沒有欄位 " + name);
    return field;
});

columns.forEach((field, index) => {
    const kind = summed.includes(field.name) ? "S" : "C";
    const width = field.type == "M" ? 40 : Math.min(Math.max(field.width + 2, index == 0 ? 16 : 12), 40);
    this["cFldtype" + (index + 1)] = [
        kind, Math.min(field.decimals, 9), String(width).padStart(4, "0"), "21", "11", "01",
        captions[field.name] || field.name, field.name,
    ].join(",");
});

cfunction = title;
nfieldn = columns.length;
nmidcol = Math.min(Math.ceil(nfieldn / 2), 4);
nheadline = 0;
ncontentline = 1;
nlinetype = 3;
cEndprg = "*";
eprint();

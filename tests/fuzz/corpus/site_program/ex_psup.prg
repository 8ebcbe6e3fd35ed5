// 廠商基本資料的匯出格式檔:把選出的廠商連同所有欄位寫成 CSV 檔,再以試算表開啟。

const file = tempfile("F") + ".csv";
writeCsv(file, rows);
excelopen(file, 1);

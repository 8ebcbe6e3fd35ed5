// 客戶基本資料的匯出格式檔;寫法請見 docs/customising.md。

cfunction = "客 戶 基 本 資 料";
nmidcol = 5;
nheadline = 1;
cHead1 = "客戶代號:從" + cBctmno + "至" + trim(cEctmno);
ncontentline = 1;
nlinetype = 0;

nfieldn = 8;
cFldtype1 = "C,0,0012,20,00,01, 客戶代號  ,ctmno";
cFldtype2 = "C,0,0012,20,00,01, 客戶名稱 ,ctmname";
cFldtype3 = "C,0,0012,20,00,01, 電        話  ,tel1";
cFldtype4 = "C,0,0012,20,00,01, 傳         真  ,tel2";
cFldtype5 = "C,0,0012,20,00,01, 統一編號  ,idno";
cFldtype6 = "C,0,0012,20,00,01, 聯  絡  人  ,attention";
cFldtype7 = "C,0,0035,20,00,01, 地         址  ,addressc";
cFldtype8 = "C,0,0004,20,00,01, *  ,outside == 2 ? 'N' : ' '";

cSubmark = "0";
cSubtotprg = "*";
cEndprg = "*";
eprint();

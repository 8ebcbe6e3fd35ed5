#include "sample/master_data.h"

#include "core/numbering.h"
#include "platform/store/store.h"
#include "schema/bills.h"
#include "schema/bulletin.h"
#include "schema/cheques.h"
#include "schema/general.h"
#include "schema/goods.h"
#include "schema/master_counters.h"
#include "schema/parties.h"
#include "schema/phrases.h"
#include "schema/process_prices.h"
#include "schema/resources.h"
#include "schema/stock.h"

namespace pdvex::sample {
namespace {

using namespace db;

QStringList words(const char* text) {
    return QString(text).split(' ');
}

QString numbered(const QString& prefix, int number, int digits) {
    return prefix + QString::number(number).rightJustified(digits, u'0');
}

class Writer {
public:
    Writer(Store& store, QDate since, Dice& dice) : store_(store), since_(since), dice_(dice) {}

    /// From "code name code name ..."; gives the codes.
    QStringList addNames(const Field& code, const Field& name, const char* pairs, Record row) {
        QStringList codes;
        const QStringList all = words(pairs);
        for (int i = 0; i < all.size(); i += 2) {
            codes << all[i];
            store_.insert(row.set(code, all[i]).set(name, all[i + 1]));
        }
        return codes;
    }
    QStringList addNames(const Field& code, const Field& name, const char* pairs) {
        return addNames(code, name, pairs, Record(*code.table()));
    }

    /// Customers and suppliers name their common fields alike.
    QStringList addParties(const Text& code, const Text& name, const QString& prefix, int count,
                           const char* trades) {
        static const QStringList heads = words("永 宏 大 長 聯 泰 興 東 信 昌 金 瑞 順 立 正 華 祥 光 合 達");
        static const QStringList tails = words("昇 鑫 豐 盛 利 隆 益 發 成 翔 揚 茂 峰 源 勝");
        static const QStringList streets =
            words("台北市內湖區瑞光路 新北市新莊區中正路 桃園市龜山區萬壽路 台中市西屯區工業路 "
                  "彰化縣和美鎮彰新路 台南市永康區中山路 高雄市岡山區本工路");
        QStringList codes;
        for (int i = 1; i <= count; ++i) {
            const QString shortName = dice_.oneOf(heads) + dice_.oneOf(tails);
            const QString address = dice_.oneOf(streets) + QString("%1號").arg(dice_.between(1, 480));
            codes << numbered(prefix, i, 5);
            Record party(*code.table());
            party.set(code, codes.last()).set(name, shortName + dice_.oneOf(words(trades)) + "有限公司");
            party.set(ctm.shortname, shortName).set(ctm.tel1, telephone()).set(ctm.fax1, telephone());
            party.set(ctm.addresss, address).set(ctm.addressc, address).set(ctm.addressr, address);
            party.set(ctm.attention, person()).set(ctm.president, person()).set(ctm.payment, "月結60天");
            party.set(ctm.salesno, numbered("B", dice_.between(1, 3), 2))
                .set(ctm.datadate, since_)
                .set(ctm.taxmark, 1);
            store_.insert(party);
        }
        return codes;
    }

    QStringList addGoods(const QString& prefix, int count, const QString& kindName, const char* unit,
                         const char* styles, const char* things, int lowestCost,
                         const QStringList& suppliers) {
        static const QHash<QString, std::pair<QString, QString>> classes{{"原材料", {"外購料", "材料"}},
                                                                         {"加工件", {"託工件", "材料"}},
                                                                         {"半成品", {"組件", "在製品"}},
                                                                         {"成品", {"辦公家具", "成品"}}};
        const int serial = int(store_.count(kind)) + 1;
        // Taken as the kinds screen takes one, so that the next kind entered there follows.
        store_.insert(Record(kind)
                          .set(kind.line_no, getbotno(store_, baseqno.kindseqno, "K", Draw::Take, 4))
                          .set(kind.sortno, serial)
                          .set(kind.kindno, kindName)
                          .set(kind.mkindno, classes.value(kindName).first)
                          .set(kind.bkindno, classes.value(kindName).second)
                          .set(kind.datadate, since_));
        QStringList codes;
        for (int i = 1; i <= count; ++i) {
            codes << numbered(prefix, i, 5);
            const Decimal cost = costs_[codes.last()] =
                Decimal(dice_.between(10 * lowestCost, 60 * lowestCost)) / 10;
            Record row(goods);
            row.set(goods.goodno, codes.last())
                .set(goods.goodname, dice_.oneOf(words(styles)) + dice_.oneOf(words(things)));
            row.set(goods.spec,
                    QString("%1x%2 mm").arg(10 * dice_.between(3, 160)).arg(10 * dice_.between(2, 80)));
            row.set(goods.kindno, kindName)
                .set(goods.unit, unit)
                .set(goods.punit1, "箱")
                .set(goods.pquan1, 10);
            row.set(goods.cost, cost)
                .set(goods.artcost, cost)
                .set(goods.pdcost, cost)
                .set(goods.lastcost, cost)
                .set(goods.listprice, (cost * 1.6_d).rounded(0))
                .set(goods.safeqty, 10 * dice_.between(1, 20));
            row.set(goods.stocks, numbered(QString(QChar(u'A' + i % 6)) + '-', dice_.between(1, 40), 2));
            row.set(goods.gbarcode, codes.last())
                .set(goods.supno, suppliers.isEmpty() ? QString() : dice_.oneOf(suppliers));
            store_.insert(row);
        }
        return codes;
    }

    /// Each bill takes so many different goods from each of the lists.
    void addBills(const QStringList& parents, const std::vector<std::pair<int, QStringList>>& sources) {
        for (const QString& parent : parents) {
            RowSet lines(bitem.shape());
            Decimal cost;
            for (const auto& [count, codes] : sources) {
                for (int i = 0, start = dice_.between(0, int(codes.size()) - 1); i < count; ++i) {
                    const QString& code = codes[(start + i) % codes.size()];
                    Record& line = lines.append();
                    line.set(bitem.prodno, parent).set(bitem.goodno, code).set(bitem.line_no, lines.size());
                    line.set(bitem.bomqty, dice_.between(1, 4)).set(bitem.unitcost, costs_[code]);
                    line.set(bitem.badrate, dice_.percent(30) ? dice_.between(1, 5) : 0);
                    cost += line[bitem.bomqty] * line[bitem.unitcost];
                }
            }
            store_.insert(Record(bom)
                              .set(bom.prodno, parent)
                              .set(bom.datadate, since_)
                              .set(bom.stdqty, 1)
                              .set(bom.tcost, cost));
            store_.insert(bitem, lines);
        }
    }

    void addPriceLists(const Catalogue& catalogue) {
        for (const QString& supplier : catalogue.subcontractors) {
            store_.insert(Record(supprice).set(supprice.supno, supplier));
            for (const QString& step : catalogue.steps) {
                Record price(suppitem);
                price.set(suppitem.supno, supplier).set(suppitem.goodno, dice_.oneOf(catalogue.parts));
                price.set(suppitem.work_no, step).set(suppitem.saleprice, dice_.between(4, 30));
                store_.insert(
                    price.set(suppitem.badprice, dice_.between(10, 40)).set(suppitem.checkday, since_));
            }
        }
    }

    void addTexts() {
        const QStringList phrases = words("急件,請優先排程 出貨前請附檢驗報告 外觀件,請小心輕放");
        store_.insert(Record(phmst)
                          .set(phmst.phmstno, "備註片語")
                          .set(phmst.imaxno, phrases.size())
                          .set(phmst.datadate, since_));
        for (int serial = 0; const QString& text : phrases)
            store_.insert(Record(phrase)
                              .set(phrase.phmstno, "備註片語")
                              .set(phrase.phrasename, text)
                              .set(phrase.pkno, ++serial));

        for (int serial = 0;
             const QString& text :
             words("本月底全廠盤點,領料單請於前一日送出 二線沖床週六歲修 新版品檢表即日起使用")) {
            ++serial;
            Record notice(cr_pubmsg);
            notice.set(cr_pubmsg.pkno, serial).set(cr_pubmsg.pubdate, since_.addDays(340 + 7 * serial));
            notice.set(cr_pubmsg.pubrem, text).set(cr_pubmsg.pubmemo, text + "。\n如有疑問請洽生管課。");
            store_.insert(
                notice.set(cr_pubmsg.pubmark, 1).set(cr_pubmsg.runmark, 1).set(cr_pubmsg.runorder, serial));
        }
    }

private:
    QString person() {
        return dice_.oneOf(words("陳 林 黃 張 李 王 吳 劉")) +
               dice_.oneOf(words("志明 淑芬 建宏 雅婷 俊傑 美玲"));
    }
    QString telephone() {
        return QString("0%1-2%2-%3")
            .arg(dice_.between(2, 7))
            .arg(dice_.between(200, 999))
            .arg(dice_.between(1000, 9999));
    }

    Store& store_;
    QDate since_;
    Dice& dice_;
    QHash<QString, Decimal> costs_;
};

} // namespace

Catalogue addMasterData(Store& store, int goodsCount, QDate since, Dice& dice) {
    Transaction transaction(store);
    Writer writer(store, since, dice);
    const auto share = [&](int percent) { return std::max(4, goodsCount * percent / 100); };

    writer.addNames(stock.stno, stock.stname, "A01 原料倉 B01 半成品倉 C01 成品倉 D01 不良品倉");
    writer.addNames(sales.salesno, sales.salesname, "B01 陳志明 B02 林雅婷 B03 黃建宏");
    writer.addNames(dept.deptno, dept.deptname, "10 生管課 20 製造課 30 品管課 40 業務課");
    writer.addNames(account.accno, account.accname, "007 第一銀行台中分行 008 華南銀行西屯分行");

    Catalogue catalogue;
    catalogue.lines = writer.addNames(
        workline.line_no, workline.linename, "L1 桌類組裝線 L2 椅類組裝線 L3 櫃類組裝線",
        Record(workline).set(workline.avgmark, 1).set(workline.manwork, 64).set(workline.manrate, 90));
    catalogue.steps = writer.addNames(workno.work_no, workno.workname, "10 沖壓 20 焊接 30 電鍍 40 烤漆");
    catalogue.projects =
        writer.addNames(case_.caseno, case_.casename, "P01 市府大樓辦公家具 P02 科技園區新廠 P03 日本外銷案",
                        Record(case_).set(case_.datadate, since).set(case_.budget, 1'500'000));
    catalogue.customers = writer.addParties(ctm.ctmno, ctm.ctmname, "A", share(6), "家具 貿易 實業 室內設計");
    const QStringList suppliers =
        writer.addParties(sup.supno, sup.supname, "S", share(4), "五金 鋼鐵 工業 表面處理");
    catalogue.subcontractors = suppliers.first(std::max<qsizetype>(2, suppliers.size() / 3));

    const QStringList materials =
        writer.addGoods("M", share(60), "原材料", "個", "鍍鋅 不鏽鋼 鋁合金 黑色 尼龍",
                        "螺絲 螺帽 墊圈 鋼板 方管 滑軌 腳墊", 2, suppliers);
    catalogue.parts = writer.addGoods("T", share(15), "加工件", "件", "左 右 前 後 上 下",
                                      "支架 橫樑 側板 連接片 腳管", 20, {});
    const QStringList assemblies = writer.addGoods("S", share(15), "半成品", "組", "標準 加寬 升降 強化",
                                                   "桌腳組 抽屜組 椅座組 門片組", 90, {});
    catalogue.products = writer.addGoods("F", share(10), "成品", "台", "經典 雅緻 主管 輕巧 折疊",
                                         "辦公桌 會議桌 辦公椅 公文櫃 活動櫃", 900, {});

    writer.addBills(catalogue.parts, {{2, materials}});
    writer.addBills(assemblies, {{2, catalogue.parts}, {1, materials}});
    writer.addBills(catalogue.products, {{2, assemblies}, {3, materials}});
    writer.addPriceLists(catalogue);
    writer.addTexts();
    transaction.commit();
    return catalogue;
}

} // namespace pdvex::sample

#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

// Fields without a comment are mostly those of the purchase-and-sales program, whose tables these may be.

/// A customer.
struct Ctm : Table {
    Ctm();
    /// The same table under another name, such as a host program's server twin of it.
    Ctm(const QString& database, const QString& name);

    Text ctmno{this, "ctmno", 10};           ///< customer code
    Text ctmname{this, "ctmname", 50};       ///< customer name
    Text shortname{this, "shortname", 10};   ///< short name
    Text tel1{this, "tel1", 20};             ///< telephone
    Text tel2{this, "tel2", 20};             ///< second telephone
    Text fax1{this, "fax1", 20};             ///< fax
    Text fax2{this, "fax2", 20};             ///< second fax
    Text mobtel{this, "mobtel", 20};         ///< mobile telephone
    Text email{this, "email", 50};           ///< e-mail address
    Text addresss{this, "addresss", 60};     ///< delivery address 1
    Text addresss2{this, "addresss2", 60};   ///< delivery address 2
    Text addresss3{this, "addresss3", 60};   ///< delivery address 3
    Text addressc{this, "addressc", 60};     ///< company address
    Text addressr{this, "addressr", 60};     ///< invoice address
    Text attention{this, "attention", 30};   ///< contact person
    Text attention2{this, "attention2", 30}; ///< contacts 2 to 10
    Text attention3{this, "attention3", 30};
    Text attention4{this, "attention4", 30};
    Text attention5{this, "attention5", 30};
    Text attention6{this, "attention6", 30};
    Text attention7{this, "attention7", 30};
    Text attention8{this, "attention8", 30};
    Text attention9{this, "attention9", 30};
    Text attention10{this, "attention10", 30};
    Text president{this, "president", 30}; ///< person in charge
    Text payment{this, "payment", 40};
    Number paytype{this, "paytype", 1};      ///< 1 on delivery, 2 monthly
    Number payday{this, "payday", 3};        ///< term of the post-dated cheque, in days
    Text idno{this, "idno", 8};              ///< uniform business number
    Number debtday{this, "debtday", 2};      ///< closing day of the month
    Number credit{this, "credit", 10};       ///< credit limit
    Number usecredit{this, "usecredit", 10}; ///< credit in use
    Number debt{this, "debt", 14, 3};
    Memo rem{this, "rem"};
    Number initdebt{this, "initdebt", 14, 3};
    Number discrate{this, "discrate", 10, 4}; ///< prices are multiplied by this per cent; 0 for none
    Text areano{this, "areano", 10};          ///< postal code
    Text salesno{this, "salesno", 10};        ///< salesman code
    Number outside{this, "outside", 1};       ///< dealer grade: 0 pays listprice, n pays listprice<n>
    Text placeno{this, "placeno", 10};        ///< region
    Date datadate{this, "datadate"};          ///< date created
    Text kindno{this, "kindno", 10};
    Number ctmkindno{this, "ctmkindno", 1};
    Text ectmname{this, "ectmname", 50}; ///< English name
    Text abbrname{this, "abbrname", 10}; ///< English short name
    Text contact1{this, "contact1", 20};
    Text contact2{this, "contact2", 20};
    Text contact3{this, "contact3", 20};
    Text sendtel1{this, "sendtel1", 20};
    Text sendtel2{this, "sendtel2", 20};
    Text sendtel3{this, "sendtel3", 20};
    Text addr1{this, "addr1", 30}; ///< English address, four lines
    Text addr2{this, "addr2", 30};
    Text addr3{this, "addr3", 30};
    Text addr4{this, "addr4", 30};
    Number basevalue{this, "basevalue", 10};
    Date startdate{this, "startdate"};
    Text curtype{this, "curtype", 3};    ///< currency code
    Memo tbkname{this, "tbkname"};       ///< banking information
    Text taccount{this, "taccount", 20}; ///< account number
    Text cur_p{this, "cur_p", 3};
    Number prepay{this, "prepay", 14, 4};
    Text dts{this, "dts", 12};         ///< source of the record
    Text website{this, "website", 50}; ///< web site
    Text gradeno{this, "gradeno", 10};
    Text markno{this, "markno", 10};
    Text comeinno{this, "comeinno", 10};
    Number okrate{this, "okrate", 14, 4};
    Text countryno{this, "countryno", 10}; ///< country code
    Text seqno{this, "seqno", 4};
    Text atel2{this, "atel2", 20}; ///< telephones of contacts 2 to 10
    Text atel3{this, "atel3", 20};
    Text atel4{this, "atel4", 20};
    Text atel5{this, "atel5", 20};
    Text atel6{this, "atel6", 20};
    Text atel7{this, "atel7", 20};
    Text atel8{this, "atel8", 20};
    Text atel9{this, "atel9", 20};
    Text atel10{this, "atel10", 20};
    Text aemail2{this, "aemail2", 50}; ///< e-mail of contacts 2 to 10
    Text aemail3{this, "aemail3", 50};
    Text aemail4{this, "aemail4", 50};
    Text aemail5{this, "aemail5", 50};
    Text aemail6{this, "aemail6", 50};
    Text aemail7{this, "aemail7", 50};
    Text aemail8{this, "aemail8", 50};
    Text aemail9{this, "aemail9", 50};
    Text aemail10{this, "aemail10", 50};
    Number taxmark{this, "taxmark", 1}; ///< invoice: 1 three-part, 2 two-part, 3 zero-rated
    Number ctmtype{this, "ctmtype", 1};
    Date birthdate{this, "birthdate"};
    Number sex{this, "sex", 1};
    Date enddate{this, "enddate"};
    Number smark{this, "smark", 1};
    Text srem{this, "srem", 40};
    Text cidno{this, "cidno", 10};
    Number tax{this, "tax", 10};
    Text ctmkname{this, "ctmkname", 20}; ///< customer kind, by name
    Text udcname1{this, "udcname1", 20}; ///< user-defined fields
    Text udcname2{this, "udcname2", 20};
    Text udcname3{this, "udcname3", 20};
    Text udcname4{this, "udcname4", 20};
    Text udcname5{this, "udcname5", 20};
    Text photo01{this, "photo01", 50}; ///< paths of four pictures
    Text photo02{this, "photo02", 50};
    Text photo03{this, "photo03", 50};
    Text photo04{this, "photo04", 50};
    Text ctmnote{this, "ctmnote", 50};
    Text ctmnamer{this, "ctmnamer", 80}; ///< invoice title
    Text ctmnamer2{this, "ctmnamer2", 80};
    Text ctmnamer3{this, "ctmnamer3", 80};
    Text ctmidno{this, "ctmidno", 10}; ///< uniform business number on the invoice
    Text ctmidno2{this, "ctmidno2", 10};
    Text ctmidno3{this, "ctmidno3", 10};
    Text sender{this, "sender", 10};
    Text deptno{this, "deptno", 10}; ///< department code

    Tag ctmm{this, "ctmm", {ctmname}};
    Tag ctmt{this, "ctmt", {tel1}};
    Tag ctmid{this, "ctmid", {idno}};
    Tag ctmad{this, "ctmad", {addressc}};
    Tag ctmn{this, "ctmn", {ctmno}};
};

/// A kind of customer.
struct Ctmkind : Table {
    Ctmkind();

    Number line_no{this, "line_no", 5, 1}; ///< kind number
    Text ctmkname{this, "ctmkname", 20};   ///< kind name

    Tag ctmkindn{this, "ctmkindn", {line_no}};
};

/// A salesman.
struct Sales : Table {
    Sales();

    Text salesno{this, "salesno", 10};     ///< salesman code
    Text salesname{this, "salesname", 10}; ///< salesman name

    Tag salesn{this, "salesn", {salesno}};
};

/// A supplier or subcontractor.
struct Sup : Table {
    Sup();

    Text supno{this, "supno", 10};         ///< supplier code
    Text supname{this, "supname", 50};     ///< supplier name
    Text shortname{this, "shortname", 10}; ///< short name
    Text tel1{this, "tel1", 20};           ///< telephone
    Text tel2{this, "tel2", 20};           ///< second telephone
    Text fax1{this, "fax1", 20};           ///< fax
    Text fax2{this, "fax2", 20};           ///< second fax
    Text mobtel{this, "mobtel", 20};       ///< mobile telephone
    Text email{this, "email", 50};         ///< e-mail address
    Text addresss{this, "addresss", 50};   ///< factory address
    Text addressc{this, "addressc", 50};   ///< company address
    Text addressr{this, "addressr", 50};   ///< invoice address
    Text attention{this, "attention", 20}; ///< contact person
    Text attention2{this, "attention2", 20};
    Text attention3{this, "attention3", 20};
    Text attention4{this, "attention4", 20};
    Text president{this, "president", 20}; ///< person in charge
    Text payment{this, "payment", 40};
    Text idno{this, "idno", 8};        ///< uniform business number
    Number credit{this, "credit", 10}; ///< credit limit
    Number debt{this, "debt", 14, 3};
    Memo rem{this, "rem"};
    Number initdebt{this, "initdebt", 14, 3};
    Text areano{this, "areano", 10}; ///< postal code
    Text salesno{this, "salesno", 10};
    Number paytype{this, "paytype", 1}; ///< 1 on delivery, 2 monthly
    Number payday{this, "payday", 3};   ///< term of the post-dated cheque, in days
    Number debtday{this, "debtday", 2}; ///< closing day of the month
    Text sterm{this, "sterm", 60};
    Text shipment{this, "shipment", 60};
    Text lcbank{this, "lcbank", 200};
    Text ttbank{this, "ttbank", 200};
    Text mainprd{this, "mainprd", 250};
    Text countryno{this, "countryno", 10}; ///< country code
    Text for1{this, "for1", 200};
    Text esupname{this, "esupname", 50};
    Text abbrname{this, "abbrname", 10};
    Text addr1{this, "addr1", 30};
    Text addr2{this, "addr2", 30};
    Text addr3{this, "addr3", 30};
    Text addr4{this, "addr4", 30};
    Text curtype{this, "curtype", 3}; ///< currency code
    Date datadate{this, "datadate"};  ///< date created
    Text dts{this, "dts", 12};        ///< source of the record
    Text rem1{this, "rem1", 50};
    Text rem2{this, "rem2", 50};
    Number prepay{this, "prepay", 14, 4};
    Number discrate{this, "discrate", 10, 4}; ///< discount, per cent
    Text udcname1{this, "udcname1", 20};      ///< user-defined fields
    Text udcname2{this, "udcname2", 20};
    Text udcname3{this, "udcname3", 20};
    Text udcname4{this, "udcname4", 20};
    Text udcname5{this, "udcname5", 20};
    Number taxmark{this, "taxmark", 1}; ///< invoice: 1 three-part, 2 two-part, 3 zero-rated

    Tag supn{this, "supn", {supno}};
    Tag supid{this, "supid", {idno}};
};

extern const Ctm ctm;
extern const Ctmkind ctmkind;
extern const Sales sales;
extern const Sup sup;

extern const View ctm_sv, ctm_uv, ctmkind_v, ctmkind_cv, sales_v, sales_sv, sales_cv, sup_sv;

} // namespace pdvex::db

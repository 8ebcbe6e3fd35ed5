#include "admin/rules/numbered_documents.h"
#include "admin/screens/screens.h"
#include "framework/labelled.h"
#include "framework/screen_colour.h"
#include "framework/settings_form.h"
#include "masters/rules/party_user_fields.h"
#include "platform/values/text.h"
#include "products/rules/goods_user_fields.h"

#include <QColorDialog>
#include <QLabel>

#include <span>

namespace pdvex {
namespace {

const Text kTemporaryFolder("xtemppath", 30);

class SystemParametersScreen : public SettingsForm {
public:
    explicit SystemParametersScreen(const Opening& opening)
        : SettingsForm(opening, "setmark", "系統參數設定處理") {
        setContent(Pages{{"系統參數設定", Row{generalParameters(), linksAndPictures()}},
                         {"　單號設定　", numbering()},
                         {"自訂欄位設定", userFields()}});
    }

private:
    Item generalParameters() {
        const auto decimals = [this](SettingPlace place, int highest) {
            return Beside{number(place, highest), note(QString("位(0..%1)").arg(highest))};
        };
        Items dealerPrices;
        for (int k = 1; k <= 5; ++k) {
            dealerPrices.push_back(note(QString("(%1)").arg(k)));
            dealerPrices.push_back(text(Settings::dealerPriceNameAt(k)).width(3));
        }

        return Column{
            choice(Settings::kDateFormAt, {"台灣年", "月日年", "年月日", "日月年"}),
            choice(Settings::kPasswordsAt, {"不使用", "啟動密碼"}),
            colour(),
            field(kTemporaryFolder, captionOf("_xtemppath")).initially(shownFolder_),
            decimals(Settings::kQuantityDecimalsAt, 3),
            decimals(Settings::kPriceDecimalsAt, 4),
            decimals(Settings::kAmountDecimalsAt, 4),
            choice(Settings::kDealerPricesAt, {"無", "有"}),
            labelled("[11]盤商價名稱", Beside(dealerPrices)),
            labelled({}, note("(僅能輸入一個中文字或2個英文字)")),
            decimals(Settings::kBillQuantityDecimalsAt, 6),
            number(Settings::kExplosionDepthAt, 6),
        };
    }

    Item linksAndPictures() {
        const auto picture = [this](int k, const QString& size) {
            return Beside{text(Settings::pictureFileAt(k)), note(size)};
        };
        Entry folder = text(Settings::kPictureFolderAt).width(30);
        if (isBlank(folder.initial->text()) || folder.initial->text() == QString(40, u'0'))
            folder.initially("jpg\\");
        Entry scrollTime = text(Settings::kScrollTimeAt);
        scrollTime.onChange([time = scrollTime.field](Record& typed) {
            typed.set(time, typed.value(time).toString().remove(QRegularExpression("[^0-9]")));
        });

        return Column{
            choice(Settings::kInventoryLinkedAt, {"無", "有"}),
            text(Settings::kInventoryFolderAt),
            choice(Settings::kLedgerLinkedAt, {"無", "有"}),
            text(Settings::kLedgerFolderAt),
            choice(Settings::kSitePicturesAt, {"否", "是"}),
            folder,
            labelled({}, note("(目錄總長度為40字元,例jpg\\)\n圖檔名長度10字元含附檔名")),
            picture(0, "(尺寸:219x59)"),
            picture(1, "(尺寸:808x59)"),
            picture(2, "(尺寸:583x448)"),
            picture(3, "(尺寸:583x141)"),
            Beside{scrollTime, note("(0表不使用,預設00200)")},
        };
    }

    Item colour() {
        sample_->setObjectName("sample");
        sample_->setFrameShape(QFrame::Box);
        sample_->setMargin(3);
        paintSample(saved());
        const Command change{.name = "colourbtn", .caption = "更改顏色", .action = [this] {
                                 const QColor chosen = QColorDialog::getColor(saved(), this);
                                 paintSample(chosen.isValid() ? chosen : saved());
                             }};
        return labelled(captionOf("_xformrgb"), Beside{sample_, change});
    }

    QColor saved() const { return colourOfNumber(settings().formrgb); }

    void paintSample(QColor colour) {
        colour_ = colour;
        sample_->setStyleSheet("background: " + colour.name());
    }

    Item numbering() {
        Items rows{Row{note("單號名稱"), note("功能選擇"), note("起始字元"), note("目前編號")}};
        for (const NumberedDocument& document : numberedDocuments()) {
            const Numbering& scheme = document.numbering;
            rows.push_back(Row{note(document.caption), choice(scheme.places.mode(), document.modes),
                               text(scheme.places.prefix()).width(2), counter(*scheme.counter)});
        }
        return Column(rows);
    }

    /// Written as it is left, and only when it was changed: other workstations take numbers all the while.
    Entry counter(const Text& of) {
        return field(of)
            .initially(lastNumber(store(), of))
            .onEnter([this, of](Record& values) {
                counterAsEntered_ = lastNumber(store(), of);
                values.set(of, counterAsEntered_);
            })
            .onLeave([this, of](Record& values) {
                if (values[of] == counterAsEntered_)
                    return;
                setLastNumber(store(), of, values[of]);
                counterAsEntered_ = values[of];
            });
    }

    Item userFields() {
        const UserFields goods = goodsUserFields();
        const std::span all(goods);
        return Row{
            Group("貨   品   自   定", Row{userFieldList(all.first(10)), userFieldList(all.subspan(10, 10)),
                                           userFieldList(all.last(10))}),
            Column{Group("客   戶   自   定", userFieldList(customerUserFields())),
                   Group("廠   商   自   定", userFieldList(supplierUserFields()))},
        };
    }

    Item userFieldList(std::span<const UserField> fields) {
        Items rows{Row{note("自定欄位"), note("名    稱(英文8位)"), note("顯示")}};
        for (const UserField& one : fields) {
            rows.push_back(Row{note(QString("自定(C%1)").arg(one.number)), text(one.captionAt).width(10),
                               flag(one.flagAt)});
        }
        return Column(rows);
    }

    QString write(Settings changed) override {
        // The stored folder may be longer than its box.
        const QString folder = record()[kTemporaryFolder].trimmed();
        if (!folder.isEmpty() && folder != shownFolder_)
            changed.temppath = folder.endsWith(u'\\') ? folder : folder + u'\\';
        changed.formrgb = numberOfColour(colour_);
        changed.set(Settings::kBlankedOnSaveAt, {});
        return SettingsForm::write(changed);
    }

    const QString shownFolder_ = cutToWidth(settings().temppath, kTemporaryFolder.width()).trimmed();
    QLabel* sample_ = new QLabel(" 背   景 ", this);
    QColor colour_;
    QString counterAsEntered_;
};

} // namespace

void registerSystemParameters(Registry& registry) {
    registry.addScreen<SystemParametersScreen>("setmark");
}

} // namespace pdvex

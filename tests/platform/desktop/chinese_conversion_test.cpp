#include "platform/desktop/chinese_conversion.h"
#include "platform/values/error.h"

#include <gmock/gmock.h>
#include <iconv.h>

namespace pdvex::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The character that the C library's table gives a two-byte code, or nothing.
class LibraryTable {
public:
    explicit LibraryTable(const char* codePage) : iconv_(iconv_open("UTF-16LE", codePage)) {}
    ~LibraryTable() { iconv_close(iconv_); }

    std::optional<QString> decode(QByteArray bytes) const {
        char16_t out[4];
        char* in = bytes.data();
        size_t inLeft = size_t(bytes.size()), outLeft = sizeof out;
        char* outAt = reinterpret_cast<char*>(out);
        iconv(iconv_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(iconv_, &in, &inLeft, &outAt, &outLeft) == size_t(-1) || inLeft != 0)
            return std::nullopt;
        return QString(reinterpret_cast<const QChar*>(out), qsizetype((sizeof out - outLeft) / 2));
    }

private:
    iconv_t iconv_;
};

TEST(ChineseConversion, EveryTwoByteCodeAgreesWithTheCodePagesTable) {
    for (const auto& [encoding, codePage] :
         {std::pair{ChineseEncoding::Big5, "CP950"}, std::pair{ChineseEncoding::Gb, "CP936"}}) {
        const LibraryTable table(codePage);
        int characters = 0;
        QStringList differences;
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                const QByteArray bytes = QByteArray(1, char(lead)) + char(trail);
                const std::optional<QString> expected = table.decode(bytes);
                // Private-use places are no characters that texts hold.
                if (!expected || expected->size() != 1 ||
                    (*expected)[0].category() == QChar::Other_PrivateUse)
                    continue;
                ++characters;
                // A character with two codes, such as a box-drawing one of Big5, is written with one of them.
                const QString decoded = decodeChinese(bytes, encoding);
                if (decoded != *expected || table.decode(encodeChinese(decoded, encoding)) != expected)
                    differences << QString(bytes.toHex());
            }
        }
        EXPECT_GT(characters, encoding == ChineseEncoding::Big5 ? 13000 : 21000) << codePage;
        EXPECT_EQ(differences.join(' ').toStdString(), "") << codePage;
    }
}

TEST(ChineseConversion, ACharacterWithoutAPlaceIsNamed) {
    EXPECT_EQ(encodeChinese("中文 ok", ChineseEncoding::Big5), QByteArray("\xA4\xA4\xA4\xE5 ok"));
    EXPECT_EQ(encodeChinese("中文 ok", ChineseEncoding::Gb), QByteArray("\xD6\xD0\xCE\xC4 ok"));
    EXPECT_EQ(decodeChinese("\xD6\xD0\xB9\xFA", ChineseEncoding::Gb), "中国");
    EXPECT_THAT([] { encodeChinese("中国", ChineseEncoding::Big5); },
                ThrowsMessage<Error>(HasSubstr("「国」")));
    EXPECT_THAT([] { encodeChinese("a𠀀b", ChineseEncoding::Gb); },
                ThrowsMessage<Error>(HasSubstr("「𠀀」")));
    EXPECT_THROW(decodeChinese("\xA4", ChineseEncoding::Big5), Error);
}

TEST(ChineseConversion, CharactersByPhrase) {
    EXPECT_EQ(convertCharacters("頭髮的發展,乾燥的樹幹", ChineseCharacters::Simplified).toStdString(),
              "头发的发展,干燥的树干");
    EXPECT_EQ(convertCharacters("头发的发展,干燥的树干", ChineseCharacters::Traditional).toStdString(),
              "頭髮的發展,乾燥的樹幹");
}

} // namespace
} // namespace pdvex::test

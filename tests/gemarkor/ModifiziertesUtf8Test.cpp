// The modified UTF-8 of map files: the byte forms of every character class,
// and the refusal of byte sequences that are no such text.
#include "gemarkor/ModifiziertesUtf8.h"

#include <gtest/gtest.h>

namespace gemarkor {
namespace {

// A u16string carries its own length, so it can hold U+0000 and an unpaired surrogate.
struct Form
{
    std::u16string text;
    const char *hex;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Form.
void PrintTo(const Form &form, std::ostream *os)
{
    *os << (*form.hex ? form.hex : "empty");
}

class ModifiziertesUtf8Form : public testing::TestWithParam<Form>
{
};

TEST_P(ModifiziertesUtf8Form, hinUndZurueck)
{
    // The explicit size keeps U+0000, where a search for the terminator would stop.
    const QString text = QString::fromUtf16(GetParam().text.data(), qsizetype(GetParam().text.size()));
    const QByteArray bytes = QByteArray::fromHex(GetParam().hex);

    // kodiere receives no buffer size, so laenge must be exact: too small a value means writing
    // past the end, too large a one leaves zero bytes in the comparison.
    QByteArray kodiert(ModifiziertesUtf8::laenge(text), '\0');
    ModifiziertesUtf8::kodiere(text, kodiert.data());
    EXPECT_EQ(kodiert.toHex().toStdString(), bytes.toHex().toStdString());
    EXPECT_EQ(ModifiziertesUtf8::dekodiere(bytes), text);
}

// The values sit on the class borders: 7f is the last single byte, c280 to dfbf take two, e0a080
// starts three.
INSTANTIATE_TEST_SUITE_P(ModifiziertesUtf8, ModifiziertesUtf8Form,
                         testing::Values(Form{u"", ""}, Form{u"Ab~", "41627e"}, Form{u"\u007F", "7f"},
                                         Form{std::u16string(1, u'\0'), "c080"}, Form{u"\u0080", "c280"},
                                         Form{u"\u00DF", "c39f"}, Form{u"\u07FF", "dfbf"}, Form{u"\u0800", "e0a080"},
                                         Form{u"\u20AC", "e282ac"}, Form{u"\uFFFF", "efbfbf"},
                                         // beyond U+FFFF: two surrogates of three bytes each
                                         Form{u"\U0001F600", "eda0bdedb880"},
                                         // a lone surrogate passes unchanged
                                         Form{u"x\xDC00", "78edb080"}));

TEST(ModifiziertesUtf8, nimmtWieDieJvmNullbytesUndUeberlangeFormenAn)
{
    EXPECT_EQ(ModifiziertesUtf8::dekodiere(QByteArray("a\0b", 3)), QString::fromUtf16(u"a\0b", 3));
    // Overlong form: (1 << 6) | 0x3f is 0x7f, which kodiere writes as one byte.
    EXPECT_EQ(ModifiziertesUtf8::dekodiere(QByteArray::fromHex("c1bf")), QStringLiteral("\u007F"));
}

TEST(ModifiziertesUtf8, lehntFremdeBytefolgenAb)
{
    // Stray continuation bytes, sequences cut short or broken by a wrong byte, and the four-byte
    // form of standard UTF-8.
    for (const char *hex : {"80", "41bf", "c0", "c041", "e282", "e2c282", "e28241", "f09f9880", "ff", "41c3"})
        EXPECT_FALSE(ModifiziertesUtf8::dekodiere(QByteArray::fromHex(hex))) << hex;
}

} // namespace
} // namespace gemarkor

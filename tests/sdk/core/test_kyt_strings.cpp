/*
 * Runs one set of checks over the narrow, wide and UTF-16 string classes, so that the three keep
 * the same behaviour. Texts links each class to its character type and two sample texts, from
 * which the fixture builds values with make() and reads them back with textOf(). The two plain
 * tests at the end cover what depends on the width of a character.
 */
#include "kytsdk/KytString.h"
#include "kytsdk/KytU16String.h"
#include "kytsdk/KytWString.h"

#include <gtest/gtest.h>

#include <string>

using KYTSDK::KytString;
using KYTSDK::KytU16String;
using KYTSDK::KytWString;

namespace {

// The sample texts of each width; the wide one needs more than 16 bits on Linux.
template <typename String>
struct Texts;

// The general template is only declared, so a class added to StringTypes without a specialisation
// like this one does not compile.
template <>
struct Texts<KytString> {
    using Char = char;
    static constexpr const Char* first = "VX48G2 Capture";
    static constexpr const Char* second = "Other";
};

template <>
struct Texts<KytWString> {
    using Char = wchar_t;
    static constexpr const Char* first = L"VX48G2 \U0001F3A5 Capture";
    static constexpr const Char* second = L"Other";
};

template <>
struct Texts<KytU16String> {
    using Char = char16_t;
    static constexpr const Char* first = u"VX48G2 \u00e9 Capture";
    static constexpr const Char* second = u"Other";
};

template <typename String>
class KytStrings : public ::testing::Test {
protected:
    using Char = typename Texts<String>::Char;

    // Copies up to the terminator into a standard string, so that the tests compare contents.
    // Comparing the raw pointers would compare addresses.
    static std::basic_string<Char> textOf(const String& value) { return value.getString(); }

    static String make(const Char* text)
    {
        String value;
        value.setString(text);
        return value;
    }
};

using StringTypes = ::testing::Types<KytString, KytWString, KytU16String>;
TYPED_TEST_SUITE(KytStrings, StringTypes, );

}  // namespace

TYPED_TEST(KytStrings, DefaultIsAnEmptyTerminatedText)
{
    const TypeParam value;
    // Even an empty string must hand out a readable pointer. This check ends the test before the
    // next line would follow a null one.
    ASSERT_NE(value.getString(), nullptr);
    EXPECT_EQ(value.getString()[0], 0);
    EXPECT_TRUE(value.isEmpty());
}

TYPED_TEST(KytStrings, NullTextClearsTheString)
{
    // Starts with text, so the null call has to remove something. The this-> is required because
    // the base class depends on the type parameter.
    TypeParam value = this->make(Texts<TypeParam>::first);
    value.setString(nullptr);
    EXPECT_TRUE(value.isEmpty());
    EXPECT_EQ(value.getString()[0], 0);
}

TYPED_TEST(KytStrings, CopiesAreDeep)
{
    TypeParam source = this->make(Texts<TypeParam>::first);
    TypeParam constructed(source);
    TypeParam assigned;
    assigned = source;

    source.setString(Texts<TypeParam>::second);

    EXPECT_EQ(this->textOf(constructed), Texts<TypeParam>::first);
    EXPECT_EQ(this->textOf(assigned), Texts<TypeParam>::first);
    // Different addresses confirm that the copy has storage of its own, besides the text
    // comparison above.
    EXPECT_NE(constructed.getString(), source.getString());
}

TYPED_TEST(KytStrings, SelfAssignmentKeepsTheText)
{
    TypeParam value = this->make(Texts<TypeParam>::first);
    // The alias makes source and target one object, so the text must not be freed before it is
    // read.
    TypeParam& alias = value;
    value = alias;
    EXPECT_EQ(this->textOf(value), Texts<TypeParam>::first);
}

TYPED_TEST(KytStrings, EqualityComparesTheTexts)
{
    const TypeParam a = this->make(Texts<TypeParam>::first);
    const TypeParam b = this->make(Texts<TypeParam>::first);
    const TypeParam c = this->make(Texts<TypeParam>::second);
    // a and b are built separately, so an operator that compared their pointers would call them
    // different.
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_FALSE(a == c);
    EXPECT_TRUE(a != c);
    EXPECT_TRUE(TypeParam() == TypeParam());
}

TEST(KytWString, HoldsThePlatformWideCharacter)
{
    KytWString value;
    value.setString(L"\U0001F3A5");
    // Expects exactly one wide character, which holds where wchar_t has 32 bits, as on Linux. With
    // 16 bits the same text would take two units.
    EXPECT_EQ(std::wstring(value.getString()), std::wstring(1, wchar_t(0x1F3A5)));
}

TEST(KytU16String, SizeCountsCodeUnits)
{
    KytU16String value;
    EXPECT_EQ(value.size(), 0u);
    value.setString(u"VX\u00e9\U0001F3A5");  // the last character takes two units
    // Three characters of one unit and one of two make 5. Counting characters would give 4, and
    // counting the terminator would give 6.
    EXPECT_EQ(value.size(), 5u);
}

/*
 * Wraps char16_t text in a private TextStorage record owned by each KytU16String; copies duplicate
 * the text.
 */
#include "kytsdk/KytU16String.h"

#include "core/TextStorage.h"

namespace KYTSDK {

struct KytU16String::Private : TextStorage<char16_t> {
};

KytU16String::KytU16String() : m_private(new Private) {}

KytU16String::KytU16String(const KytU16String& other) : m_private(new Private(*other.m_private)) {}

KytU16String::~KytU16String()
{
    delete m_private;
}

KytU16String& KytU16String::operator=(const KytU16String& other)
{
    if (this != &other) {
        m_private->text = other.m_private->text;
    }
    return *this;
}

bool KytU16String::operator==(const KytU16String& other) const
{
    return m_private->text == other.m_private->text;
}

bool KytU16String::operator!=(const KytU16String& other) const
{
    return !(*this == other);
}

// The returned pointer is borrowed and lasts until the text is changed or the object destroyed.
const char16_t* KytU16String::getString() const
{
    return m_private->text.c_str();
}

bool KytU16String::isEmpty() const
{
    return m_private->text.empty();
}

void KytU16String::setString(const char16_t* text)
{
    m_private->assign(text);
}

std::uint32_t KytU16String::size() const
{
    // Counts 16-bit units without the terminator, so a character stored as a surrogate pair counts
    // as two. The result is narrowed to 32 bits.
    return static_cast<std::uint32_t>(m_private->text.size());
}

}  // namespace KYTSDK

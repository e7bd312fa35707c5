/*
 * Wraps narrow text in a private TextStorage record that each KytString owns, so copies are
 * independent of each other.
 */
#include "kytsdk/KytString.h"

#include "core/TextStorage.h"

namespace KYTSDK {

struct KytString::Private : TextStorage<char> {
};

// Even an empty string allocates its record, which lets the other methods use m_private without a
// null test.
KytString::KytString() : m_private(new Private) {}

KytString::KytString(const KytString& other) : m_private(new Private(*other.m_private)) {}

KytString::~KytString()
{
    delete m_private;
}

KytString& KytString::operator=(const KytString& other)
{
    if (this != &other) {
        m_private->text = other.m_private->text;
    }
    return *this;
}

bool KytString::operator==(const KytString& other) const
{
    return m_private->text == other.m_private->text;
}

bool KytString::operator!=(const KytString& other) const
{
    return !(*this == other);
}

// The pointer belongs to the string and must not be kept across setString, assignment or
// destruction.
const char* KytString::getString() const
{
    return m_private->text.c_str();
}

bool KytString::isEmpty() const
{
    return m_private->text.empty();
}

void KytString::setString(const char* text)
{
    m_private->assign(text);
}

}  // namespace KYTSDK

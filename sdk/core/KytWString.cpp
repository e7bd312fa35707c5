/*
 * Wraps wchar_t text in a private TextStorage record owned by each KytWString, so changing one
 * copy leaves the others alone.
 */
#include "kytsdk/KytWString.h"

#include "core/TextStorage.h"

namespace KYTSDK {

struct KytWString::Private : TextStorage<wchar_t> {
};

KytWString::KytWString() : m_private(new Private) {}

KytWString::KytWString(const KytWString& other) : m_private(new Private(*other.m_private)) {}

KytWString::~KytWString()
{
    delete m_private;
}

KytWString& KytWString::operator=(const KytWString& other)
{
    // On self-assignment the text stays untouched, and pointers from getString remain valid.
    if (this != &other) {
        m_private->text = other.m_private->text;
    }
    return *this;
}

bool KytWString::operator==(const KytWString& other) const
{
    return m_private->text == other.m_private->text;
}

bool KytWString::operator!=(const KytWString& other) const
{
    return !(*this == other);
}

// Lends out the stored text; the caller must not free it or use it after the string changes.
const wchar_t* KytWString::getString() const
{
    return m_private->text.c_str();
}

bool KytWString::isEmpty() const
{
    return m_private->text.empty();
}

void KytWString::setString(const wchar_t* text)
{
    m_private->assign(text);
}

}  // namespace KYTSDK

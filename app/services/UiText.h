#pragma once

#include <QString>

class QObject;

// Every user-visible text is a key such as "LAB_OK" that the installed catalogue
// translates in the context of the concrete class showing it, so a class shared by
// a family of models finds each member's own entries. A key that no catalogue holds
// shows as itself.
QString uiText(const QObject* owner, const char* key);
QString uiText(const char* context, const char* key);
// A family member's own entry where its catalogue has one, else the family's shared entry:
// the catalogues hold a member's texts only where they differ from the family's.
QString uiText(const char* context, const char* familyContext, const char* key);

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The kernel's lock (flock) of a path, held by an account that is neither root nor the
// OrdinaryUser's, as another local user could hold it, until the object goes. Only root can
// run a process as another account: available() says whether this test can.
class AnotherAccountsFlock {
public:
    static bool available();
    // Lets every account open the folders, as a first start used to make them (0755).
    static bool openToEveryone(const QStringList& folders);
    // Puts an empty file of the account's at path, in place of the file there.
    static bool leaveFileAt(const QString& path);

    explicit AnotherAccountsFlock(const QString& path);
    ~AnotherAccountsFlock();
    AnotherAccountsFlock(const AnotherAccountsFlock&) = delete;
    AnotherAccountsFlock& operator=(const AnotherAccountsFlock&) = delete;

    // Whether the account holds the lock; false where it could not open the path.
    bool held() const { return m_held; }

private:
    QProcess m_process;
    bool m_held = false;
};

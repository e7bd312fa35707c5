/*
 * Looks a page class up by name in PageRegistry and runs its creator; nothing is cached, so every
 * create call runs the creator again.
 */
#include "shell/PageFactory.h"

#include "shell/ShellLog.h"

DevicePage* PageFactory::create(const Request& request)
{
    const PageCreator* creator = PageRegistry::find(request.pageClass.toLatin1());
    if (!creator) {
        qCWarning(lcShell) << "No page class" << request.pageClass;
        return nullptr;
    }
    return creator->create(request);
}

QStringList PageFactory::pageClasses()
{
    QStringList classes;
    for (const QByteArray& pageClass : PageRegistry::classNames())
        classes << QString::fromLatin1(pageClass);
    return classes;
}

PageArguments PageFactory::argumentsOf(const QString& pageClass)
{
    const PageCreator* creator = PageRegistry::find(pageClass.toLatin1());
    // None is also the answer for an unknown name, so it does not prove registration.
    return creator ? creator->arguments : PageArguments::None;
}

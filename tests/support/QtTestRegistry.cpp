/*
 * Keeps the registered tests in a map by file name and runs the one named on the command line.
 * Registration fills the map during static initialisation; run then looks up the name, builds the
 * application object the test asks for, makes the test object and passes both the remaining
 * arguments and control to QtTest.
 */
#include "QtTestRegistry.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, QtTestRegistry::Test>& tests()
{
    // Built on first use, because registrations in other source files may run before this file's
    // own statics are initialised.
    static std::map<std::string, QtTestRegistry::Test> registered;
    return registered;
}

// "tests/app/shell/test_x.cpp" -> "test_x".
std::string nameOfFile(const std::string& file)
{
    const std::string base = file.substr(file.find_last_of('/') + 1);
    return base.substr(0, base.find_last_of('.'));
}

std::unique_ptr<QCoreApplication> makeApplication(QtTestRegistry::Application application, int& argc, char** argv)
{
    std::unique_ptr<QCoreApplication> made;
    switch (application) {
    case QtTestRegistry::Application::Widgets:
        made = std::make_unique<QApplication>(argc, argv);
        break;
    case QtTestRegistry::Application::Gui:
        made = std::make_unique<QGuiApplication>(argc, argv);
        break;
    case QtTestRegistry::Application::Core:
        made = std::make_unique<QCoreApplication>(argc, argv);
        break;
    case QtTestRegistry::Application::None:
        // Returns null, and has to leave before the attribute is set through the pointer below.
        return made;
    }
    made->setAttribute(Qt::AA_Use96Dpi, true);
    return made;
}

int refuse(const char* program)
{
    std::fprintf(stderr, "usage: %s TEST [QtTest arguments]; the tests:\n", program);
    for (const auto& [name, test] : tests())
        std::fprintf(stderr, "  %s\n", name.c_str());
    return 2;
}

}  // namespace

bool QtTestRegistry::add(const Test& test)
{
    // The folder is not part of the key, so a second file of the same name is not added: the first
    // entry stays and the result is false.
    return tests().emplace(nameOfFile(test.file), test).second;
}

int QtTestRegistry::run(int argc, char** argv)
{
    const auto found = argc > 1 ? tests().find(argv[1]) : tests().end();
    if (found == tests().end())
        return refuse(argv[0]);
    const Test& test = found->second;
    // QtTest sees the program's name and its own arguments only.
    std::vector<char*> arguments{argv[0]};
    // A test was found, so argv[1] exists; it is the test's name and is left out here.
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    // Counted before the closing null is added, which argc must not include. Qt keeps a reference
    // to this count, so it has to outlive the application object.
    int count = int(arguments.size());
    arguments.push_back(nullptr);

    test.initMain();
    const std::unique_ptr<QCoreApplication> application = makeApplication(test.application, count, arguments.data());
    const std::unique_ptr<QObject> object = test.make();
    QTest::setMainSourcePath(test.file);
    return QTest::qExec(object.get(), count, arguments.data());
}

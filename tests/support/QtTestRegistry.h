#pragma once

#include <QObject>
#include <QtTest>

#include <memory>

// The QtTest classes of one test program, each under the name of its file (test_x.cpp is
// "test_x", the name of its ctest entry). A run starts one of them in a process of its own,
// as QTEST_MAIN would: `program test_x [QtTest arguments]`.
class QtTestRegistry {
public:
    // The application object the test runs under, as QTEST_MAIN, QTEST_GUILESS_MAIN and
    // QTEST_APPLESS_MAIN make it.
    enum class Application { Widgets, Gui, Core, None };

    struct Test {
        const char* file;
        Application application;
        void (*initMain)();
        std::unique_ptr<QObject> (*make)();
    };

    // Called once per test file, before main; the value only serves the static initialiser.
    static bool add(const Test& test);
    static int run(int argc, char** argv);
};

#if defined(QT_WIDGETS_LIB)
#define ORDWELL_QTEST_APPLICATION QtTestRegistry::Application::Widgets
#elif defined(QT_GUI_LIB)
#define ORDWELL_QTEST_APPLICATION QtTestRegistry::Application::Gui
#else
#define ORDWELL_QTEST_APPLICATION QtTestRegistry::Application::Core
#endif

// The flag is named after the class, so that test files compiled in one batch keep one each.
#define ORDWELL_QTEST_REGISTER(TestObject, application)                                            \
    static const bool ordwellQtTestRegistered##TestObject = QtTestRegistry::add(                   \
        {__FILE__, application, &QTest::Internal::callInitMain<TestObject>,                        \
         []() -> std::unique_ptr<QObject> { return std::make_unique<TestObject>(); }});

// In place of QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN.
#define ORDWELL_QTEST_MAIN(TestObject) ORDWELL_QTEST_REGISTER(TestObject, ORDWELL_QTEST_APPLICATION)
#define ORDWELL_QTEST_GUILESS_MAIN(TestObject) \
    ORDWELL_QTEST_REGISTER(TestObject, QtTestRegistry::Application::Core)
#define ORDWELL_QTEST_APPLESS_MAIN(TestObject) \
    ORDWELL_QTEST_REGISTER(TestObject, QtTestRegistry::Application::None)

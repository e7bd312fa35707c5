/*
 * Maps this family's one page name to its creator, in a table built on the first call.
 */
#include "pages/PageFamilies.h"

#include "pages/performance-test/WidgetVX92PerformanceTest.h"

using namespace Qt::StringLiterals;

const PageCreatorTable& performanceTestPages()
{
    static const PageCreatorTable pages = {
        {"WidgetVX92PerformanceTest"_L1, &createWithParent<WidgetVX92PerformanceTest>},
    };
    return pages;
}

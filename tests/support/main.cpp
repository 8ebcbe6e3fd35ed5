#include "support/scratch_server.h"
#include "support/scratch_site.h"
#include "support/screenless.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    pdvex::test::prepareScreenless();
    // Before anything asks the driver manager, which reads the folder of its list only once.
    pdvex::test::useTestDrivers();
    QApplication application(argc, argv);
    if (QApplication::arguments().contains("--engine=postgres"))
        pdvex::test::engine = pdvex::test::Engine::Postgres;
    return RUN_ALL_TESTS();
}

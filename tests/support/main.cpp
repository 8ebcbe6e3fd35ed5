#include "support/scratch_site.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (QApplication::arguments().contains("--engine=postgres"))
        pdvex::test::engine = pdvex::test::Engine::Postgres;
    return RUN_ALL_TESTS();
}

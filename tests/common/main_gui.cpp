/*
 * Runs every registered test inside a GUI application, after first setting up a private home.
 */
#include "test_home.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    const TkvxTestHome home;
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

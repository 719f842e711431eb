/*
 * Registers the fixed test fonts once per process and installs the drawing layer before any test
 * runs, through a global gtest environment. The model's paint and measure calls then reach that
 * layer as they do after program start-up.
 */
#include "test_draw_support.h"

#include "drawing/objects/kvxPaint.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

void loadTestFonts()
{
    // A function-local static is initialised exactly once, so later calls return at once without
    // registering the fonts again.
    static const bool loaded = [] {
        const char *files[] = {
            "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
            "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
            "/usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf",
            "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
            "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf",
            "/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf",
            "/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf",
            "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
            "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
        };
        for (const char *file : files)
            EXPECT_GE(QFontDatabase::addApplicationFont(QString::fromLatin1(file)), 0) << file;
        return true;
    }();
    (void)loaded;
}

namespace {

// The model's paint and measure operations reach the drawing layer as in
// the program, where start-up installs it.
class DrawingInstalled : public ::testing::Environment
{
public:
    void SetUp() override { kvxInstallDrawing(); }
};

// Registration runs during static initialisation, before RUN_ALL_TESTS; gtest takes ownership of
// the environment and calls its SetUp once before the first test.
const auto *const installed = ::testing::AddGlobalTestEnvironment(new DrawingInstalled);

} // namespace

/*
 * Builds small widget trees, draws them into a 64 by 64 test view and compares single pixels with
 * packed colours. Each test writes its own solid pictures into a temporary directory and creates
 * widgets from those paths. The view is declared before the pictures, so the texture cache is
 * emptied while the view still exists.
 */
#include "engine/render/TextureCache.h"
#include "engine/support/GLTestView.h"
#include "engine/support/TempDir.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/LoadingBar.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::GLTestView;

namespace {

// Red sits in the highest byte and alpha in the lowest. BLACK is what a pixel reads where nothing
// was drawn.
constexpr uint32_t RED = 0xFF0000FF, BLUE = 0x0000FFFF, BLACK = 0x000000FF;

struct Pictures {
    enginetest::TempDir dir;
    std::string red =
        enginetest::writePicture(dir.path() + "red.png", 20, 10, enginetest::blocks({{RED, RED}}, 10));
    // The body runs before the members are destroyed, so the shared cache is emptied before dir
    // goes, and no texture carries over into the next test.
    ~Pictures() { TextureCache::getInstance()->removeAllTextures(); }
};

TEST(WidgetDrawing, PanelsFillAndClipAndBarsShowTheirShare) {
    GLTestView gl(64, 64);
    REQUIRE_GL(gl);
    Pictures pictures;
    Node* root = Node::create();

    // A blue panel at the bottom left that clips a picture reaching past its right edge.
    ui::Layout* panel = ui::Layout::create();
    panel->setContentSize(Size(20, 20));
    panel->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    panel->setBackGroundColor(Color3B::BLUE);
    panel->setClippingEnabled(true);
    ui::ImageView* picture = ui::ImageView::create(pictures.red);
    ASSERT_EQ(picture->getContentSize(), Size(20, 10));
    // The picture is centred here and covers x 10..30, y 10..20, so (15, 15) shows it and (25, 15)
    // would too without clipping.
    picture->setPosition(Vec2(20, 15));
    panel->addChild(picture);
    root->addChild(panel);

    // A bar at the top, half full.
    ui::LoadingBar* bar = ui::LoadingBar::create(pictures.red, 50);
    bar->setAnchorPoint(Vec2::ZERO);
    // The bar covers x 0..20, y 40..50. At 50 percent it is filled up to x 10, hence the samples
    // at 5 and 15.
    bar->setPosition(Vec2(0, 40));
    root->addChild(bar);

    const Image image = gl.draw(root);
    EXPECT_EQ(GLTestView::at(image, 5, 5), BLUE);
    EXPECT_EQ(GLTestView::at(image, 15, 15), RED);
    EXPECT_EQ(GLTestView::at(image, 25, 15), BLACK) << "clipped at the panel's edge";
    EXPECT_EQ(GLTestView::at(image, 5, 45), RED);
    EXPECT_EQ(GLTestView::at(image, 15, 45), BLACK) << "the bar's empty half";
}

TEST(WidgetDrawing, DisabledButtonShowsItsDisabledPicture) {
    GLTestView gl(64, 64);
    REQUIRE_GL(gl);
    Pictures pictures;
    const std::string blue = enginetest::writePicture(pictures.dir.path() + "blue.png", 20, 10,
                                                      enginetest::blocks({{BLUE, BLUE}}, 10));
    ui::Button* button = ui::Button::create(pictures.red, {}, blue);
    button->setPosition(Vec2(32, 32));
    EXPECT_EQ(GLTestView::at(gl.draw(button), 32, 32), RED);
    button->setEnabled(false);
    EXPECT_EQ(GLTestView::at(gl.draw(button), 32, 32), BLUE);
    // Enabling the button again has to bring the first picture back, so the change is not one-way.
    button->setEnabled(true);
    EXPECT_EQ(GLTestView::at(gl.draw(button), 32, 32), RED);
}

} // namespace

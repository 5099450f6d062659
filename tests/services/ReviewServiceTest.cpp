/*
 * Puts a ReviewService in front of a counting presenter and follows the player's answer from the
 * prompt to the folder it is kept in. A service built later on the same folder starts from that
 * answer, which decides whether an unforced prompt may show. Frames are run and background work
 * awaited in turn, since showing and answering need both.
 */
#include "ServiceTestSupport.h"

#include "services/review/ReviewService.h"
#include "services/settings/Settings.h"

namespace services {
namespace {

// Counts prompts and keeps the callback, so a prompt stays unanswered until the test calls it.
class PromptCounter : public ReviewPresenter {
public:
    void presentReviewPrompt(std::function<void(ReviewChoice)> answered) override {
        ++shown;
        answer = std::move(answered);
    }
    int shown = 0;
    std::function<void(ReviewChoice)> answer;
};

class ReviewServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<ReviewService> service(const std::string& storeUrl) {
        Settings settings;
        settings.apply("{\"store_url\": \"" + storeUrl + "\"}", "test");
        auto review =
            std::make_unique<ReviewService>(frames, settings, folder.path(), [this](const std::string& url) {
                opened.push_back(url);
                return true;
            });
        review->setPresenter(&prompt);
        review->waitUntilIdle(); // the kept answer has been read
        return review;
    }

    // Asks for the prompt and runs the frames it needs; true when it was shown.
    bool ask(ReviewService& review, bool force) {
        int before = prompt.shown;
        review.show(force);
        review.waitUntilIdle();
        frames.runFrame();
        frames.runFrame();
        return prompt.shown > before;
    }

    // Needs a shown prompt that is still unanswered: calling an empty callback would throw. The
    // wait at the end lets the answer be stored before another service reads the folder.
    void answer(ReviewService& review, ReviewChoice choice) {
        std::exchange(prompt.answer, nullptr)(choice);
        frames.runFrame();
        review.waitUntilIdle();
    }

    FrameQueue frames;
    testing::TempFolder folder;
    PromptCounter prompt;
    std::vector<std::string> opened;
};

TEST_F(ReviewServiceTest, UnforcedPromptsNeedAStoreAddressAndNoAnswer) {
    const std::string store = "https://store.example/orvik";
    auto without = service("");
    EXPECT_FALSE(ask(*without, false));
    EXPECT_TRUE(ask(*without, true));
    answer(*without, ReviewChoice::Later);

    auto review = service(store);
    EXPECT_EQ(review->state(), ReviewState::Later);
    EXPECT_TRUE(ask(*review, false)); // later asks again
    answer(*review, ReviewChoice::Decline);
    EXPECT_FALSE(ask(*review, false));
    // Forcing passes over the earlier decline, and the new answer then takes its place.
    EXPECT_TRUE(ask(*review, true));
    answer(*review, ReviewChoice::Rate);
    EXPECT_EQ(opened, (std::vector<std::string>{store}));

    // The new service is built and has read the folder before the old one is destroyed.
    review = service(store); // the answer outlives the run
    EXPECT_EQ(review->state(), ReviewState::Rated);
    EXPECT_FALSE(ask(*review, false));
}

TEST_F(ReviewServiceTest, RatingDirectlyOpensTheStoreAndIsKept) {
    auto review = service("https://store.example/orvik");
    EXPECT_TRUE(review->rate());
    review->waitUntilIdle();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(service("https://store.example/orvik")->state(), ReviewState::Rated);
}

TEST_F(ReviewServiceTest, RatingDirectlyWithoutAStoreAddressSaysItOpenedNothing) {
    auto review = service("");
    EXPECT_FALSE(review->rate());
    review->waitUntilIdle();
    EXPECT_TRUE(opened.empty());
}

TEST_F(ReviewServiceTest, AFailedShowDisplaysNothing) {
    auto review = service("https://store.example/orvik");
    // The fault hits one show, and the next request gets its prompt as usual.
    review->faults().set("show", Fault{0, 3, "no prompt", 1});
    EXPECT_FALSE(ask(*review, true));
    EXPECT_TRUE(ask(*review, true));
}

} // namespace
} // namespace services

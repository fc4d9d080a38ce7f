/*
 * Checks how pictures get from an address to a texture by way of files on disk. A request goes to
 * the file named after the address if there is one, and to the service if not; either way the
 * callback is answered, with no texture on failure. The fixture counts answers and keeps the last,
 * and compares the service's requests to tell a download from a read.
 */
#include "platform/render/Bitmap.h"
#include "platform/scene/Object.h"
#include "sdk/club/catalogue/SubscriptionGameData.h"
#include "sdk/club/catalogue/SubscriptionImageLoader.h"
#include "tests/support/sdk/SdkTest.h"

namespace ombrelo {
namespace {

using namespace engine;

constexpr const char* FOLDER = SubscriptionGameData::FOLDER_NAME;

class ImageLoaderTest : public test::SdkTest {
protected:
    ImageLoaderTest() { services = &StartServices(); }

    std::string Url(const std::string& file) const { return services->Url() + "/club/catalogue/" + file; }

    // Counts what reached the service, so a picture read from disk leaves the number as it was.
    std::size_t Downloads() const { return services->Requests("/club/catalogue/").size(); }

    /// Asks for the picture and counts the answers in `answers`, keeping the last one.
    void Ask(const std::string& url) {
        SubscriptionImageLoader::GetTextureAsync(
            url,
            [this](TexturePtr image) {
                ++answers;
                last = std::move(image);
            },
            FOLDER);
    }

    // Waits for at least this many answers, then settles and compares exactly, so that a request
    // answered twice is noticed too. The count is the total since `answers` was last zero.
    void AwaitAnswers(int count) {
        ASSERT_TRUE(RunUntil([&] { return answers >= count; }));
        Settle();
        EXPECT_EQ(answers, count);
    }

    tools::Services* services = nullptr;
    int answers = 0;
    TexturePtr last;
};

TEST_F(ImageLoaderTest, NamesFilesAfterADigestOfTheAddress) {
    // The name is a signed number, so it can start with a minus. It must stay the same from run to
    // run, or files from earlier runs would no longer be found.
    EXPECT_EQ(SubscriptionImageLoader::GetFileName("abc"), "-173450430466873266.png");
    EXPECT_EQ(SubscriptionImageLoader::GetFileName(""), "0.png");
    EXPECT_EQ(SubscriptionImageLoader::GetFilePath("abc", FOLDER),
              Application::DataPath(FOLDER) + "/-173450430466873266.png");
}

TEST_F(ImageLoaderTest, DownloadsOnceAndThenReadsFromDisk) {
    Ask(Url("icon_1.png"));
    AwaitAnswers(1);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Width(), 256);
    EXPECT_TRUE(SubscriptionImageLoader::CachedTextureExists(Url("icon_1.png"), FOLDER));

    // As after a restart: a new loader, and the file from before.
    SubscriptionImageLoader::instance->GetObject().DestroyNow();
    // Dropped so that the checks below see the new answer and not the picture from before.
    last.reset();
    Ask(Url("icon_1.png"));
    AwaitAnswers(2);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Height(), 256);
    EXPECT_EQ(Downloads(), 1u);
}

TEST_F(ImageLoaderTest, RequestsThatMeetShareWhatTheyCan) {
    // Two in one frame both download; one that comes while a download is under way waits and reads its file.
    Ask(Url("icon_2.png"));
    Ask(Url("icon_2.png"));
    // Two frames let the downloads begin, so the third request meets one under way.
    RunFrames(2);
    Ask(Url("icon_2.png"));
    AwaitAnswers(3);
    EXPECT_EQ(Downloads(), 2u);

    // Two reads of one file in one frame are both answered.
    answers = 0;
    // `answers` was set back to zero because AwaitAnswers compares the total, which was three by
    // now.
    Ask(Url("icon_2.png"));
    Ask(Url("icon_2.png"));
    AwaitAnswers(2);
    EXPECT_TRUE(last);
    EXPECT_EQ(Downloads(), 2u);
}

TEST_F(ImageLoaderTest, WhatIsNoPictureGivesNoneAndKeepsNoFile) {
    const std::string local = "file://" + Application::DataPath("services/settings.json");
    for (const std::string& url : {Url("missing.png"), Url("game.mp4"), local, std::string("not an address")}) {
        // Starts from a real texture, so an empty `last` afterwards can only come from the answer.
        last = Texture::White();
        Ask(url);
        // The sum is taken after Ask has returned, so this works only because these answers come
        // in a later frame.
        AwaitAnswers(answers + 1);
        EXPECT_FALSE(last) << url;
        EXPECT_FALSE(SubscriptionImageLoader::CachedTextureExists(url, FOLDER)) << url;
    }
    Ask("");
    // The empty address is answered within the call: four answers from the loop and this one, with
    // no frame run.
    EXPECT_EQ(answers, 5);
    EXPECT_FALSE(last);
}

TEST_F(ImageLoaderTest, ADamagedFileIsDroppedAndDownloadedAgain) {
    const std::string url = Url("main_1.png");
    // These file functions return something that is true on failure, hence ASSERT_FALSE.
    ASSERT_FALSE(CreateFolder(Application::DataPath(FOLDER)));
    // The last text begins with the PNG signature, so looking at the first bytes alone would take
    // it for a picture.
    for (const std::string_view damage : {"", "not a picture", "\x89PNG\r\n\x1a\n truncated"}) {
        ASSERT_FALSE(ReplaceFile(SubscriptionImageLoader::GetFilePath(url, FOLDER), damage));
        last = Texture::White();
        Ask(url);
        AwaitAnswers(answers + 1);
        // The request that meets the damaged file gets no picture and removes the file; the
        // download is left to the next request.
        EXPECT_FALSE(last);
        EXPECT_FALSE(SubscriptionImageLoader::CachedTextureExists(url, FOLDER));
    }
    EXPECT_EQ(TimesLogged("Could not read texture"), 3);

    Ask(url);
    AwaitAnswers(4);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Width(), 960);
}

}  // namespace
}  // namespace ombrelo

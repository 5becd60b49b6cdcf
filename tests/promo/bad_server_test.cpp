// A server that cuts, floods or never answers, and a configuration whose names and codes
// would reach outside the component's folders: the run still reaches a screen or its end,
// leaves no partial file and changes nothing outside the documents and caches folders.
#include <algorithm>

#include "promo_support.h"

using namespace promotest;

namespace {

// A picture line reads path,link;code@file: the path on the server, the store link, the app's URL
// scheme and the name under which the picture is cached.
const std::string kHot = "pic/hot.png,https://store.example/hot;hotapp@hot.png";

using PromoBadServer = PromoTest;

struct BadAnswer {
    const char* what;
    TinyServer::Answer answer;
};
std::vector<BadAnswer> badAnswers() {
    return {
        {"dropped mid-body", {TinyServer::Mode::DropMidBody, std::string(5000, 'p'), 200}},
        {"many megabytes", {TinyServer::Mode::Full, std::string(24 * 1024 * 1024, 'p'), 200}},
        {"never answers", {TinyServer::Mode::Stall, "", 200}},
    };
}

// The bad picture stands before a good one, so the good one in the caches shows that the downloads
// went on after the third failure.
TEST_F(PromoBadServer, ABadPictureIsTriedThreeTimesThenPassedOver) {
    for (const auto& bad : badAnswers()) {
        SCOPED_TRACE(bad.what);
        std::filesystem::remove_all(root / "caches");
        // A marker left by the case before would count the featured app as installed, and its
        // screen would not come up.
        std::filesystem::remove(root / "documents" / "hotapp.dat");
        serve(kUnique, config(3, kHot, {"pic/bad.png,lb;badapp@bad.png", "pic/good.png,lg;goodapp@good.png"}));
        servePicture("pic/hot.png", {10, 10, 10, 255}, 1024, 768);
        servePicture("pic/good.png");
        server.answer("/infoapps/pic/bad.png", bad.answer);
        // The server counts over the whole test, so the tries of one launch are a difference.
        const int before = requests("/infoapps/pic/bad.png");
        launch();
        EXPECT_EQ(3, requests("/infoapps/pic/bad.png") - before);
        EXPECT_EQ("featured", screen());  // the flow went on past it
        EXPECT_EQ((std::vector<std::string>{"good.png", "hot.png"}), names("caches"));  // no part of bad.png
        EXPECT_EQ(1u, consoleWith("\"bad.png\" failed 3 times; passed over").size());
        EXPECT_EQ((std::vector<std::string>{"config.dat", "datum.dat", "hotapp.dat"}), names("documents"));
        expectOutsideUntouched();
    }
}

TEST_F(PromoBadServer, BadConfigurationAnswersEndTheRunOnWhatIsInHand) {
    for (const auto& bad : badAnswers()) {
        SCOPED_TRACE(bad.what);
        // With no earlier configuration in hand there is nothing to fall back on, which is why the
        // run ends without a screen.
        std::filesystem::remove_all(root / "documents");
        std::filesystem::create_directories(root / "documents");
        server.answer(kUnique, bad.answer);
        server.answer(kDefault, bad.answer);
        const int unique = requests(kUnique), fallback = requests(kDefault);
        launch();
        // Two tries at the device's own address, then two at the default one.
        EXPECT_EQ(2, requests(kUnique) - unique);
        EXPECT_EQ(2, requests(kDefault) - fallback);
        EXPECT_TRUE(ended());
        EXPECT_TRUE(names("documents").empty());  // no configuration, no partial one
        EXPECT_TRUE(names("caches").empty());
        expectOutsideUntouched();
    }
}

TEST_F(PromoBadServer, PictureNamesThatAreNoPlainFileNamesArePassedOver) {
    // Ways for a name to fail: climbing out, a subfolder, a leading dot, an absolute path, a bare
    // "..", two dots inside a name, and no name at all.
    const std::vector<std::string> badNames = {"../outside/keep.png", "sub/x.png", ".hidden.png", "/tmp/abs.png", "..",
                                               "a..b.png", ""};
    std::vector<std::string> items;
    for (size_t i = 0; i < badNames.size(); ++i) {
        // The path is plain and the picture is served, so only the cached name can be the reason
        // for passing it over.
        const std::string address = "pic/bad" + std::to_string(i) + ".png";
        items.push_back(address + ",l;c@" + badNames[i]);
        servePicture(address);
    }
    items.push_back("pic/good.png,lg;goodapp@good.png");
    servePicture("pic/good.png");
    serve(kUnique, config(1, "pic/hot.png,https://store.example/hot;hotapp@../hot.png", items));
    servePicture("pic/hot.png", {10, 10, 10, 255}, 1024, 768);
    launch();
    // A refused name is dropped before the download: no request for it reaches the server.
    for (const auto& p : server.paths()) EXPECT_FALSE(p.starts_with("/infoapps/pic/bad") || p == "/infoapps/pic/hot.png") << p;
    EXPECT_EQ(1, requests("/infoapps/pic/good.png"));
    EXPECT_EQ((std::vector<std::string>{"good.png"}), names("caches"));
    // The listed names and the featured one.
    EXPECT_EQ(badNames.size() + 1, consoleWith("is no plain file name; passed over").size());
    // The featured picture's name was refused: the screen shows the background in its place.
    EXPECT_EQ("featured", screen());
    // One is the background itself, the other stands where the featured picture would be.
    EXPECT_EQ(2u, h->findPicture("moreBack.png").size());
    expectOutsideUntouched();
    // Joined to the caches folder, "../hot.png" would land here.
    EXPECT_FALSE(std::filesystem::exists(root / "hot.png"));
}

TEST_F(PromoBadServer, AFeaturedCodeThatIsNoPlainSchemeIsNotTested) {
    // The code becomes both a URL's scheme and the name of the marker file, code.dat.
    // "../outside/keep" would place that marker outside the documents folder.
    for (const std::string code : {"evil/../../x", "two words", "x:y", "x?y", "../outside/keep"}) {
        SCOPED_TRACE(code);
        std::filesystem::remove_all(root / "documents");
        std::filesystem::create_directories(root / "documents");
        serve(kUnique, config(2, "pic/hot.png,https://store.example/hot;" + code + "@hot.png"));
        launch();
        EXPECT_EQ("tablet grid", screen());
        EXPECT_EQ((std::vector<std::string>{"config.dat", "datum.dat"}), names("documents"));  // no marker
        // The installed test opens a URL containing "curlrun", so its absence shows that the test
        // was not made.
        for (const auto& url : opened()) EXPECT_EQ(std::string::npos, url.find("curlrun")) << url;
        EXPECT_EQ(1u, consoleWith("is no app's URL scheme; the installed test is skipped").size());
        expectOutsideUntouched();
    }
}

// Unencoded, the ? would begin a query and the # a fragment, and the server would see a path cut
// short after the b. The slash stays as it is, since it separates the folders.
TEST_F(PromoBadServer, PathsFromTheConfigurationArePercentEncoded) {
    serve(kUnique, config(2, kHot, {"pic/a b?c#d.png,l;c@a.png"}));
    servePicture("pic/a%20b%3Fc%23d.png");
    launch();
    EXPECT_EQ(1, requests("/infoapps/pic/a%20b%3Fc%23d.png"));
    EXPECT_TRUE(cached("a.png"));
}

}  // namespace
